#include "logimport/load_messages.h"

#include <cstring>

namespace vhr {

size_t PacedByteSource::Read(char* buffer, size_t size) {
  const std::string_view block = ReadBlock(buffer, size);
  if (!block.empty() && block.data() != buffer) std::memcpy(buffer, block.data(), block.size());
  return block.size();
}

std::string_view PacedByteSource::ReadBlock(char* buffer, size_t size) {
  messages_.Process(LoadProgress{read_, size_});
  if (messages_.Cancelled()) return {};
  const std::string_view block = source_.ReadBlock(buffer, size);
  read_ += block.size();
  return block;
}

}  // namespace vhr
