#include "platform/qt/qt_bitmap.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/bmp_layout.h"
#include "support/become_nobody.h"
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

// Loaded in a child process, which leaves root if it is root; the folder
// lets any user through, so that only the file's own permissions refuse.
TEST_F(LoadBitmapFileTest, UnreadableFileSaysSo) {
  WriteFile("locked.bmp", BmpBytes(QImage(2, 2, QImage::Format_RGB32)));
  QFile::setPermissions(dir_.filePath("locked.bmp"), QFileDevice::Permissions());
  QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                         QFileDevice::ExeOwner | QFileDevice::ExeGroup |
                                         QFileDevice::ExeOther);
  EXPECT_EXIT(
      {
        if (!test::BecomeNobodyIfRoot()) _exit(2);
        EXPECT_EQ(LoadBitmapFile(PathOf("locked.bmp"), error_), nullptr);
        EXPECT_THAT(error_, HasSubstr("Permission denied"));
        _exit(::testing::Test::HasFailure() ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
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

// A check stands in for a load where only the verdict and the size matter:
// it must say what the load says, file for file.
TEST_F(LoadBitmapFileTest, ACheckGivesTheLoadsVerdictReasonAndSize) {
  QImage rgb(64, 48, QImage::Format_RGB32);
  rgb.fill(qRgb(1, 2, 3));
  const QByteArray bmp = BmpBytes(rgb);
  QImage indexed(33, 20, QImage::Format_Indexed8);
  indexed.setColorTable({qRgb(0, 0, 0), qRgb(0, 128, 255)});
  indexed.fill(1);
  QByteArray png;
  QBuffer buffer(&png);
  ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
  ASSERT_TRUE(rgb.save(&buffer, "PNG"));
  const std::pair<const char*, QByteArray> files[] = {
      {"rgb.bmp", bmp},
      {"indexed.bmp", BmpBytes(indexed)},
      {"png.bmp", png},
      {"empty.bmp", QByteArray()},
      {"text.bmp", QByteArray("SetScriptPath levels/128\n")},
      {"cut.bmp", bmp.left(bmp.size() - 1)},
      {"huge.bmp", RunLengthBmp(10000, 9000, kBiRle8, Codes({0, 1}))},
  };
  std::vector<std::string> paths = {PathOf("missing.bmp"), PathOf("")};
  for (const auto& [name, bytes] : files) {
    WriteFile(name, bytes);
    paths.push_back(PathOf(name));
  }
  for (const std::string& path : paths) {
    std::string loadError;
    const auto loaded = LoadBitmapFile(path, loadError);
    std::string checkError;
    const auto checked =
        CheckOpenedBitmap(OpenReadableFile(path, FileKinds::kRegularOnly), checkError);
    ASSERT_EQ(checked.has_value(), loaded != nullptr) << path << ": " << loadError;
    EXPECT_EQ(checkError, loadError) << path;
    if (!loaded) continue;
    EXPECT_EQ(checked->width, loaded->Width()) << path;
    EXPECT_EQ(checked->height, loaded->Height()) << path;
  }
}

// The fields of a BMP made by hand, with the pixels its headers promise.
struct BmpFields {
  quint32 headerSize = 40;
  qint32 width = 33;
  qint32 height = 3;
  quint32 planes = 1;
  quint32 bits = 8;
  quint32 compression = 0;
  quint32 coloursUsed = 0;   // 0: the colour table of 8 bits has 256 entries
  qint64 offsetShift = 0;    // from the end of the colour table
  qint64 declaredShift = 0;  // of the declared file size, from the file's own
  qint64 cut = 0;            // bytes left out at the end

  QByteArray Bytes() const {
    const quint32 colours = bits <= 8 ? (coloursUsed != 0 ? coloursUsed : 1u << bits) : 0;
    const quint32 offset = static_cast<quint32>(14 + headerSize + colours * 4 + offsetShift);
    const qint64 rowBytes = (qint64{std::abs(width)} * bits + 31) / 32 * 4;
    const qint64 pixelBytes = rowBytes * std::abs(height);
    const qint64 fileSize = std::max<qint64>(offset, 14 + headerSize + colours * 4) + pixelBytes;
    QByteArray bmp = "BM";
    AppendLe(bmp, static_cast<quint32>(fileSize + declaredShift), 4);
    AppendLe(bmp, 0, 4);
    AppendLe(bmp, offset, 4);
    AppendLe(bmp, headerSize, 4);
    AppendLe(bmp, static_cast<quint32>(width), 4);
    AppendLe(bmp, static_cast<quint32>(height), 4);
    AppendLe(bmp, planes, 2);
    AppendLe(bmp, bits, 2);
    AppendLe(bmp, compression, 4);
    AppendLe(bmp, static_cast<quint32>(pixelBytes), 4);
    AppendLe(bmp, 2835, 4);
    AppendLe(bmp, 2835, 4);
    AppendLe(bmp, coloursUsed, 4);
    AppendLe(bmp, 0, 4);
    bmp += QByteArray(headerSize - 40, '\0');
    for (quint32 i = 0; i < colours; ++i) AppendLe(bmp, i * 0x010203, 4);
    bmp += QByteArray(fileSize - bmp.size(), '\x5a');
    return bmp.left(bmp.size() - cut);
  }
};

// The plain form is read without a decoder where only whether a map loads
// matters: every file said to be plain must load, and have the size said.
// Tried on files that are plain and on files one field away from plain.
TEST_F(LoadBitmapFileTest, EveryBmpJudgedPlainLoadsWithTheSizeJudged) {
  using Change = void (*)(BmpFields&);
  const std::pair<const char*, Change> changes[] = {
      {"none", [](BmpFields&) {}},
      {"no plane", [](BmpFields& f) { f.planes = 0; }},
      {"two planes", [](BmpFields& f) { f.planes = 2; }},
      {"1 bit", [](BmpFields& f) { f.bits = 1; }},
      {"4 bits", [](BmpFields& f) { f.bits = 4; }},
      {"16 bits", [](BmpFields& f) { f.bits = 16; }},
      {"run-length 8", [](BmpFields& f) { f.compression = 1; }},
      {"run-length 4", [](BmpFields& f) { f.compression = 2; }},
      {"bit fields", [](BmpFields& f) { f.compression = 3; }},
      {"JPEG inside", [](BmpFields& f) { f.compression = 4; }},
      {"header of 64", [](BmpFields& f) { f.headerSize = 64; }},
      {"header of 108", [](BmpFields& f) { f.headerSize = 108; }},
      {"header of 124", [](BmpFields& f) { f.headerSize = 124; }},
      {"2 colours", [](BmpFields& f) { f.coloursUsed = 2; }},
      {"257 colours", [](BmpFields& f) { f.coloursUsed = 257; }},
      {"pixels inside the colours", [](BmpFields& f) { f.offsetShift = -4; }},
      {"gap before the pixels", [](BmpFields& f) { f.offsetShift = 10; }},
      {"declared longer", [](BmpFields& f) { f.declaredShift = 1; }},
      {"declared shorter", [](BmpFields& f) { f.declaredShift = -1; }},
      {"cut by a byte", [](BmpFields& f) { f.cut = 1; }},
      {"cut to the headers", [](BmpFields& f) { f.cut = qint64{std::abs(f.height)} * 36; }},
      {"no width", [](BmpFields& f) { f.width = 0; }},
      {"negative width", [](BmpFields& f) { f.width = -33; }},
      {"no height", [](BmpFields& f) { f.height = 0; }},
      {"top-down", [](BmpFields& f) { f.height = -f.height; }},
      {"wider than the limit", [](BmpFields& f) { f.width = kMaxBitmapSide + 1; }},
      {"taller than the limit", [](BmpFields& f) { f.height = kMaxBitmapSide + 1; }},
  };
  std::vector<std::string> plain;
  for (const quint32 bits : {8u, 24u, 32u}) {
    for (const auto& [what, change] : changes) {
      BmpFields fields;
      fields.bits = bits;
      change(fields);
      const QByteArray bytes = fields.Bytes();
      const auto size = PlainBmpSize(*ReadBmpLayout(std::string_view(bytes.data(), kBmpHeadBytes)),
                                     static_cast<uint64_t>(bytes.size()), kMaxBitmapSide);
      if (!size) continue;
      plain.push_back(std::to_string(bits) + " " + what);
      WriteFile("plain.bmp", bytes);
      const auto loaded = LoadBitmapFile(PathOf("plain.bmp"), error_);
      ASSERT_NE(loaded, nullptr) << plain.back() << ": " << error_;
      EXPECT_EQ(loaded->Width(), size->width) << plain.back();
      EXPECT_EQ(loaded->Height(), size->height) << plain.back();
    }
  }
  // A colour count means nothing above 8 bits; a file shorter than it says
  // it is counts as cut short.
  EXPECT_THAT(plain, ::testing::UnorderedElementsAre(
                         "8 none", "8 2 colours", "8 gap before the pixels", "8 declared shorter",
                         "8 top-down", "24 none", "24 2 colours", "24 257 colours",
                         "24 gap before the pixels", "24 declared shorter", "24 top-down",
                         "32 none", "32 2 colours", "32 257 colours", "32 gap before the pixels",
                         "32 declared shorter", "32 top-down"));
  // And so are the bitmaps Qt itself writes, as a map is usually saved.
  QList<QRgb> greys;
  for (int i = 0; i < 256; ++i) greys.push_back(qRgb(i, i, i));
  for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_Indexed8}) {
    QImage image(17, 9, format);
    if (format == QImage::Format_Indexed8) image.setColorTable(greys);
    image.fill(1);
    const QByteArray bytes = BmpBytes(image);
    EXPECT_TRUE(PlainBmpSize(*ReadBmpLayout(std::string_view(bytes.data(), kBmpHeadBytes)),
                             static_cast<uint64_t>(bytes.size()), kMaxBitmapSide))
        << format;
  }
}

}  // namespace
}  // namespace vhr
