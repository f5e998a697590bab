/*
 * Answers the form's platform requests on Qt. Dialogs go through the replaceable WindowDialogs,
 * and colours convert between 0x00BBGGRR integers and QColor. Disabling the form begins the load
 * pump, and enabling it ends the pump.
 */
#include "shell/qt/window_services.h"

#include <QFile>
#include <QFileInfo>

#include "platform/qt/qt_bitmap.h"
#include "shell/qt/qt_text.h"

namespace vhr {

QColor ToQColor(Color colour) {
  // For example, 0x00336699 gives red 0x99, green 0x66 and blue 0x33.
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

Color FromQColor(const QColor& colour) {
  // toRgb gives RGB parts for a colour held in another spec. Alpha is dropped.
  const QColor rgb = colour.toRgb();
  return static_cast<Color>(rgb.red()) | static_cast<Color>(rgb.green()) << 8 |
         static_cast<Color>(rgb.blue()) << 16;
}

bool WindowServices::ExecuteOpenDialog(std::string& fileName) {
  const std::optional<QString> chosen = dialogs_.OpenLogFile(&window_, logFolder_);
  if (!chosen) return false;
  // The next open dialog starts in this file's folder.
  RememberLogFolder(*chosen);
  // Paths travel as the bytes the file system holds.
  fileName = QFile::encodeName(*chosen).toStdString();
  return true;
}

bool WindowServices::ExecuteColorDialog(Color& colour) {
  const std::optional<QColor> chosen = dialogs_.PickColour(&window_, ToQColor(colour));
  if (!chosen) return false;
  colour = FromQColor(*chosen);
  return true;
}

void WindowServices::ShowMessage(const std::string& text) {
  dialogs_.Inform(&window_, MessageToQString(text));
}

void WindowServices::RememberLogFolder(const QString& logPath) {
  // For example, "/logs/a.log" gives "/logs".
  logFolder_ = QFileInfo(logPath).absolutePath();
}

void WindowServices::SetFormEnabled(bool enabled) {
  if (enabled) {
    pump_.End();
  } else {
    pump_.Begin();
  }
  // The pump changes state before the window does, in both directions.
  window_.setEnabled(enabled);
}

std::shared_ptr<const Bitmap> WindowServices::LoadBitmap(const std::string& path,
                                                         std::string& error) {
  return LoadBitmapFile(path, error);
}

}  // namespace vhr
