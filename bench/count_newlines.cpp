// count-newlines FILE: the number of '\n' bytes in FILE. The ceiling any
// line-by-line reader of a log can reach as a whole process: the same
// 1 MiB blocks the loader reads, one memchr per line.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

constexpr size_t kBlockSize = size_t{1} << 20;

size_t CountInBlock(const char* p, const char* end) {
  size_t count = 0;
  while ((p = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p))))) {
    ++count;
    ++p;
  }
  return count;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: count-newlines FILE\n");
    return 2;
  }
  const int fd = open(argv[1], O_RDONLY);
  if (fd < 0) {
    std::fprintf(stderr, "count-newlines: %s: %s\n", argv[1], std::strerror(errno));
    return 1;
  }
  const auto block = std::make_unique_for_overwrite<char[]>(kBlockSize);
  size_t lines = 0;
  for (;;) {
    const ssize_t n = read(fd, block.get(), kBlockSize);
    if (n < 0) {
      std::fprintf(stderr, "count-newlines: %s: %s\n", argv[1], std::strerror(errno));
      close(fd);
      return 1;
    }
    if (n == 0) break;
    lines += CountInBlock(block.get(), block.get() + n);
  }
  close(fd);
  std::printf("%zu\n", lines);
  return 0;
}
