/*
 * Checks that LineReader splits bytes into lines exactly as a byte-by-byte statement of its rules
 * does. The same bytes are read in four ways: from memory, from a source that hands out a few
 * bytes per Read, through an IndexingSource that passes along the lines it found with each piece,
 * and through a ReadAheadByteSource. Fixed cases name each rule. Random texts made of line ends,
 * blanks, control bytes and runs longer than 399 bytes test the rules at every position. After a
 * "chat" line, NextContinuation must give the next line cut to the asked length, or an empty
 * string at the end.
 */
#include "logimport/line_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "logimport/read_ahead_source.h"
#include "support/indexing_source.h"

namespace vhr {
namespace {

using test::IndexingSource;

using Lines = std::vector<std::string>;

// Hands the bytes out a few at a time, so lines straddle reads everywhere.
class TrickleSource : public ByteSource {
 public:
  TrickleSource(std::string bytes, size_t step) : bytes_(std::move(bytes)), step_(step) {}
  size_t Read(char* buffer, size_t size) override {
    // Returns the least of the caller's room, the step and the bytes left, which is 0 once every
    // byte has been served.
    const size_t n = std::min({size, step_, bytes_.size() - pos_});
    bytes_.copy(buffer, n, pos_);
    pos_ += n;
    return n;
  }

 private:
  std::string bytes_;
  size_t step_;
  size_t pos_ = 0;
};

// Reads until NextLine returns false, copying each line into a string.
Lines AllLines(LineReader& reader) {
  Lines lines;
  std::string_view line;
  while (reader.NextLine(line)) lines.emplace_back(line);
  return lines;
}

// Every case must read the same in memory and streamed in pieces, with the
// lines found by the reader or handed to it with each piece (a piece of a
// megabyte holds each case whole), and read ahead on a thread when asked (a
// thread for each case is dear under the sanitizers).
void ExpectLines(const std::string& bytes, const Lines& expected, bool readAhead = true) {
  LineReader inMemory(bytes);
  EXPECT_EQ(AllLines(inMemory), expected) << "in memory";
  // BytesConsumed must equal the input's size, so the reader took every byte however the reads
  // were cut.
  for (const size_t step : {1, 2, 3, 7, 400}) {
    TrickleSource source(bytes, step);
    LineReader streamed(source);
    EXPECT_EQ(AllLines(streamed), expected) << "streamed " << step << " at a time";
    EXPECT_EQ(streamed.BytesConsumed(), bytes.size());
  }
  for (const size_t step : {size_t{1}, size_t{3}, size_t{400}, size_t{1} << 20}) {
    TrickleSource source(bytes, step);
    IndexingSource indexed(source);
    LineReader withLines(indexed);
    EXPECT_EQ(AllLines(withLines), expected) << "with its lines, " << step << " at a time";
    EXPECT_EQ(withLines.BytesConsumed(), bytes.size());
  }
  if (!readAhead) return;
  TrickleSource source(bytes, 100);
  ReadAheadByteSource ahead(source, 64);
  LineReader readAheadOf64(ahead);
  EXPECT_EQ(AllLines(readAheadOf64), expected) << "read ahead";
}

struct ReaderCase {
  const char* name;
  std::string bytes;
  Lines lines;
};

// Line characters are the bytes from 0x20 up, except DEL, so bytes from 0x80 up also belong to
// lines. Blanks and other bytes between lines are skipped, but the first line keeps its leading
// blanks. A line longer than 399 keeps its first 399 bytes and loses the rest up to its end.
TEST(LineReader, SplitsLikeTheGamesReader) {
  const std::string longRun(1000, 'x');
  const ReaderCase cases[] = {
      {"CR LF endings", "time: 1\r\npNr: 2\r\n", {"time: 1", "pNr: 2"}},
      {"first line keeps leading blanks", "  first\n  second", {"  first", "second"}},
      {"a file of blanks is one line of blanks", "   ", {"   "}},
      {"blank first line yields nothing", "\n  first\n", {"first"}},
      {"tab first yields nothing", "\tfirst", {"first"}},
      {"empty file", "", {}},
      {"only line ends", "\r\n\r\n", {}},
      {"tab splits a line", "Hel: 5\tArm: 1", {"Hel: 5", "Arm: 1"}},
      {"blank lines and trailing blanks vanish", "a\n\n   \n\n", {"a"}},
      {"last line without newline", "a\nlast", {"a", "last"}},
      {"blanks inside a line stay", "a  b  \nc", {"a  b  ", "c"}},
      {"bytes beyond z are line characters", "x{|}~y\x80\xE9z\xFF", {"x{|}~y\x80\xE9z\xFF"}},
      {"control characters and DEL end a line",
       "a\x01"
       "b\x7F c\x1B\x1F d",
       {"a", "b", "c", "d"}},
      {"NUL ends a line", std::string("a\0b", 3), {"a", "b"}},
      {"vertical tab and form feed", "a\v\fb", {"a", "b"}},
      {"long lines keep 399 characters", longRun + "\r\nnext", {longRun.substr(0, 399), "next"}},
      {"exactly 399 characters", longRun.substr(0, 399) + "\nn", {longRun.substr(0, 399), "n"}},
      {"long last line", longRun, {longRun.substr(0, 399)}},
      {"a line too long to be found ahead",
       "a\n" + std::string(5000, 'y') + "\nb\nc",
       {"a", std::string(399, 'y'), "b", "c"}},
  };
  for (const ReaderCase& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectLines(c.bytes, c.lines);
  }
}

// The reader's rules read byte by byte: the plainest statement of them.
Lines SplitByteByByte(const std::string& bytes) {
  // The test is on the unsigned byte, so 0x80 to 0xFF count as line characters.
  const auto isLineChar = [](char c) { return static_cast<unsigned char>(c) >= 0x20 && c != 0x7F; };
  const auto isBetweenLines = [&](char c) { return c == ' ' || !isLineChar(c); };
  Lines lines;
  size_t i = 0;
  // The first pass skips nothing, so blanks at the start belong to the first line, since a space
  // is a line character. For "  first\n  second", pass one reads "  first", then pass two skips
  // "\n  " and reads "second".
  for (bool started = false;; started = true) {
    if (started) {
      while (i < bytes.size() && isBetweenLines(bytes[i])) ++i;
      // Input that ends among separators ends the list, so trailing blanks make no line.
      if (i == bytes.size()) return lines;
    }
    const size_t start = i;
    while (i < bytes.size() && isLineChar(bytes[i])) ++i;
    // A first byte that is not a line character gives an empty first run and no line. Because i
    // has already passed the whole run, the bytes beyond 399 are dropped rather than starting a
    // new line.
    if (i > start) lines.push_back(bytes.substr(start, std::min<size_t>(i - start, 399)));
  }
}

// Random runs of line characters, blanks and line ends of every kind, short
// and long, so lines and the bytes between them fall everywhere in the
// reader's sixteen-byte looks and its blocks.
TEST(LineReader, RandomTextSplitsAsTheRulesSay) {
  // The 420-byte run is longer than the 399-byte cut.
  const std::string pieces[] = {"\r\n",
                                "\n",
                                " ",
                                "\t",
                                "\x01",
                                "\x7F",
                                "pNr:3",
                                "P_X:-3888.42",
                                "x",
                                "\xE9\x80{",
                                std::string(30, 'w'),
                                std::string(420, 'L')};
  std::mt19937 random(99);
  std::uniform_int_distribution<size_t> piece(0, std::size(pieces) - 1);
  std::uniform_int_distribution<int> count(0, 40);
  for (int n = 0; n < 400; ++n) {
    std::string bytes;
    for (int i = count(random); i > 0; --i) bytes += pieces[piece(random)];
    SCOPED_TRACE(n);
    // Read-ahead runs for one case in eight.
    ExpectLines(bytes, SplitByteByByte(bytes), n % 8 == 0);
  }
}

// The same with team chat: after each "chat" line the parser takes the next
// line as its continuation, cut at 99 characters, wherever the reader is.
TEST(LineReader, RandomTextWithContinuationsSplitsAsTheRulesSay) {
  const std::string pieces[] = {"\r\n",
                                "\n",
                                " ",
                                "\x01",
                                "chat",
                                "P_X:-3888.42",
                                "x",
                                std::string(30, 'w'),
                                std::string(150, 'c')};
  std::mt19937 random(7);
  std::uniform_int_distribution<size_t> piece(0, std::size(pieces) - 1);
  std::uniform_int_distribution<int> count(0, 60);
  const auto readAll = [](LineReader& reader) {
    Lines lines;
    std::string_view line;
    while (reader.NextLine(line)) {
      lines.emplace_back(line);
      if (line == "chat") lines.emplace_back(reader.NextContinuation(99));
    }
    return lines;
  };
  for (int n = 0; n < 400; ++n) {
    std::string bytes;
    for (int i = count(random); i > 0; --i) bytes += pieces[piece(random)];
    SCOPED_TRACE(n);
    Lines expected;
    const Lines split = SplitByteByByte(bytes);
    for (size_t i = 0; i < split.size(); ++i) {
      expected.push_back(split[i]);
      if (split[i] != "chat") continue;
      // The line after "chat" is expected cut to 99 bytes, or empty when "chat" is last. The ++i
      // stops that continuation from being taken as a line of its own, or as a new "chat".
      expected.push_back(i + 1 < split.size() ? split[++i].substr(0, 99) : "");
    }
    LineReader inMemory(bytes);
    EXPECT_EQ(readAll(inMemory), expected) << "in memory";
    for (const size_t step : {1, 7, 100}) {
      TrickleSource source(bytes, step);
      LineReader streamed(source);
      EXPECT_EQ(readAll(streamed), expected) << "streamed " << step << " at a time";
    }
    for (const size_t step : {1, 100, 1 << 20}) {
      TrickleSource source(bytes, step);
      IndexingSource indexed(source);
      LineReader withLines(indexed);
      EXPECT_EQ(readAll(withLines), expected) << "with its lines, " << step << " at a time";
    }
  }
}

TEST(LineReader, ContinuationTakesTheNextLineCutAt99) {
  const std::string longRun(150, 'c');
  for (const size_t step : {1, 5, 1000}) {
    // The two blanks before the continuation are skipped, and its 150 bytes are cut to 99. The 51
    // bytes left over are not returned as a line, so the next line is "next".
    TrickleSource source("chat\r\n  " + longRun + "\r\nnext\r\n", step);
    LineReader reader(source);
    std::string_view line;
    ASSERT_TRUE(reader.NextLine(line));
    EXPECT_EQ(line, "chat");
    EXPECT_EQ(reader.NextContinuation(99), longRun.substr(0, 99));
    ASSERT_TRUE(reader.NextLine(line));
    EXPECT_EQ(line, "next");
    EXPECT_FALSE(reader.NextLine(line));
  }
}

TEST(LineReader, ContinuationAtTheEndIsEmpty) {
  // With only line ends after "chat", the continuation is empty and no line follows.
  LineReader reader(std::string_view("chat\r\n\r\n"));
  std::string_view line;
  ASSERT_TRUE(reader.NextLine(line));
  EXPECT_EQ(reader.NextContinuation(99), "");
  EXPECT_FALSE(reader.NextLine(line));
}

}  // namespace
}  // namespace vhr
