// Where a BMP file's pixels lie, as its headers say, read without decoding
// them: enough to tell a file that stops before its pixels end, which image
// readers tend to accept with the missing pixels left unset.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/bitmap.h"
#include "platform/readable_file.h"

namespace vhr {

struct BmpLayout {
  uint64_t declaredFileSize = 0;  // 0 when the writer left it out, as many do
  uint64_t pixelOffset = 0;
  bool imageHeaderKnown = false;  // the fields below are only read from a known header
  uint32_t headerSize = 0;        // of the image header
  int64_t width = 0;
  int64_t height = 0;  // negative for rows stored top-down
  uint32_t planes = 0;
  uint32_t bitsPerPixel = 0;
  uint32_t compression = 0;
  uint32_t imageSize = 0;    // bytes of compressed pixels; may be 0
  uint32_t coloursUsed = 0;  // of the colour table; 0 for all the bits allow
};

// The file header and the image header that follows it.
inline constexpr size_t kBmpHeadBytes = 54;

// The layout from the first kBmpHeadBytes of a file (or fewer, for a short
// file); nothing when they do not begin as a BMP file does.
std::optional<BmpLayout> ReadBmpLayout(std::string_view head);

bool IsRunLength(const BmpLayout& bmp);

// The smallest file size that holds everything the headers promise: the
// declared size, and the pixels that end at the offset plus every stored
// row, or plus the declared size of compressed pixels.
uint64_t BmpBytesNeeded(const BmpLayout& bmp);

// The size of a bitmap stored in BMP's plainest form, which a BMP reader
// decodes whole without judging its pixels: the 40-byte image header, one
// plane, uncompressed rows of 8 bits (at most 256 colours) or of 24 or 32,
// no side above maxSide, the pixels after the colour table, and a file of
// fileSize bytes that holds everything the headers promise. Nothing for any
// other file: only decoding it can tell whether it loads.
std::optional<BitmapSize> PlainBmpSize(const BmpLayout& bmp, uint64_t fileSize, int maxSide);

// Whether run-length pixels (from the pixel offset to the end of the file)
// reach an end-of-bitmap code or the end of the last row before the bytes
// run out. Codes that end a row or the bitmap early are complete: the pixels
// they skip are left to the background.
bool RunLengthPixelsComplete(const BmpLayout& bmp, std::string_view pixels);

// The size of an opened file's bitmap when it is a BMP in the plainest form
// above, no larger than kMaxBitmapSide a side: such a file loads whatever its
// pixels hold, so telling that it loads takes no decoder. Nothing for a file
// that failed to open or is anything else.
std::optional<BitmapSize> PlainBmpFileSize(const ReadableFile& opened);

}  // namespace vhr
