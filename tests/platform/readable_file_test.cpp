// Which files are opened for reading, and why the others are not: nothing
// that is not a file may hang a load.
#include "platform/readable_file.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/fifo_writer.h"

namespace vhr {
namespace {

namespace fs = std::filesystem;

// Tests OpenReadableFile on regular files, links, things that are not files, and FIFOs, all inside
// a temporary directory for this process. The fixture empties and recreates the directory before
// each test and removes it afterwards. Each test builds paths with PathOf and opens them under one
// or both FileKinds. It then checks the error text, the reported size and, through ReadAll, the
// bytes read from the descriptor. The FIFO tests use a FifoWriter to supply a writer, or to show
// whether opening waited for one.
class ReadableFileTest : public ::testing::Test {
 protected:
  ReadableFileTest() {
    // The process id in the name gives separate test processes separate directories; remove_all
    // clears anything left from an earlier run with the same id.
    dir_ = fs::temp_directory_path() / ("vhr_readable_" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~ReadableFileTest() override { fs::remove_all(dir_); }

  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

  // The ofstream is a temporary, so it is closed at the end of the statement and the bytes are on
  // disk before the path is returned.
  std::string Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(PathOf(name), std::ios::binary) << bytes;
    return PathOf(name);
  }

  static std::string ReadAll(const ReadableFile& file) {
    std::string bytes;
    char buffer[256];
    // The loop stops when read returns 0 at end of file or -1 on error, so a failed read shows up
    // only as missing bytes.
    for (ssize_t n; (n = read(file.fd.Get(), buffer, sizeof buffer)) > 0;) {
      bytes.append(buffer, static_cast<size_t>(n));
    }
    return bytes;
  }

  fs::path dir_;
};

TEST_F(ReadableFileTest, RegularFilesOpenDirectlyOrThroughALink) {
  const std::string file = Write("log.txt", "P1Z: 1\n");
  fs::create_symlink(file, PathOf("link.txt"));
  // A name need not be UTF-8: it is handed to the system as bytes.
  const std::string latin1 = Write("caf\xE9.txt", "P1Z: 1\n");
  for (const std::string& path : {file, PathOf("link.txt"), latin1}) {
    for (const FileKinds kinds : {FileKinds::kRegularOnly, FileKinds::kRegularOrPipe}) {
      const ReadableFile opened = OpenReadableFile(path, kinds);
      ASSERT_EQ(opened.error, "") << path;
      // 7 is the length of "P1Z: 1\n", and through the link it is the target's size.
      EXPECT_EQ(opened.size, 7u);
      EXPECT_EQ(ReadAll(opened), "P1Z: 1\n");
    }
  }
}

int BindSocket(const std::string& path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // sun_path was zeroed and its last byte is never copied into, so a long path is cut short but
  // still terminated.
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  EXPECT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  return fd;
}

TEST_F(ReadableFileTest, WhatIsNotAFileIsRefusedWithTheReason) {
  // A link pointing at itself fails with too many levels of links when followed.
  fs::create_symlink(PathOf("loop"), PathOf("loop"));
  fs::create_symlink("/dev/zero", PathOf("zeros"));
  const int socket = BindSocket(PathOf("socket"));
  struct Case {
    std::string path;
    const char* regularOnly;
    const char* regularOrPipe;
  };
  const Case cases[] = {
      {PathOf("missing"), "No such file or directory", "No such file or directory"},
      {"", "No such file or directory", "No such file or directory"},
      {dir_.string(), "Is a directory", "Is a directory"},
      {PathOf("loop"), "Too many levels of symbolic links", "Too many levels of symbolic links"},
      {"/dev/null", "not a regular file", "not a regular file or a pipe"},
      {PathOf("zeros"), "not a regular file", "not a regular file or a pipe"},
      {PathOf("socket"), "not a regular file", "not a regular file or a pipe"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const ReadableFile regular = OpenReadableFile(c.path, FileKinds::kRegularOnly);
    EXPECT_EQ(regular.error, c.regularOnly);
    // A refused open must leave no descriptor behind.
    EXPECT_FALSE(regular.fd.IsOpen());
    EXPECT_EQ(OpenReadableFile(c.path, FileKinds::kRegularOrPipe).error, c.regularOrPipe);
  }
  close(socket);
}

TEST_F(ReadableFileTest, AFifoWithoutAWriterIsRefusedAtOnceWhereOnlyFilesAreRead) {
  test::FifoWriter rescue(PathOf("fifo"), "", test::kRescueDelay);
  const ReadableFile opened = OpenReadableFile(PathOf("fifo"), FileKinds::kRegularOnly);
  EXPECT_EQ(opened.error, "not a regular file");
  // The message treats a writer that found a reader as a sign that the open blocked until the
  // delayed writer arrived.
  EXPECT_FALSE(rescue.FoundAReader()) << "open() waited for a writer";
}

TEST_F(ReadableFileTest, AFifoIsReadWherePipesAreAllowed) {
  test::FifoWriter writer(PathOf("fifo"), "P1Z: 1\nP2Z: 2\n");
  const ReadableFile opened = OpenReadableFile(PathOf("fifo"), FileKinds::kRegularOrPipe);
  ASSERT_EQ(opened.error, "");
  // A pipe's length is not known in advance, so its size is reported as 0.
  EXPECT_EQ(opened.size, 0u);  // unknown
  EXPECT_EQ(ReadAll(opened), "P1Z: 1\nP2Z: 2\n");
  EXPECT_TRUE(writer.FoundAReader());
}

}  // namespace
}  // namespace vhr
