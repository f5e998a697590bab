/*
 * Reads the headers at the start of a BMP file into a BmpLayout. From them it judges how many
 * bytes the file needs, whether it is a plain uncompressed map of a usable size, and whether
 * run-length pixels reach their last pixel. Fields that a short head lacks are not set, and
 * imageHeaderKnown says whether an image header was read. PlainBmpFileSize reads the head of an
 * opened file and accepts only single-plane, uncompressed 8-, 24- or 32-bit images with a 40-byte
 * header and both sides within kMaxBitmapSide.
 */
#include "platform/bmp_layout.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

namespace vhr {
namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kCoreHeaderSize = 12;  // the old OS/2 header: no compression
constexpr uint32_t kInfoHeaderSize = 40;  // the smallest header with a compression field
static_assert(kBmpHeadBytes == kFileHeaderSize + kInfoHeaderSize);
// Compressions whose pixel rows are stored whole, one after another.
constexpr uint32_t kUncompressed = 0, kBitFields = 3, kAlphaBitFields = 6;
constexpr uint32_t kRle8 = 1, kRle4 = 2;

// Builds the value from the last byte down, so the byte at at ends up lowest: 0x36 0x00 0x00 0x00
// gives 54.
uint32_t LittleEndian(std::string_view bytes, size_t at, size_t size) {
  uint32_t value = 0;
  for (size_t i = size; i-- > 0;) {
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  }
  return value;
}
uint32_t U32At(std::string_view bytes, size_t at) {
  return LittleEndian(bytes, at, 4);
}
uint16_t U16At(std::string_view bytes, size_t at) {
  return static_cast<uint16_t>(LittleEndian(bytes, at, 2));
}
int32_t I32At(std::string_view bytes, size_t at) {
  return static_cast<int32_t>(U32At(bytes, at));
}

void ReadImageHeader(std::string_view head, BmpLayout& bmp) {
  // The header's size field at offset 14 tells the two layouts apart; without it imageHeaderKnown
  // stays false.
  if (head.size() < kFileHeaderSize + 4) return;
  const uint32_t infoSize = U32At(head, kFileHeaderSize);
  // The 12-byte core header has 16-bit sides and no compression, image size or colour fields, so
  // those are not set here.
  if (infoSize == kCoreHeaderSize && head.size() >= kFileHeaderSize + kCoreHeaderSize) {
    bmp.width = U16At(head, 18);
    bmp.height = U16At(head, 20);
    bmp.planes = U16At(head, 22);
    bmp.bitsPerPixel = U16At(head, 24);
    bmp.headerSize = infoSize;
    bmp.imageHeaderKnown = true;
  } else if (infoSize >= kInfoHeaderSize && head.size() >= kFileHeaderSize + kInfoHeaderSize) {
    bmp.width = I32At(head, 18);
    bmp.height = I32At(head, 22);
    bmp.planes = U16At(head, 26);
    bmp.bitsPerPixel = U16At(head, 28);
    bmp.compression = U32At(head, 30);
    bmp.imageSize = U32At(head, 34);
    bmp.coloursUsed = U32At(head, 46);
    bmp.headerSize = infoSize;
    bmp.imageHeaderKnown = true;
  }
}

bool StoresWholeRows(const BmpLayout& bmp) {
  return bmp.compression == kUncompressed || bmp.compression == kBitFields ||
         bmp.compression == kAlphaBitFields;
}

// Where the pixels end, from the image header; 0 when it does not say.
uint64_t PixelsEnd(const BmpLayout& bmp) {
  if (!bmp.imageHeaderKnown) return 0;
  // Run-length pixels have no fixed row size, so only a nonzero imageSize gives their end.
  if (!StoresWholeRows(bmp)) return bmp.imageSize == 0 ? 0 : bmp.pixelOffset + bmp.imageSize;
  // Width below 2^32 and bits below 2^16, so a row's size fits; a header
  // whose rows together exceed 64 bits asks for more than any file holds.
  const uint64_t rowBytes =
      (static_cast<uint64_t>(std::llabs(bmp.width)) * bmp.bitsPerPixel + 31) / 32 * 4;
  const auto rows = static_cast<uint64_t>(std::llabs(bmp.height));
  constexpr uint64_t kNoFileIsThatLong = std::numeric_limits<uint64_t>::max();
  // The check is made before pixelOffset + rowBytes * rows is computed. For example, width 1000 at
  // 24 bits gives (24000 + 31) / 32 * 4 = 3000 bytes a row. On overflow the maximum makes any
  // file-size check fail.
  if (rows != 0 && rowBytes > (kNoFileIsThatLong - bmp.pixelOffset) / rows) {
    return kNoFileIsThatLong;
  }
  return bmp.pixelOffset + rowBytes * rows;
}

// Walks the codes of run-length pixels without decoding them.
class RunLengthWalk {
 public:
  RunLengthWalk(const BmpLayout& bmp, std::string_view pixels)
      : pixels_(pixels),
        fourBit_(bmp.compression == kRle4),
        width_(static_cast<uint64_t>(std::llabs(bmp.width))),
        rows_(static_cast<uint64_t>(std::llabs(bmp.height))) {}

  // The walk stops once the last pixel is covered or an end-of-bitmap code is met, so bytes after
  // that do not matter. It is false only when a code runs past the given bytes.
  bool Complete() {
    while (!PastTheLastPixel()) {
      if (!Take(2)) return false;
      // A nonzero first byte is a run length. A zero one makes the second byte an escape: 0, 1 and
      // 2 as below, 3 and up a count of literal pixels.
      const auto count = Byte(at_ - 2);
      const auto code = Byte(at_ - 1);
      if (count > 0) {
        x_ += count;  // a run of one colour
      } else if (code == 0) {
        x_ = 0;  // end of the row
        ++y_;
      } else if (code == 1) {
        return true;  // end of the bitmap
      } else if (code == 2) {
        if (!Take(2)) return false;
        x_ += Byte(at_ - 2);
        y_ += Byte(at_ - 1);
      } else if (!TakeLiteralPixels(code)) {
        return false;
      }
    }
    return true;
  }

 private:
  unsigned Byte(size_t at) const { return static_cast<unsigned char>(pixels_[at]); }

  bool Take(size_t bytes) {
    if (pixels_.size() - at_ < bytes) return false;
    at_ += bytes;
    return true;
  }

  // Stored as they are, padded to an even number of bytes; a missing pad
  // after the last of them loses no pixel.
  bool TakeLiteralPixels(unsigned count) {
    const size_t bytes = fourBit_ ? (count + 1) / 2 : count;
    if (!Take(bytes)) return false;
    // For example, with four-bit pixels a count of 3 takes two bytes and no pad, while a count of
    // 5 takes three bytes and then a pad byte.
    if (bytes % 2 != 0 && at_ < pixels_.size()) ++at_;
    x_ += count;
    return true;
  }

  // Once past the last row, or in the last row with x at or beyond the width, every pixel is
  // covered.
  bool PastTheLastPixel() const { return y_ >= rows_ || (y_ + 1 == rows_ && x_ >= width_); }

  std::string_view pixels_;
  bool fourBit_;
  uint64_t width_;
  uint64_t rows_;
  size_t at_ = 0;
  uint64_t x_ = 0;
  uint64_t y_ = 0;
};

}  // namespace

std::optional<BmpLayout> ReadBmpLayout(std::string_view head) {
  if (head.size() < 6 || head.substr(0, 2) != "BM") return std::nullopt;
  BmpLayout bmp;
  bmp.declaredFileSize = U32At(head, 2);
  if (head.size() >= kFileHeaderSize) bmp.pixelOffset = U32At(head, 10);
  ReadImageHeader(head, bmp);
  return bmp;
}

bool IsRunLength(const BmpLayout& bmp) {
  return bmp.imageHeaderKnown && (bmp.compression == kRle8 || bmp.compression == kRle4);
}

uint64_t BmpBytesNeeded(const BmpLayout& bmp) {
  // The larger of the two, so a file that falls short of either is caught.
  return std::max(bmp.declaredFileSize, PixelsEnd(bmp));
}

std::optional<BitmapSize> PlainBmpSize(const BmpLayout& bmp, uint64_t fileSize, int maxSide) {
  constexpr uint32_t kMostColours = 256;
  constexpr uint64_t kColourBytes = 4;
  if (!bmp.imageHeaderKnown || bmp.headerSize != kInfoHeaderSize || bmp.planes != 1 ||
      bmp.compression != kUncompressed) {
    return std::nullopt;
  }
  uint64_t colours = 0;
  if (bmp.bitsPerPixel == 8) {
    if (bmp.coloursUsed > kMostColours) return std::nullopt;
    colours = bmp.coloursUsed == 0 ? kMostColours : bmp.coloursUsed;
  } else if (bmp.bitsPerPixel != 24 && bmp.bitsPerPixel != 32) {
    return std::nullopt;
  }
  const int64_t height = std::llabs(bmp.height);
  if (bmp.width < 1 || bmp.width > maxSide || height < 1 || height > maxSide) return std::nullopt;
  // An 8-bit image's palette, four bytes a colour, must lie before the pixels: with 256 colours
  // they start at 14 + 40 + 1024 = 1078 or later.
  if (bmp.pixelOffset < kFileHeaderSize + kInfoHeaderSize + colours * kColourBytes) {
    return std::nullopt;
  }
  if (fileSize < BmpBytesNeeded(bmp)) return std::nullopt;
  return BitmapSize{static_cast<int>(bmp.width), static_cast<int>(height)};
}

bool RunLengthPixelsComplete(const BmpLayout& bmp, std::string_view pixels) {
  return RunLengthWalk(bmp, pixels).Complete();
}

std::optional<BitmapSize> PlainBmpFileSize(const ReadableFile& opened) {
  if (!opened.error.empty()) return std::nullopt;
  std::array<char, kBmpHeadBytes> head{};
  const ssize_t got = pread(opened.fd.Get(), head.data(), head.size(), 0);
  if (got <= 0) return std::nullopt;
  const auto bmp = ReadBmpLayout(std::string_view(head.data(), static_cast<size_t>(got)));
  if (!bmp) return std::nullopt;
  return PlainBmpSize(*bmp, opened.size, kMaxBitmapSide);
}

}  // namespace vhr
