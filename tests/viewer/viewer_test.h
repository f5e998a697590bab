// The viewer's tests are one program, vhr_viewer_tests: each test file's
// class registers itself under the file's name, and the program runs the
// class it is named, in a process of its own as a program of its own would
// (ctest runs one per file). Named nothing, it runs every class in turn.
//   vhr_viewer_tests [FILE_NAME [QTest options]]
#pragma once

#include <QObject>
#include <memory>

namespace vhr::test {

using ViewerTestMaker = std::unique_ptr<QObject> (*)();

// file: the test's source file, as __FILE__ gives it. Returns true, for the
// registration's static flag.
bool RegisterViewerTest(const char* file, ViewerTestMaker make);

}  // namespace vhr::test

#define VHR_VIEWER_TEST_CONCAT_(a, b) a##b
#define VHR_VIEWER_TEST_NAME_(n) VHR_VIEWER_TEST_CONCAT_(viewerTestRegistered, n)

// In place of QTEST_MAIN, once at the end of each test file.
#define VHR_VIEWER_TEST(TestClass)                                        \
  [[maybe_unused]] static const bool VHR_VIEWER_TEST_NAME_(__COUNTER__) = \
      ::vhr::test::RegisterViewerTest(                                    \
          __FILE__, []() -> std::unique_ptr<QObject> { return std::make_unique<TestClass>(); })
