#include "logimport/load_messages.h"

namespace vhr {

size_t PacedByteSource::Read(char* buffer, size_t size) {
  messages_.Process(LoadProgress{read_, size_});
  if (messages_.Cancelled()) return 0;
  const size_t n = source_.Read(buffer, size);
  read_ += n;
  return n;
}

}  // namespace vhr
