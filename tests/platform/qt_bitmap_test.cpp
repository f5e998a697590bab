#include "platform/qt/qt_bitmap.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <string>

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

TEST_F(LoadBitmapFileTest, MissingFileNamesThePathAndTheReason) {
  EXPECT_EQ(LoadBitmapFile(PathOf("map128 - nowhere.bmp"), error_), nullptr);
  EXPECT_THAT(error_, HasSubstr(PathOf("map128 - nowhere.bmp")));
  EXPECT_THAT(error_, HasSubstr("No such file or directory"));
}

TEST_F(LoadBitmapFileTest, DirectoryIsNotABitmap) {
  EXPECT_EQ(LoadBitmapFile(dir_.path().toStdString(), error_), nullptr);
  EXPECT_THAT(error_, HasSubstr("Is a directory"));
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
    EXPECT_THAT(error_, HasSubstr(PathOf(c.name))) << c.name;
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

}  // namespace
}  // namespace vhr
