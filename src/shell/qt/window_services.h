// What the handlers need of the platform, on Qt: the window's dialogs and
// message boxes, enabling the window, the message pump, bitmap loading.
#pragma once

#include <QColor>
#include <QWidget>

#include "shell/logic/form_services.h"
#include "shell/qt/load_pump.h"
#include "shell/qt/window_dialogs.h"

namespace vhr {

QColor ToQColor(Color colour);  // from 0x00BBGGRR
Color FromQColor(const QColor& colour);

class WindowServices : public FormServices {
 public:
  WindowServices(QWidget& window, WindowDialogs& dialogs, LoadPump& pump)
      : window_(window), dialogs_(dialogs), pump_(pump) {}

  bool ExecuteOpenDialog(std::string& fileName) override;
  bool ExecuteColorDialog(Color& colour) override;
  void ShowMessage(const std::string& text) override;
  void SetFormEnabled(bool enabled) override;
  LoadRequest ProcessMessages(const LoadProgress& progress) override {
    return pump_.Pump(progress);
  }
  bool PacedMessages() const override { return pump_.Paced(); }
  std::shared_ptr<const Bitmap> LoadBitmap(const std::string& path, std::string& error) override;

  // The open dialog starts in the folder of the log opened last in this
  // run, chosen in the dialog or not; nothing is kept between runs.
  void RememberLogFolder(const QString& logPath);

 private:
  QWidget& window_;
  WindowDialogs& dialogs_;
  LoadPump& pump_;
  QString logFolder_;
};

}  // namespace vhr
