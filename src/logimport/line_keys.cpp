#include "logimport/line_keys.h"

#include <array>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The characters that begin a key text and how each is looked for. A
// lowercase letter is common in running text, so it is looked for together
// with every character that follows it in a key ("ti", "pN", "bo"); any
// other is looked for alone.
struct StartLook {
  char first;
  char second;  // '\0': the first character alone
};

constexpr bool IsLowercase(char c) {
  return c >= 'a' && c <= 'z';
}

struct StartLooks {
  std::array<StartLook, kLineKeys.size()> looks{};
  size_t count = 0;
};

constexpr StartLooks CollectStartLooks() {
  StartLooks all;
  for (const KeyInfo& k : kLineKeys) {
    const StartLook look{k.text[0], IsLowercase(k.text[0]) ? k.text[1] : '\0'};
    bool seen = false;
    for (size_t i = 0; i < all.count; ++i) {
      seen = seen || (all.looks[i].first == look.first && all.looks[i].second == look.second);
    }
    if (!seen) all.looks[all.count++] = look;
  }
  return all;
}
constexpr StartLooks kAllStartLooks = CollectStartLooks();

constexpr std::array<StartLook, kAllStartLooks.count> MakeStartLooks() {
  std::array<StartLook, kAllStartLooks.count> looks{};
  for (size_t i = 0; i < looks.size(); ++i) looks[i] = kAllStartLooks.looks[i];
  return looks;
}
constexpr auto kStartLooks = MakeStartLooks();

#if defined(__SSE2__)
// Bit i set when a key text may begin at p + i, for sixteen positions; the
// seventeen bytes from p are read. The pair table looks closer at those.
unsigned KeyStartsInSixteen(const char* p) {
  const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1));
  __m128i found = _mm_setzero_si128();
  for (const StartLook& look : kStartLooks) {
    __m128i at = _mm_cmpeq_epi8(first, _mm_set1_epi8(look.first));
    if (look.second != '\0')
      at = _mm_and_si128(at, _mm_cmpeq_epi8(second, _mm_set1_epi8(look.second)));
    found = _mm_or_si128(found, at);
  }
  return static_cast<unsigned>(_mm_movemask_epi8(found));
}
#endif

static_assert(kShortestKey >= 4, "a key's first four characters are compared as one word");

// Text that begins like a key ("Net: ping", "Gas cloud", "Texture") nearly
// always differs from it within the first four characters: told apart
// there without a call.
bool TextAt(std::string_view line, size_t i, std::string_view text) {
  if (line.size() - i < text.size()) return false;
  const char* p = line.data() + i;
  return WordOf(p) == WordOf(text.data()) &&
         std::memcmp(p + 4, text.data() + 4, text.size() - 4) == 0;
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

// Every position that can begin a key, one at a time.
KeySet FindKeysOneByOne(std::string_view line, size_t lastStart) {
  KeySet keys = 0;
  for (size_t i = 0; i <= lastStart; ++i) {
    if (kKeyStarts.At(line.data() + i)) keys |= KeysAt(line, i);
  }
  return keys;
}

#if defined(__SSE2__)
constexpr size_t kLook = 16;

// Sixteen positions at a time, for a line longer than that. Each look
// reads one byte past its positions; the last look overlaps the one before
// it so that it ends with the line.
KeySet FindKeysSixteenAtATime(std::string_view line, size_t lastStart) {
  KeySet keys = 0;
  const auto keysIn = [&](size_t from, unsigned found) {
    for (; found != 0; found &= found - 1) {
      const size_t at = from + static_cast<size_t>(std::countr_zero(found));
      if (at <= lastStart && kKeyStarts.At(line.data() + at)) keys |= KeysAt(line, at);
    }
  };
  size_t i = 0;
  for (; i + kLook < line.size(); i += kLook) keysIn(i, KeyStartsInSixteen(line.data() + i));
  const size_t last = line.size() - kLook - 1;
  if (i <= lastStart) {
    const auto seen = static_cast<unsigned>(i - last);
    keysIn(last, KeyStartsInSixteen(line.data() + last) >> seen << seen);
  }
  return keys;
}
#endif

}  // namespace

KeySet FindKeys(std::string_view line) {
  if (line.size() < kShortestKey) return 0;
  const size_t lastStart = line.size() - kShortestKey;
#if defined(__SSE2__)
  if (line.size() > kLook) return FindKeysSixteenAtATime(line, lastStart);
#endif
  return FindKeysOneByOne(line, lastStart);
}

}  // namespace vhr
