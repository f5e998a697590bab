/*
 * Each block read first runs a message round with the progress so far, returns nothing once
 * cancelled, and passes on the inner source's line spans.
 */
#include "logimport/load_messages.h"

namespace vhr {

size_t PacedByteSource::Read(char* buffer, size_t size) {
  return CopyInto(buffer, ReadBlock(buffer, size));
}

std::string_view PacedByteSource::ReadBlock(char* buffer, size_t size) {
  // Cleared first, so that a cancelled read reports no spans left over from the block before.
  lines_ = {};
  messages_.ProcessBeforeBlockRead(LoadProgress{read_, size_});
  if (messages_.Cancelled()) return {};
  const std::string_view block = source_.ReadBlock(buffer, size);
  lines_ = source_.LinesOfLastBlock();
  read_ += block.size();
  return block;
}

}  // namespace vhr
