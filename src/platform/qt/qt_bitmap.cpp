#include "platform/qt/qt_bitmap.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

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
  error.clear();
  return std::make_shared<QtBitmap>(image.convertToFormat(QImage::Format_RGB32));
}

}  // namespace vhr
