#include "shell/qt/window_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace vhr {
namespace {

constexpr int kFontPixels = 11;

}  // namespace

QFont WindowFont() {
  QFont font = QFontDatabase::families().contains(QStringLiteral("Tahoma"))
                   ? QFont(QStringLiteral("Tahoma"))
                   : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setPixelSize(kFontPixels);
  font.setBold(false);
  font.setItalic(false);
  return font;
}

}  // namespace vhr
