// Hands on another source's blocks with the lines a LineIndexer finds in
// them, as the read-ahead thread does, so that the reader's way through
// found lines can be checked against its own with blocks cut anywhere.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "logimport/line_index.h"
#include "logimport/line_reader.h"

namespace vhr::test {

class IndexingSource : public ByteSource {
 public:
  explicit IndexingSource(ByteSource& source) : source_(source) {}

  size_t Read(char* buffer, size_t size) override {
    return CopyInto(buffer, ReadBlock(buffer, size));
  }
  std::string_view ReadBlock(char* buffer, size_t size) override {
    const std::string_view block = source_.ReadBlock(buffer, size);
    lines_.resize(LineIndexer::Capacity(block.size()));
    lines_.resize(indexer_.Index(block, lines_.data()));
    return block;
  }
  std::string Error() const override { return source_.Error(); }
  LineSpans LinesOfLastBlock() const override { return lines_; }

 private:
  ByteSource& source_;
  LineIndexer indexer_;
  std::vector<LineSpan> lines_;
};

}  // namespace vhr::test
