// What each byte of a log is to the line splitter: a control character or
// DEL ends a line; those and the blank lie between lines; every other byte
// belongs to a line. Shared by the reader and the read-ahead thread that
// finds a block's lines before the reader gets to them.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vhr {

// Every byte but the control characters and DEL belongs to a line; bytes
// from 0x7B up are taken too, so an accented name never stalls the read.
inline bool IsLineChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= 0x20 && u != 0x7F;
}

// What lies between two lines: control characters, DEL and blanks.
inline bool IsBetweenLines(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u <= 0x20 || u == 0x7F;
}

// One bit per byte of the 64 from p, the first in the low bit: which end a
// line and which lie between lines.
struct ByteClasses {
  uint64_t lineEnds;
  uint64_t betweenLines;
};

#if defined(__SSE2__)
// One bit per byte of the 16 in v: which end a line, as IsLineChar says.
inline unsigned LineEndsOfSixteen(__m128i v) {
  const __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(v, _mm_set1_epi8(0x1F)), v);
  const __m128i del = _mm_cmpeq_epi8(v, _mm_set1_epi8(0x7F));
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(control, del)));
}

inline ByteClasses ClassifySixtyFour(const char* p) {
  ByteClasses classes{0, 0};
  for (size_t i = 0; i < 4; ++i) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
    const __m128i blank = _mm_cmpeq_epi8(v, _mm_set1_epi8(' '));
    const unsigned ends = LineEndsOfSixteen(v);
    const auto blanks = static_cast<unsigned>(_mm_movemask_epi8(blank));
    classes.lineEnds |= uint64_t{ends} << (16 * i);
    classes.betweenLines |= uint64_t{ends | blanks} << (16 * i);
  }
  return classes;
}
#else
inline ByteClasses ClassifySixtyFour(const char* p) {
  ByteClasses classes{0, 0};
  for (unsigned i = 0; i < 64; ++i) {
    classes.lineEnds |= uint64_t{!IsLineChar(p[i])} << i;
    classes.betweenLines |= uint64_t{IsBetweenLines(p[i])} << i;
  }
  return classes;
}
#endif

}  // namespace vhr
