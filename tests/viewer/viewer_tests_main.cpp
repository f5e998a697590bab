// The main of vhr_viewer_tests: the QApplication that QTEST_MAIN would make,
// then the named test file's class, or every class.
#include <QApplication>
#include <QTest>
#include <cstdio>
#include <string>
#include <vector>

#include "viewer/viewer_test.h"

namespace vhr::test {
namespace {

struct ViewerTest {
  std::string name;  // the file's name without folder or extension
  ViewerTestMaker make;
};

std::vector<ViewerTest>& Registered() {
  static std::vector<ViewerTest> tests;
  return tests;
}

std::string FileName(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  return name.substr(0, name.rfind('.'));
}

int Run(const ViewerTest& test, int argc, char* argv[]) {
  const std::unique_ptr<QObject> object = test.make();
  return QTest::qExec(object.get(), argc, argv);
}

}  // namespace

bool RegisterViewerTest(const char* file, ViewerTestMaker make) {
  Registered().push_back({FileName(file), make});
  return true;
}

}  // namespace vhr::test

int main(int argc, char* argv[]) {
  using vhr::test::Registered;
  QApplication app(argc, argv);
  app.setAttribute(Qt::AA_Use96Dpi, true);
  if (argc < 2 || argv[1][0] == '-') {
    int failed = 0;
    for (const auto& test : Registered()) failed += vhr::test::Run(test, argc, argv);
    return failed;
  }
  // QTest reads its own options after the program's name: the test's name
  // is taken out.
  std::vector<char*> rest{argv[0]};
  rest.insert(rest.end(), argv + 2, argv + argc);
  for (const auto& test : Registered()) {
    if (test.name == argv[1])
      return vhr::test::Run(test, static_cast<int>(rest.size()), rest.data());
  }
  std::fprintf(stderr, "vhr_viewer_tests: no test %s; the tests are:\n", argv[1]);
  for (const auto& test : Registered()) std::fprintf(stderr, "  %s\n", test.name.c_str());
  return 2;
}
