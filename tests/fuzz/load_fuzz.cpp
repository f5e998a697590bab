// The log loader on arbitrary bytes. Every input loads without a crash, an
// undefined operation or an exception, and stores the same samples whether
// the level's map loads or not. The line reader splits the input the same
// whether it holds it whole or receives it in small pieces, as it does at
// the block boundaries of a large file, with the lines of each piece found
// ahead of it (as the read-ahead thread finds them) or not.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "data/reference_tables.h"
#include "data/replay_store.h"
#include "fuzz/fuzz_support.h"
#include "logimport/game_log_loader.h"
#include "logimport/line_reader.h"
#include "support/indexing_source.h"
#include "support/stub_load_sink.h"

namespace vhr::fuzz {
namespace {

struct Load {
  explicit Load(std::string_view bytes, bool mapsLoad)
      : sink(mapsLoad ? std::make_shared<SizeOnlyBitmap>(64, 48) : nullptr) {
    result = LoadGameLogFromBytes(bytes, store, maps, sink);
  }
  ReplayStore store;
  MapTableType maps = DefaultMapTable();
  test::StubLoadSink sink;
  LoadResult result;
};

// Every field up to and including flags, byte for byte: a NaN read from the
// log must come out as the same NaN.
bool SameSample(const gameeventtype& a, const gameeventtype& b) {
  constexpr size_t kFieldBytes = offsetof(gameeventtype, flags) + sizeof(gameeventtype::flags);
  return std::memcmp(&a, &b, kFieldBytes) == 0;
}

void CheckSameSamples(const Load& a, const Load& b) {
  if (a.store.EventList.Count() != b.store.EventList.Count()) std::abort();
  for (size_t i = 0; i < a.store.EventList.Count(); ++i) {
    if (!SameSample(a.store.EventList[i], b.store.EventList[i])) std::abort();
  }
  if (a.store.EventLinePositions != b.store.EventLinePositions) std::abort();
  if (a.result.totalText != b.result.totalText) std::abort();
}

// Hands out the input in pieces of 1 to maxPiece bytes.
class PiecewiseSource : public ByteSource {
 public:
  PiecewiseSource(std::string_view bytes, uint64_t seed, size_t maxPiece)
      : bytes_(bytes), pieces_(seed), maxPiece_(maxPiece) {}
  size_t Read(char* buffer, size_t size) override {
    const size_t piece = 1 + pieces_.Next() % maxPiece_;
    const size_t n = std::min({size, piece, bytes_.size()});
    std::memcpy(buffer, bytes_.data(), n);
    bytes_.remove_prefix(n);
    return n;
  }

 private:
  std::string_view bytes_;
  SplitMix pieces_;
  size_t maxPiece_;
};

// The readers take the same mix of whole lines and continuations.
void CheckPiecewiseReading(std::string_view bytes) {
  const uint64_t seed = bytes.size() * 0x100000001B3ULL;
  PiecewiseSource small(bytes, seed, 32);
  PiecewiseSource large(bytes, ~seed, 512);
  test::IndexingSource indexed(large);
  LineReader whole(bytes);
  LineReader pieces(small);
  LineReader withLines(indexed);
  SplitMix calls(~seed);
  for (;;) {
    const uint64_t call = calls.Next();
    if (call % 4 == 0) {
      const size_t maxLength = call / 4 % 450;
      const std::string_view a = whole.NextContinuation(maxLength);
      if (a != pieces.NextContinuation(maxLength)) std::abort();
      if (a != withLines.NextContinuation(maxLength)) std::abort();
    } else {
      std::string_view a;
      std::string_view b;
      std::string_view c;
      const bool more = whole.NextLine(a);
      if (more != pieces.NextLine(b) || more != withLines.NextLine(c)) std::abort();
      if (!more) break;
      if (a != b || a != c) std::abort();
    }
    const uint64_t consumed = whole.BytesConsumed();
    if (consumed != pieces.BytesConsumed() || consumed != withLines.BytesConsumed()) std::abort();
  }
}

}  // namespace
}  // namespace vhr::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const vhr::fuzz::Load withMaps(bytes, true);
  const vhr::fuzz::Load withoutMaps(bytes, false);
  vhr::fuzz::CheckSameSamples(withMaps, withoutMaps);
  vhr::fuzz::CheckPiecewiseReading(bytes);
  return 0;
}
