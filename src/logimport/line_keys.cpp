#include "logimport/line_keys.h"

#include <array>
#include <cstring>

namespace vhr {
namespace {

constexpr unsigned Byte(char c) {
  return static_cast<unsigned char>(c);
}

static_assert(kShortestKey >= 2, "the search looks at pairs of characters");

// The two characters at a position, as one index.
constexpr unsigned PairAt(const char* p) {
  return Byte(p[0]) | Byte(p[1]) << 8;
}

// One bit for each pair of characters that begins a key text. A position
// whose pair has no bit cannot begin a key, so the search only looks closer
// at the few positions that have one: most lines have none at all.
class KeyStarts {
 public:
  constexpr KeyStarts() {
    for (const KeyInfo& k : kLineKeys) {
      const unsigned pair = PairAt(k.text.data());
      words_[pair / 64] |= uint64_t{1} << (pair % 64);
    }
  }
  constexpr bool At(const char* p) const {
    const unsigned pair = PairAt(p);
    return (words_[pair / 64] >> (pair % 64) & 1) != 0;
  }

 private:
  std::array<uint64_t, 65536 / 64> words_{};
};
constexpr KeyStarts kKeyStarts;

// The keys whose text begins with each character.
constexpr std::array<KeySet, 256> MakeKeysByFirstCharacter() {
  std::array<KeySet, 256> keys{};
  for (const KeyInfo& k : kLineKeys) keys[Byte(k.text[0])] |= Bit(k.key);
  return keys;
}
constexpr std::array<KeySet, 256> kKeysByFirstCharacter = MakeKeysByFirstCharacter();

bool TextAt(std::string_view line, size_t i, std::string_view text) {
  return line.size() - i >= text.size() &&
         std::memcmp(line.data() + i, text.data(), text.size()) == 0;
}

// Out of line: the search loop stays small, and it is seldom called.
[[gnu::noinline]] KeySet KeysAt(std::string_view line, size_t i) {
  KeySet found = 0;
  for (KeySet candidates = kKeysByFirstCharacter[Byte(line[i])]; candidates != 0;
       candidates &= candidates - 1) {
    const KeyInfo& k = kLineKeys[static_cast<size_t>(__builtin_ctz(candidates))];
    if (TextAt(line, i, k.text)) found |= Bit(k.key);
  }
  return found;
}

}  // namespace

KeySet FindKeys(std::string_view line) {
  KeySet keys = 0;
  if (line.size() < kShortestKey) return keys;
  const size_t lastStart = line.size() - kShortestKey;
  for (size_t i = 0; i <= lastStart; ++i) {
    if (kKeyStarts.At(line.data() + i)) keys |= KeysAt(line, i);
  }
  return keys;
}

}  // namespace vhr
