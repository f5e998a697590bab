// The lines found ahead of the reader: those that start and end in a block,
// with where the block begins (between lines or inside one) carried over
// from the block before.
#include "logimport/line_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <utility>
#include <vector>

namespace vhr {
namespace {

using FoundLine = std::pair<size_t, std::string>;  // start in the block, text

// hurried: the blocks whose lines are left to the reader from the start.
std::vector<std::vector<FoundLine>> IndexBlocks(const std::vector<std::string>& blocks,
                                                const std::vector<size_t>& hurried = {}) {
  LineIndexer indexer;
  std::vector<std::vector<FoundLine>> found;
  for (const std::string& block : blocks) {
    const std::atomic<bool> hurry =
        std::find(hurried.begin(), hurried.end(), found.size()) != hurried.end();
    std::vector<LineSpan> spans(LineIndexer::Capacity(block.size()));
    spans.resize(indexer.Index(block, spans.data(), &hurry));
    found.emplace_back();
    for (const LineSpan span : spans) {
      found.back().emplace_back(LineStart(span), block.substr(LineStart(span), LineLength(span)));
    }
  }
  return found;
}

TEST(LineIndexer, FindsTheLinesThatStartAndEndInEachBlock) {
  const std::string longLine(5000, 'y');
  const std::string sixtyFour(64, 'w');
  struct Case {
    const char* name;
    std::vector<std::string> blocks;
    std::vector<std::vector<FoundLine>> lines;
  };
  const Case cases[] = {
      {"the input's first line is the reader's",
       {"first\nsecond\n  third\n"},
       {{{6, "second"}, {15, "third"}}}},
      {"a line over a block's end is in neither", {"a\nbc", "d\ne\n"}, {{}, {{2, "e"}}}},
      {"a block that begins between lines",
       {"a\n", "second\nthird\n"},
       {{}, {{0, "second"}, {7, "third"}}}},
      {"blanks before a line", {"a\n ", " b\r\n"}, {{}, {{1, "b"}}}},
      {"a blank at a block's end stays in its line", {"a\nb ", "c\nd\n"}, {{}, {{2, "d"}}}},
      {"control characters and DEL end lines",
       {"x\tyyyyyyy\x7Fzzzzzzz\x01"},
       {{{2, "yyyyyyy"}, {10, "zzzzzzz"}}}},
      {"lines across the 64-byte words",
       {"a\n" + sixtyFour + "\n" + sixtyFour + "\n"},
       {{{2, sixtyFour}, {67, sixtyFour}}}},
      {"a line too long for a span ends the block's lines",
       {"a\nb\n" + longLine + "\nc\n", "d\n"},
       {{{2, "b"}}, {{0, "d"}}}},
      {"a block's capacity reached between lines",
       {"a\nb\nc\nd\ne\nf\ng\nh\n", "i\n"},
       {{{2, "b"}, {4, "c"}, {6, "d"}}, {{0, "i"}}}},
      {"a block's capacity reached before a line that runs on",
       {"a\nb\nc\nd\ne\nf\ngh", "i\nj\n"},
       {{{2, "b"}, {4, "c"}}, {{2, "j"}}}},
      {"a blank after the block's last line",
       {"a\nb\nc\nd\ne\nf\ng\nh\n ", " i\n"},
       {{{2, "b"}, {4, "c"}, {6, "d"}}, {{1, "i"}}}},
      {"an empty block changes nothing", {"a\nb", "", "c\nd\n"}, {{}, {}, {{2, "d"}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IndexBlocks(c.blocks), c.lines);
  }
}

// A block handed over in a hurry has no lines found, and the next block
// begins where the hurried one left the input.
TEST(LineIndexer, AHurriedBlockLeavesItsLinesToTheReader) {
  struct Case {
    const char* name;
    std::vector<std::string> blocks;
    std::vector<size_t> hurried;
    std::vector<std::vector<FoundLine>> lines;
  };
  const Case cases[] = {
      {"it ends inside a line", {"a\nbbbbbbbb\ncc", "c\ndddddddd\n"}, {0}, {{}, {{2, "dddddddd"}}}},
      {"it ends between lines", {"a\nbbbbbbbb\n  ", "cccccccc\n"}, {0}, {{}, {{0, "cccccccc"}}}},
      {"a block of blanks keeps the line it began in",
       {"a\nbbbbbbbb", "     ", "cc\ndddddddd\n"},
       {1},
       {{}, {}, {{3, "dddddddd"}}}},
      {"the block after is found as ever",
       {"a\nbbbbbbbb\n", "cccccccc\n", "dddddddd\n"},
       {1},
       {{{2, "bbbbbbbb"}}, {}, {{0, "dddddddd"}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IndexBlocks(c.blocks, c.hurried), c.lines);
  }
}

}  // namespace
}  // namespace vhr
