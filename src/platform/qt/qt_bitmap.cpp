#include "platform/qt/qt_bitmap.h"

#include <fmt/format.h>

#include <QFile>
#include <QImageReader>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/bmp_layout.h"
#include "platform/qt/large_page_image.h"
#include "platform/readable_file.h"

namespace vhr {
namespace {

// Qt refuses images above its allocation limit (128 MB unless told), which
// would refuse maps within ours; the largest pixels it decodes take 8 bytes.
constexpr int kQtAllocationLimitMb = static_cast<int>(kMaxBitmapPixels * 8 >> 20);

QImageReader& Limited(QImageReader& reader) {
  reader.setAllocationLimit(kQtAllocationLimitMb);
  return reader;
}

// For a file that begins as a BMP does. A reader left to find the format
// itself first asks every image format plugin installed whether it can read
// the file, loading each plugin and the libraries it needs (a JPEG decoder
// among them): a third of the time a map takes to load. Qt's own BMP reader
// is the one that would read such a file anyway. Other files are still left
// to find their format, so that a map saved in another format under the
// expected name still loads.
void ReadAsBmp(QImageReader& reader) {
  reader.setFormat("bmp");
  reader.setAutoDetectImageFormat(false);
}

std::string TooLargeReason(const QSize& size) {
  if (!size.isValid()) return {};
  const int64_t pixels = int64_t{size.width()} * size.height();
  if (pixels <= kMaxBitmapPixels) return {};
  return fmt::format("too large: {} x {} pixels, the limit is {} pixels ({} x {})", size.width(),
                     size.height(), kMaxBitmapPixels, kMaxBitmapSide, kMaxBitmapSide);
}

std::string NotReadable(const QImageReader& reader) {
  return "not a readable bitmap (" + reader.errorString().toStdString() + ")";
}

// Decodes onto an image of the reader's size and format filled with fill:
// Qt's run-length decoder writes into the image it is given.
QImage DecodeOnto(QFile& file, uchar fill, std::string& error) {
  file.seek(0);
  QImageReader reader(&file);
  ReadAsBmp(reader);
  Limited(reader);
  QImage image(reader.size(), reader.imageFormat());
  if (image.format() != QImage::Format_Indexed8) {
    error = NotReadable(reader);
    return {};
  }
  image.fill(fill);
  const uchar* const filled = image.constBits();
  if (!reader.read(&image)) {
    error = NotReadable(reader);
    return {};
  }
  if (image.constBits() != filled) {
    error = "not a readable bitmap (its unset pixels cannot be told)";
    return {};
  }
  return image;
}

// Run-length codes may skip pixels (a delta, a row or the bitmap ended
// early), which the decoder leaves as they were. Decoded twice over
// different fills, a skipped pixel differs; it is drawn black, as on a
// bitmap cleared before decoding.
QImage ReadRunLength(QFile& file, std::string& error) {
  const QImage zeros = DecodeOnto(file, 0x00, error);
  if (zeros.isNull()) return {};
  const QImage ones = DecodeOnto(file, 0xFF, error);
  if (ones.isNull()) return {};
  QImage pixels = zeros.convertToFormat(QImage::Format_RGB32);
  const int width = pixels.width();
  const int height = pixels.height();
  for (int y = 0; y < height; ++y) {
    const uchar* a = zeros.constScanLine(y);
    const uchar* b = ones.constScanLine(y);
    auto* out = reinterpret_cast<QRgb*>(pixels.scanLine(y));
    for (int x = 0; x < width; ++x) {
      if (a[x] != b[x]) out[x] = qRgb(0, 0, 0);
    }
  }
  return pixels;
}

QImage Read(QFile& file, const std::optional<BmpLayout>& bmp, std::string& error) {
  if (bmp && IsRunLength(*bmp)) return ReadRunLength(file, error);
  file.seek(0);
  QImageReader reader(&file);
  if (bmp) ReadAsBmp(reader);
  QImage image = Limited(reader).read();
  if (image.isNull()) error = NotReadable(reader);
  return image;
}

std::string_view PixelBytes(QFile& file, uint64_t offset) {
  const auto size = static_cast<uint64_t>(file.size());
  if (offset >= size) return {};
  const uchar* mapped = file.map(static_cast<qint64>(offset), static_cast<qint64>(size - offset));
  if (mapped == nullptr) return {};
  return {reinterpret_cast<const char*>(mapped), static_cast<size_t>(size - offset)};
}

// Qt's reader accepts a BMP whose pixel data stops early and leaves the
// missing pixels unset. The declared sizes and the image header tell for
// stored rows; run-length pixels are walked to their end.
std::string TruncationReason(QFile& file, const std::optional<BmpLayout>& bmp) {
  if (!bmp) return {};
  const auto size = static_cast<uint64_t>(file.size());
  if (const uint64_t needed = BmpBytesNeeded(*bmp); needed > size) {
    return "the file is cut short (" + std::to_string(size) + " of " + std::to_string(needed) +
           " bytes)";
  }
  if (IsRunLength(*bmp) && !RunLengthPixelsComplete(*bmp, PixelBytes(file, bmp->pixelOffset))) {
    return "the file is cut short (its pixels stop before the end of the bitmap)";
  }
  return {};
}

QImage ReadChecked(QFile& file, std::string& error) {
  const QByteArray head = file.peek(kBmpHeadBytes);
  const std::optional<BmpLayout> bmp = ReadBmpLayout(std::string_view(head.data(), head.size()));
  QImageReader probe(&file);
  if (bmp) ReadAsBmp(probe);
  error = TooLargeReason(probe.size());
  if (!error.empty()) return {};
  QImage image = Read(file, bmp, error);
  if (image.isNull()) return {};
  error = TruncationReason(file, bmp);
  return error.empty() ? image : QImage();
}

// An 8-bit map as 32-bit pixels in memory of large pages (see
// large_page_image.h): Qt's own conversion writes them into fresh small pages,
// whose faults cost several times the conversion. Each index takes the
// colour Qt's conversion gives it, read off Qt's conversion of the 256
// indices, short and empty colour tables included.
QImage Indexed8ToRgb32(const QImage& image) {
  QImage indices(256, 1, QImage::Format_Indexed8);
  indices.setColorTable(image.colorTable());
  for (int i = 0; i < 256; ++i) indices.scanLine(0)[i] = static_cast<uchar>(i);
  const QImage colours = indices.convertToFormat(QImage::Format_RGB32);
  const auto* table = reinterpret_cast<const QRgb*>(colours.constScanLine(0));

  // The sizes are read once: QImage's accessors are calls into Qt that the
  // compiler cannot lift out of the loops, one per pixel otherwise.
  const int width = image.width();
  const int height = image.height();
  QImage pixels = LargePageImage(width, height);
  for (int y = 0; y < height; ++y) {
    const uchar* in = image.constScanLine(y);
    auto* out = reinterpret_cast<QRgb*>(pixels.scanLine(y));
    for (int x = 0; x < width; ++x) out[x] = table[in[x]];
  }
  return pixels;
}

QImage ToRgb32(const QImage& image) {
  if (image.format() == QImage::Format_Indexed8 && !image.isNull()) return Indexed8ToRgb32(image);
  return image.convertToFormat(QImage::Format_RGB32);
}

// The picture as the file holds it, or a null image and the reason.
QImage ReadOpened(ReadableFile opened, std::string& error) {
  if (!opened.error.empty()) {
    error = opened.error;
    return {};
  }
  QFile file;
  if (!file.open(opened.fd.Get(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    error = file.errorString().toStdString();
    return {};
  }
  opened.fd.Release();
  // The content decides the format, so a map saved in another image format
  // under the expected name still loads.
  QImage image = ReadChecked(file, error);
  if (!image.isNull()) error.clear();
  return image;
}

}  // namespace

std::shared_ptr<const Bitmap> LoadBitmapFile(const std::string& path, std::string& error) {
  return LoadOpenedBitmap(OpenReadableFile(path, FileKinds::kRegularOnly), error);
}

std::shared_ptr<const Bitmap> LoadOpenedBitmap(ReadableFile opened, std::string& error) {
  const QImage image = ReadOpened(std::move(opened), error);
  if (image.isNull()) return nullptr;
  return std::make_shared<QtBitmap>(ToRgb32(image));
}

std::optional<BitmapSize> CheckOpenedBitmap(ReadableFile opened, std::string& error) {
  const QImage image = ReadOpened(std::move(opened), error);
  if (image.isNull()) return std::nullopt;
  return BitmapSize{image.width(), image.height()};
}

}  // namespace vhr
