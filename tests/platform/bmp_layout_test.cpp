// Telling a BMP whose pixels stop early from its headers and, for
// run-length pixels, from the codes themselves.
#include "platform/bmp_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace vhr {
namespace {

// Values of the BMP header's compression field for 8-bit and 4-bit run-length pixels. RunLength
// derives the bit depth from them.
constexpr uint32_t kRle8 = 1;
constexpr uint32_t kRle4 = 2;

// Builds a layout as if its image header had been read, so the code tests need no header bytes.
// Any compression other than kRle8 gets 4 bits per pixel.
BmpLayout RunLength(uint32_t compression, int64_t width, int64_t height) {
  BmpLayout bmp;
  bmp.imageHeaderKnown = true;
  bmp.width = width;
  bmp.height = height;
  bmp.bitsPerPixel = compression == kRle8 ? 8 : 4;
  bmp.compression = compression;
  return bmp;
}

std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (const int v : values) bytes += static_cast<char>(v);
  return bytes;
}

TEST(BmpLayout, ReadsTheHeadersThatSayWhereThePixelsEnd) {
  // 40-byte header: 33 x 20 pixels of 24 bits, rows of 100 bytes.
  std::string head = Bytes({'B', 'M', 0, 0,  0, 0, 0, 0, 0, 0,  54, 0, 0, 0, 40, 0, 0, 0, 33,
                            0,   0,   0, 20, 0, 0, 0, 1, 0, 24, 0,  0, 0, 0, 0,  0, 0, 0, 0});
  // The 38 listed bytes stop short of the header. Padding them with zeros leaves the compression
  // field (offset 30) and the declared image size (offset 34) at 0.
  head.resize(kBmpHeadBytes, '\0');
  const auto bmp = ReadBmpLayout(head);
  ASSERT_TRUE(bmp);
  EXPECT_EQ(bmp->width, 33);
  EXPECT_EQ(bmp->height, 20);
  EXPECT_FALSE(IsRunLength(*bmp));
  // Offset 10 puts the pixels at byte 54. A row of 33 pixels at 3 bytes is 99 bytes, padded to a
  // multiple of 4 it is 100, so 54 + 100 x 20 = 2054.
  EXPECT_EQ(BmpBytesNeeded(*bmp), 54u + 100u * 20u);
  // Run-length pixels end where their declared size says, if it says.
  head[30] = kRle8;
  // A declared size of 10 after a pixel offset of 54 gives 64.
  head[34] = 10;
  EXPECT_TRUE(IsRunLength(*ReadBmpLayout(head)));
  EXPECT_EQ(BmpBytesNeeded(*ReadBmpLayout(head)), 64u);
  head[34] = 0;
  EXPECT_EQ(BmpBytesNeeded(*ReadBmpLayout(head)), 0u);
  // Text without the "BM" signature is refused, and so is the signature alone.
  EXPECT_FALSE(ReadBmpLayout("GIF89a"));
  EXPECT_FALSE(ReadBmpLayout("BM"));
}

TEST(BmpLayout, RunLengthPixelsAreCompleteWhenTheyReachTheEndOfTheBitmap) {
  struct Case {
    const char* what;
    uint32_t compression;
    std::string codes;  // for 4 x 2 pixels
    bool complete;
  };
  // The codes come in pairs. A count and a value make a run. 0 0 ends a row, 0 1 ends the bitmap,
  // 0 2 dx dy moves the position, and 0 n with n of 3 or more is followed by n literal pixels
  // padded to an even byte count.
  const Case cases[] = {
      {"runs, row ends and the bitmap's end", kRle8, Bytes({4, 1, 0, 0, 4, 2, 0, 0, 0, 1}), true},
      {"the bitmap ends after one row", kRle8, Bytes({4, 1, 0, 0, 0, 1}), true},
      {"the bitmap ends at once", kRle8, Bytes({0, 1}), true},
      {"a delta past the last row", kRle8, Bytes({0, 2, 0, 5}), true},
      {"the last row filled, no end code", kRle8, Bytes({4, 1, 0, 0, 2, 1, 2, 2}), true},
      {"literal pixels and their pad", kRle8, Bytes({0, 3, 1, 2, 3, 0, 1, 1, 0, 0, 0, 1}), true},
      {"literal pixels end the file unpadded", kRle8, Bytes({4, 1, 0, 0, 1, 1, 0, 3, 1, 2, 3}),
       true},
      {"nothing", kRle8, "", false},
      {"one row and no more", kRle8, Bytes({4, 1, 0, 0}), false},
      {"half a code", kRle8, Bytes({4, 1, 0}), false},
      {"literal pixels cut", kRle8, Bytes({0, 4, 1, 2}), false},
      {"a delta cut", kRle8, Bytes({0, 2, 1}), false},
      {"four-bit literal pixels", kRle4, Bytes({0, 4, 0x12, 0x34, 0, 0, 0, 1}), true},
      {"four-bit literal pixels cut", kRle4, Bytes({0, 4, 0x12}), false},
  };
  // Each case is decoded against a fresh 4 x 2 layout, and `what` names the case that fails.
  for (const Case& c : cases) {
    EXPECT_EQ(RunLengthPixelsComplete(RunLength(c.compression, 4, 2), c.codes), c.complete)
        << c.what;
  }
}

}  // namespace
}  // namespace vhr
