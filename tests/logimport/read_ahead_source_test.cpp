// A source read a block ahead serves the very bytes of its source, in
// order, and tells the source's failure only where the reader meets it.
#include "logimport/read_ahead_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace vhr::test {
namespace {

// Serves the bytes of a string a few at a time and fails at failAt.
class CountedSource : public ByteSource {
 public:
  CountedSource(std::string bytes, size_t perRead, size_t failAt)
      : bytes_(std::move(bytes)), perRead_(perRead), failAt_(std::min(failAt, bytes_.size())) {}
  size_t Read(char* buffer, size_t size) override {
    const size_t at = served;
    const size_t n = std::min({size, perRead_, failAt_ - at});
    std::memcpy(buffer, bytes_.data() + at, n);
    served = at + n;
    if (n == 0 && at < bytes_.size()) failed_ = true;
    return n;
  }
  std::string Error() const override { return failed_ ? "Input/output error" : std::string(); }
  std::atomic<size_t> served{0};

 private:
  std::string bytes_;
  size_t perRead_;
  size_t failAt_;
  std::atomic<bool> failed_{false};
};

std::string Bytes(size_t n) {
  std::string bytes(n, '\0');
  for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<char>('a' + (i * 7) % 26);
  return bytes;
}

TEST(ReadAheadByteSource, ServesTheSourcesBytesAndItsFailureWhereTheReaderMeetsIt) {
  constexpr size_t kAheadBlock = 64;
  struct Case {
    size_t bytes;
    size_t perRead;  // what the source serves at a time
    size_t asked;    // what the reader asks for at a time
    size_t failAt;   // SIZE_MAX: no failure
  };
  const Case cases[] = {
      {0, 64, 64, SIZE_MAX},      {1, 64, 64, SIZE_MAX},   {64, 64, 64, SIZE_MAX},
      {1000, 64, 64, SIZE_MAX},   {1000, 7, 64, SIZE_MAX}, {1000, 64, 5, SIZE_MAX},
      {1000, 100, 200, SIZE_MAX}, {1000, 64, 64, 0},       {1000, 64, 64, 300},
      {1000, 3, 17, 511},         {1000, 64, 64, 999},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.bytes << " bytes, " << c.perRead << " per read, "
                                      << c.asked << " asked, failing at " << c.failAt);
    // Copied out, in place, and the two in turn.
    for (const int inPlaceEvery : {0, 1, 2}) {
      SCOPED_TRACE(inPlaceEvery);
      const std::string bytes = Bytes(c.bytes);
      CountedSource source(bytes, c.perRead, c.failAt);
      ReadAheadByteSource ahead(source, kAheadBlock);
      std::string got;
      std::string buffer(c.asked, '\0');
      for (int read = 1;; ++read) {
        // The failure lies ahead of what was taken, however far the thread
        // has read.
        EXPECT_EQ(ahead.Error(), "");
        std::string_view piece;
        if (inPlaceEvery != 0 && read % inPlaceEvery == 0) {
          piece = ahead.ReadBlock(buffer.data(), c.asked);
        } else {
          piece = {buffer.data(), ahead.Read(buffer.data(), c.asked)};
        }
        if (piece.empty()) break;
        ASSERT_LE(piece.size(), c.asked);
        got += piece;
      }
      EXPECT_EQ(got, bytes.substr(0, std::min(c.failAt, c.bytes)));
      EXPECT_EQ(ahead.Error(), c.failAt < c.bytes ? "Input/output error" : "");
      EXPECT_EQ(ahead.Read(buffer.data(), c.asked), 0u) << "a read after the end";
      EXPECT_TRUE(ahead.ReadBlock(buffer.data(), c.asked).empty()) << "a read after the end";
    }
  }
}

// The lines of a block come with it when it is handed out whole, as the
// reader takes blocks; a part of a block comes without them. The thread
// finds them while the reader is busy, so the test waits a little before
// each block: the lines found are the first of the block's, most often all.
TEST(ReadAheadByteSource, HandsOutTheLinesOfWholeBlocks) {
  constexpr size_t kAheadBlock = 64;
  std::string text;
  for (int i = 0; i < 40; ++i) text += "P_X:" + std::to_string(i) + "\n";
  text.resize(text.size() / kAheadBlock * kAheadBlock);  // whole blocks only
  CountedSource source(text, kAheadBlock, SIZE_MAX);
  ReadAheadByteSource ahead(source, kAheadBlock);
  LineIndexer indexer;
  std::vector<LineSpan> expected(LineIndexer::Capacity(kAheadBlock));
  std::string buffer(kAheadBlock, '\0');
  size_t blocks = 0;
  size_t handedOut = 0;
  for (;; ++blocks) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const std::string_view block = ahead.ReadBlock(buffer.data(), kAheadBlock);
    if (block.empty()) break;
    const size_t count = indexer.Index(block, expected.data());
    const LineSpans lines = ahead.LinesOfLastBlock();
    ASSERT_LE(lines.size(), count);
    EXPECT_TRUE(std::equal(lines.begin(), lines.end(), expected.begin()));
    handedOut += lines.size();
  }
  EXPECT_GT(blocks, 3u);
  EXPECT_GT(handedOut, 0u);
  EXPECT_TRUE(ahead.LinesOfLastBlock().empty()) << "after the end";

  CountedSource again(text, kAheadBlock, SIZE_MAX);
  ReadAheadByteSource inParts(again, kAheadBlock);
  while (!inParts.ReadBlock(buffer.data(), kAheadBlock / 2).empty()) {
    EXPECT_TRUE(inParts.LinesOfLastBlock().empty());
  }
}

// A load that ends early (a cancel) leaves the rest of the file unread but
// for the blocks read ahead, and does not wait for it.
TEST(ReadAheadByteSource, ReadsNoFurtherThanItsBlocksAheadOfTheReader) {
  constexpr size_t kAheadBlock = 64;
  CountedSource source(Bytes(100 * kAheadBlock), kAheadBlock, SIZE_MAX);
  {
    ReadAheadByteSource ahead(source, kAheadBlock);
    std::string buffer(kAheadBlock, '\0');
    ASSERT_EQ(ahead.Read(buffer.data(), kAheadBlock), kAheadBlock);
  }
  EXPECT_LE(source.served.load(), (1 + ReadAheadByteSource::kBlocks) * kAheadBlock);
}

}  // namespace
}  // namespace vhr::test
