#include "platform/qt/qt_bitmap.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>
#include <limits>

namespace vhr {
namespace {

std::string Reason(const std::string& path, const QString& why) {
  return "Cannot load bitmap \"" + path + "\": " + why.toStdString();
}

// Why the file cannot be read at all, or an empty string when it can.
QString UnreadableReason(const QString& file) {
  const QFileInfo info(file);
  if (!info.exists()) return QStringLiteral("No such file or directory");
  if (info.isDir()) return QStringLiteral("Is a directory");
  QFile probe(file);
  if (!probe.open(QIODevice::ReadOnly)) return probe.errorString();
  return {};
}

constexpr qsizetype kFileHeaderSize = 14;
constexpr qsizetype kInfoHeaderSize = 40;  // the smallest header with a compression field
constexpr quint32 kCoreHeaderSize = 12;    // the old OS/2 header: no compression
// Compressions whose pixel rows are stored whole, one after another.
constexpr quint32 kUncompressed = 0, kBitFields = 3, kAlphaBitFields = 6;

quint32 U32At(const QByteArray& bytes, qsizetype at) {
  return qFromLittleEndian<quint32>(bytes.constData() + at);
}
qint64 I32At(const QByteArray& bytes, qsizetype at) {
  return qFromLittleEndian<qint32>(bytes.constData() + at);
}
quint16 U16At(const QByteArray& bytes, qsizetype at) {
  return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// Where the pixels end, from the headers: the offset of the pixels plus every
// row (rows padded to 4 bytes), or plus the stored image size for compressed
// pixels; 0 when the headers do not say.
quint64 PixelsEnd(const QByteArray& head) {
  if (head.size() < kFileHeaderSize + 4) return 0;
  const quint64 offset = U32At(head, 10);
  const quint32 infoSize = U32At(head, kFileHeaderSize);
  qint64 width = 0, height = 0;
  quint32 bits = 0, compression = kUncompressed, imageSize = 0;
  if (infoSize == kCoreHeaderSize && head.size() >= kFileHeaderSize + 12) {
    width = U16At(head, 18);
    height = U16At(head, 20);
    bits = U16At(head, 24);
  } else if (infoSize >= kInfoHeaderSize && head.size() >= kFileHeaderSize + kInfoHeaderSize) {
    width = I32At(head, 18);
    height = I32At(head, 22);
    bits = U16At(head, 28);
    compression = U32At(head, 30);
    imageSize = U32At(head, 34);
  } else {
    return 0;
  }
  if (compression != kUncompressed && compression != kBitFields && compression != kAlphaBitFields) {
    return imageSize == 0 ? 0 : offset + imageSize;
  }
  // Width below 2^32 and bits below 2^16, so a row's size fits; a header
  // whose rows together exceed 64 bits asks for more than any file holds.
  const quint64 rowBytes = (static_cast<quint64>(qAbs(width)) * bits + 31) / 32 * 4;
  const auto rows = static_cast<quint64>(qAbs(height));
  constexpr quint64 kNoFileIsThatLong = std::numeric_limits<quint64>::max();
  if (rows != 0 && rowBytes > (kNoFileIsThatLong - offset) / rows) return kNoFileIsThatLong;
  return offset + rowBytes * rows;
}

// Qt's reader accepts a BMP whose pixel data stops early and leaves the
// missing rows uninitialised. The size the file header declares tells, and
// so do the image headers, which matters for writers that leave the declared
// size 0.
QString TruncationReason(const QString& file) {
  QFile bmp(file);
  if (!bmp.open(QIODevice::ReadOnly)) return {};
  const QByteArray head = bmp.read(kFileHeaderSize + kInfoHeaderSize);
  if (head.size() < 6 || !head.startsWith("BM")) return {};
  const quint64 needed = qMax<quint64>(U32At(head, 2), PixelsEnd(head));
  const auto size = static_cast<quint64>(bmp.size());
  if (needed <= size) return {};
  return QStringLiteral("the file is cut short (%1 of %2 bytes)").arg(size).arg(needed);
}

}  // namespace

std::shared_ptr<const Bitmap> LoadBitmapFile(const std::string& path, std::string& error) {
  const QString file = QString::fromStdString(path);
  if (const QString why = UnreadableReason(file); !why.isEmpty()) {
    error = Reason(path, why);
    return nullptr;
  }
  // The content decides the format, so a map saved in another image format
  // under the expected name still loads.
  QImageReader reader(file);
  reader.setDecideFormatFromContent(true);
  QImage image = reader.read();
  if (image.isNull()) {
    error = Reason(path, "not a readable bitmap (" + reader.errorString() + ")");
    return nullptr;
  }
  if (const QString why = TruncationReason(file); !why.isEmpty()) {
    error = Reason(path, why);
    return nullptr;
  }
  error.clear();
  return std::make_shared<QtBitmap>(image.convertToFormat(QImage::Format_RGB32));
}

}  // namespace vhr
