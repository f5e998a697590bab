#include "platform/qt/qt_bitmap.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <fstream>
#include <string>
#include <vector>

#include "support/fifo_writer.h"

namespace vhr {
namespace {

using ::testing::HasSubstr;

class LoadBitmapFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  std::string PathOf(const char* name) const { return dir_.filePath(name).toStdString(); }

  void WriteFile(const char* name, const QByteArray& bytes) const {
    QFile file(dir_.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }

  QByteArray BmpBytes(const QImage& image) const {
    const QString path = dir_.filePath("encode.bmp");
    EXPECT_TRUE(image.save(path, "BMP"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
  }

  QTemporaryDir dir_;
  std::string error_;
};

TEST_F(LoadBitmapFileTest, LoadsABitmapAsOpaque32BitPixels) {
  QImage image(3, 2, QImage::Format_RGB32);
  image.fill(qRgb(10, 20, 30));
  image.setPixel(2, 1, qRgb(200, 0, 0));
  WriteFile("map.bmp", BmpBytes(image));

  const auto bitmap = LoadBitmapFile(PathOf("map.bmp"), error_);
  ASSERT_NE(bitmap, nullptr) << error_;
  EXPECT_EQ(bitmap->Width(), 3);
  EXPECT_EQ(bitmap->Height(), 2);
  const auto& loaded = dynamic_cast<const QtBitmap&>(*bitmap).Image();
  EXPECT_EQ(loaded.format(), QImage::Format_RGB32);
  EXPECT_EQ(loaded.pixel(0, 0), qRgb(10, 20, 30));
  EXPECT_EQ(loaded.pixel(2, 1), qRgb(200, 0, 0));
}

TEST_F(LoadBitmapFileTest, IndexedBitmapsLoadToo) {
  QImage image(4, 4, QImage::Format_Indexed8);
  image.setColorTable({qRgb(0, 0, 0), qRgb(0, 128, 255)});
  image.fill(1);
  WriteFile("indexed.bmp", BmpBytes(image));

  const auto bitmap = LoadBitmapFile(PathOf("indexed.bmp"), error_);
  ASSERT_NE(bitmap, nullptr) << error_;
  EXPECT_EQ(dynamic_cast<const QtBitmap&>(*bitmap).Image().pixel(3, 3), qRgb(0, 128, 255));
}

// The name says BMP, but the bytes decide: a map saved in a format Qt reads
// itself (PNG, PPM) or through a plugin (ICO) under the expected name loads
// as well.
TEST_F(LoadBitmapFileTest, AMapInAnotherFormatUnderABmpNameLoads) {
  QImage image(5, 3, QImage::Format_RGB32);
  image.fill(qRgb(40, 80, 120));
  image.setPixel(4, 2, qRgb(250, 250, 0));
  for (const char* format : {"PNG", "PPM", "ICO"}) {
    const QString path = dir_.filePath("map.bmp");
    QFile::remove(path);
    ASSERT_TRUE(image.save(path, format)) << format;

    const auto bitmap = LoadBitmapFile(path.toStdString(), error_);
    ASSERT_NE(bitmap, nullptr) << format << ": " << error_;
    const auto& loaded = dynamic_cast<const QtBitmap&>(*bitmap).Image();
    EXPECT_EQ(loaded.pixel(0, 0), qRgb(40, 80, 120)) << format;
    EXPECT_EQ(loaded.pixel(4, 2), qRgb(250, 250, 0)) << format;
  }
}
// 8-bit maps take the colours Qt's own conversion gives each index, with
// short colour tables, indices past the table, colours with alpha and rows
// that need padding.
TEST_F(LoadBitmapFileTest, IndexedBitmapsTakeTheColoursQtGivesEachIndex) {
  struct PaletteCase {
    const char* name;
    QList<QRgb> colours;
  };
  QList<QRgb> full;
  for (int i = 0; i < 256; ++i) full.push_back(qRgb(i, 255 - i, (i * 7) & 0xFF));
  const PaletteCase cases[] = {
      {"one colour", {qRgb(1, 2, 3)}},
      {"seventeen colours", full.mid(0, 17)},
      {"a full table", full},
      {"colours with alpha", {qRgba(10, 20, 30, 0), qRgba(200, 100, 50, 128), qRgb(9, 9, 9)}},
  };
  for (const PaletteCase& c : cases) {
    SCOPED_TRACE(c.name);
    QImage image(7, 5, QImage::Format_Indexed8);
    image.setColorTable(c.colours);
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        image.scanLine(y)[x] = static_cast<uchar>((x * 37 + y * 11) % 256);
      }
    }
    WriteFile("indexed.bmp", BmpBytes(image));
    const QImage expected =
        QImage(dir_.filePath("indexed.bmp")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull());

    const auto bitmap = LoadBitmapFile(PathOf("indexed.bmp"), error_);
    ASSERT_NE(bitmap, nullptr) << error_;
    const QImage& loaded = dynamic_cast<const QtBitmap&>(*bitmap).Image();
    ASSERT_EQ(loaded.format(), QImage::Format_RGB32);
    ASSERT_EQ(loaded.size(), expected.size());
    for (int y = 0; y < loaded.height(); ++y) {
      for (int x = 0; x < loaded.width(); ++x) {
        ASSERT_EQ(loaded.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
      }
    }
  }
}

// The reason alone: the caller names the file in its own words.
TEST_F(LoadBitmapFileTest, WhatIsNotARegularFileGivesTheSystemsReason) {
  ASSERT_EQ(symlink(PathOf("loop.bmp").c_str(), PathOf("loop.bmp").c_str()), 0);
  ASSERT_EQ(symlink("/dev/null", PathOf("null.bmp").c_str()), 0);
  struct Case {
    std::string path;
    const char* reason;
  };
  const Case cases[] = {
      {PathOf("map128 - nowhere.bmp"), "No such file or directory"},
      {dir_.path().toStdString(), "Is a directory"},
      {PathOf("loop.bmp"), "Too many levels of symbolic links"},
      {PathOf("null.bmp"), "not a regular file"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LoadBitmapFile(c.path, error_), nullptr) << c.path;
    EXPECT_EQ(error_, c.reason);
  }
}

TEST_F(LoadBitmapFileTest, AFifoIsRefusedWithoutWaitingForAWriter) {
  test::FifoWriter rescue(PathOf("map.bmp"), "", test::kRescueDelay);
  EXPECT_EQ(LoadBitmapFile(PathOf("map.bmp"), error_), nullptr);
  EXPECT_EQ(error_, "not a regular file");
  EXPECT_FALSE(rescue.FoundAReader()) << "the loader waited for a writer";
}

// Names are bytes; one that is not UTF-8 is found all the same.
TEST_F(LoadBitmapFileTest, AFileNameThatIsNotUtf8Loads) {
  QImage image(2, 2, QImage::Format_RGB32);
  image.fill(qRgb(1, 2, 3));
  const QByteArray bmp = BmpBytes(image);
  const std::string path = dir_.path().toStdString() + "/map\xE9\xFF.bmp";
  std::ofstream(path, std::ios::binary).write(bmp.constData(), bmp.size());
  const auto bitmap = LoadBitmapFile(path, error_);
  ASSERT_NE(bitmap, nullptr) << error_;
  EXPECT_EQ(bitmap->Width(), 2);
}

TEST_F(LoadBitmapFileTest, UnreadableFileSaysSo) {
  WriteFile("locked.bmp", BmpBytes(QImage(2, 2, QImage::Format_RGB32)));
  QFile::setPermissions(dir_.filePath("locked.bmp"), QFileDevice::Permissions());
  if (access(PathOf("locked.bmp").c_str(), R_OK) == 0) {
    GTEST_SKIP() << "this user reads files whatever their permissions";
  }
  EXPECT_EQ(LoadBitmapFile(PathOf("locked.bmp"), error_), nullptr);
  EXPECT_THAT(error_, HasSubstr("Permission denied"));
}

TEST_F(LoadBitmapFileTest, FilesThatAreNoBitmapAreRejectedWithoutHarm) {
  QImage image(64, 64, QImage::Format_RGB32);
  image.fill(qRgb(1, 2, 3));
  const QByteArray bmp = BmpBytes(image);
  struct Case {
    const char* name;
    QByteArray bytes;
  };
  const Case cases[] = {
      {"empty.bmp", QByteArray()},
      {"text.bmp", QByteArray("SetScriptPath levels/128\n")},
      {"header-only.bmp", bmp.left(20)},
      {"not-a-bmp.bmp", QByteArray("BM") + QByteArray(100, '\xff')},
  };
  for (const Case& c : cases) {
    WriteFile(c.name, c.bytes);
    error_.clear();
    EXPECT_EQ(LoadBitmapFile(PathOf(c.name), error_), nullptr) << c.name;
    EXPECT_THAT(error_, HasSubstr("not a readable bitmap")) << c.name;
  }
}

TEST_F(LoadBitmapFileTest, BitmapCutShortIsRejected) {
  QImage image(64, 64, QImage::Format_RGB32);
  image.fill(qRgb(1, 2, 3));
  const QByteArray bmp = BmpBytes(image);
  for (const qsizetype length : {qsizetype{60}, bmp.size() / 2, bmp.size() - 1}) {
    WriteFile("cut.bmp", bmp.left(length));
    EXPECT_EQ(LoadBitmapFile(PathOf("cut.bmp"), error_), nullptr) << length;
    EXPECT_THAT(error_, HasSubstr("cut short")) << length;
  }
}

// Writers may leave the file header's size 0; the image header still says
// how long the pixels are, and Qt would leave the missing rows uninitialised.
TEST_F(LoadBitmapFileTest, BitmapCutShortWithoutDeclaredSizeIsRejected) {
  QImage image(33, 20, QImage::Format_RGB888);  // rows of 99 bytes padded to 100
  image.fill(qRgb(1, 2, 3));
  QByteArray bmp = BmpBytes(image);
  bmp.replace(2, 4, QByteArray(4, '\0'));
  WriteFile("whole.bmp", bmp);
  ASSERT_NE(LoadBitmapFile(PathOf("whole.bmp"), error_), nullptr) << error_;
  for (const qsizetype length : {bmp.size() / 2, bmp.size() - 100, bmp.size() - 1}) {
    WriteFile("cut.bmp", bmp.left(length));
    EXPECT_EQ(LoadBitmapFile(PathOf("cut.bmp"), error_), nullptr) << length;
    EXPECT_THAT(error_, HasSubstr("cut short")) << length;
    EXPECT_THAT(error_, HasSubstr(std::to_string(bmp.size()) + " bytes")) << length;
  }
}

void AppendLe(QByteArray& out, quint32 value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

constexpr quint32 kBiRle8 = 1, kBiRle4 = 2;

// A run-length BMP made by hand, its file and image sizes left 0 as many
// writers leave them. No entry of its 256 colours is black: the first is
// white, the second red, the rest greys.
QByteArray RunLengthBmp(int width, int height, quint32 compression, const QByteArray& codes) {
  constexpr quint32 kColours = 256, kOffset = 14 + 40 + kColours * 4;
  QByteArray bmp = "BM";
  AppendLe(bmp, 0, 4);  // file size
  AppendLe(bmp, 0, 4);
  AppendLe(bmp, kOffset, 4);
  AppendLe(bmp, 40, 4);
  AppendLe(bmp, static_cast<quint32>(width), 4);
  AppendLe(bmp, static_cast<quint32>(height), 4);
  AppendLe(bmp, 1, 2);
  AppendLe(bmp, compression == kBiRle8 ? 8 : 4, 2);
  AppendLe(bmp, compression, 4);
  AppendLe(bmp, 0, 4);  // image size
  AppendLe(bmp, 0, 4);
  AppendLe(bmp, 0, 4);
  AppendLe(bmp, kColours, 4);
  AppendLe(bmp, 0, 4);
  for (quint32 i = 0; i < kColours; ++i) {
    const quint32 grey = 1 + i / 2;
    AppendLe(bmp, i == 0 ? 0xFFFFFF : i == 1 ? 0xFF0000 : grey * 0x010101, 4);
  }
  return bmp + codes;
}

QByteArray Codes(std::initializer_list<int> values) {
  QByteArray bytes;
  for (const int v : values) bytes += static_cast<char>(v);
  return bytes;
}

// The pixels row by row from the top: R red, W white, K black.
std::vector<std::string> Letters(const QImage& image) {
  std::vector<std::string> rows;
  for (int y = 0; y < image.height(); ++y) {
    std::string row;
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      row += pixel == qRgb(255, 0, 0)       ? 'R'
             : pixel == qRgb(255, 255, 255) ? 'W'
             : pixel == qRgb(0, 0, 0)       ? 'K'
                                            : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

// Codes may end a row or the bitmap early and jump over pixels; Qt leaves
// those pixels as its memory held them. They are black, as on a bitmap
// cleared before it is decoded (and valgrind finds no unset byte drawn).
TEST_F(LoadBitmapFileTest, PixelsThatRunLengthCodesSkipAreBlack) {
  struct Case {
    const char* what;
    int width, height;
    quint32 compression;
    QByteArray codes;  // rows from the bottom
    std::vector<std::string> pixels;
  };
  const Case cases[] = {
      {"the bitmap ends after its bottom row",
       4,
       3,
       kBiRle8,
       Codes({4, 1, 0, 0, 0, 1}),
       {"KKKK", "KKKK", "RRRR"}},
      {"colour 0 is white, not a gap",
       4,
       3,
       kBiRle8,
       Codes({2, 0, 2, 1, 0, 0, 0, 1}),
       {"KKKK", "KKKK", "WWRR"}},
      {"a row ends early", 4, 2, kBiRle8, Codes({1, 1, 0, 0, 4, 0, 0, 1}), {"WWWW", "RKKK"}},
      {"four bits, a jump and an early end",
       4,
       2,
       kBiRle4,
       Codes({2, 0x11, 0, 2, 1, 0, 1, 0x10, 0, 0, 0, 1}),
       {"KKKK", "RRKR"}},
      {"every pixel written", 2, 2, kBiRle4, Codes({2, 0x01, 0, 0, 2, 0x10, 0, 1}), {"RW", "WR"}},
  };
  for (const Case& c : cases) {
    WriteFile("rle.bmp", RunLengthBmp(c.width, c.height, c.compression, c.codes));
    const auto bitmap = LoadBitmapFile(PathOf("rle.bmp"), error_);
    ASSERT_NE(bitmap, nullptr) << c.what << ": " << error_;
    EXPECT_EQ(Letters(dynamic_cast<const QtBitmap&>(*bitmap).Image()), c.pixels) << c.what;
  }
}

// Cuts that Qt decodes without a word; others it refuses as unreadable.
TEST_F(LoadBitmapFileTest, RunLengthPixelsCutShortAreReported) {
  const QByteArray cuts[] = {
      Codes({4, 1, 0, 0}),        // one row, then the file ends
      Codes({4, 1, 0, 0, 0}),     // half a code
      Codes({4, 1, 0, 0, 2, 1}),  // within a row
  };
  for (const QByteArray& codes : cuts) {
    WriteFile("cut.bmp", RunLengthBmp(4, 3, kBiRle8, codes));
    EXPECT_EQ(LoadBitmapFile(PathOf("cut.bmp"), error_), nullptr) << codes.toHex().toStdString();
    EXPECT_THAT(error_, HasSubstr("cut short")) << codes.toHex().toStdString();
  }
}

TEST_F(LoadBitmapFileTest, AMapTooLargeSaysSoAndGivesTheLimit) {
  WriteFile("huge.bmp", RunLengthBmp(10000, 9000, kBiRle8, Codes({0, 1})));
  EXPECT_EQ(LoadBitmapFile(PathOf("huge.bmp"), error_), nullptr);
  EXPECT_EQ(error_, "too large: 10000 x 9000 pixels, the limit is 67108864 pixels (8192 x 8192)");
}

// 144 MB of 32-bit pixels: Qt's own allocation limit (128 MB) would refuse it.
TEST_F(LoadBitmapFileTest, AMapWithinTheLimitLoadsThoughQtAloneWouldRefuseIt) {
  QImage image(6000, 6000, QImage::Format_RGB888);
  image.fill(qRgb(0, 0, 200));
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
  ASSERT_TRUE(image.save(&buffer, "JPEG"));
  image = QImage();
  WriteFile("big.bmp", jpeg);
  const auto bitmap = LoadBitmapFile(PathOf("big.bmp"), error_);
  ASSERT_NE(bitmap, nullptr) << error_;
  EXPECT_EQ(bitmap->Width(), 6000);
}

}  // namespace
}  // namespace vhr
