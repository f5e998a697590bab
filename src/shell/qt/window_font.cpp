#include "shell/qt/window_font.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

namespace vhr {
namespace {

constexpr int kFontPixels = 11;
const QString kTahoma = QStringLiteral("Tahoma");

// Debian's fonts-wine ships a font with Tahoma's name and metrics in a
// folder fontconfig does not index.
const QStringList kTahomaFiles = {QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"),
                                  QStringLiteral("/usr/share/wine/fonts/tahomabd.ttf")};

bool HasTahoma() {
  return QFontDatabase::families().contains(kTahoma);
}

// Adds the files once per run; true when Tahoma is then known.
bool LoadTahomaFiles() {
  static const bool loaded = [] {
    for (const QString& file : kTahomaFiles) {
      if (QFile::exists(file)) QFontDatabase::addApplicationFont(file);
    }
    return HasTahoma();
  }();
  return loaded;
}

}  // namespace

QFont WindowFont() {
  QFont font = HasTahoma() || LoadTahomaFiles()
                   ? QFont(kTahoma)
                   : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setPixelSize(kFontPixels);
  font.setBold(false);
  font.setItalic(false);
  return font;
}

}  // namespace vhr
