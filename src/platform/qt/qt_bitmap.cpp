#include "platform/qt/qt_bitmap.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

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

// Qt's reader accepts a BMP whose pixel data stops early and leaves the
// missing rows undefined; the size the file's header declares tells.
QString TruncationReason(const QString& file) {
  QFile bmp(file);
  if (!bmp.open(QIODevice::ReadOnly)) return {};
  const QByteArray head = bmp.read(6);
  if (head.size() < 6 || !head.startsWith("BM")) return {};
  const quint32 declared = qFromLittleEndian<quint32>(head.constData() + 2);
  if (declared <= bmp.size()) return {};
  return QStringLiteral("the file is cut short (%1 of %2 bytes)").arg(bmp.size()).arg(declared);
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
