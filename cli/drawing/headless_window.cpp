/*
 * Runs the viewer's form logic without a screen: dialogs always come back unconfirmed, messages
 * become error lines, and bitmaps load with foreign output muted. The window makes a GUI
 * application exist before it builds its two raster canvases, its controls, its program state and
 * the form over them.
 */
#include "cli/drawing/headless_window.h"

#include <QGuiApplication>

#include "cli/foreign_output_muted.h"
#include "cli/messages.h"
#include "platform/qt/qt_bitmap.h"
#include "platform/qt/shown_picture.h"

namespace vhr::cli {
namespace {

// Text drawing needs a GUI application; the offscreen platform needs no
// display. It lives until the process ends, as the viewer's does.
void EnsureGuiApplication() {
  // An application started earlier is reused.
  if (QCoreApplication::instance() != nullptr) return;
  // A platform already chosen through the environment is left as it is.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Static, since Qt requires argc and argv to stay valid for as long as the application lives,
  // and the application is never deleted.
  static int argc = 1;
  static char name[] = "vhreplay-cli";
  static char* argv[] = {name, nullptr};
  static auto* application = new QGuiApplication(argc, argv);
  (void)application;
}

}  // namespace

// Returning false reads to the form as a cancelled dialog.
bool HeadlessServices::ExecuteOpenDialog(std::string& /*fileName*/) {
  return false;
}

bool HeadlessServices::ExecuteColorDialog(Color& /*colour*/) {
  return false;
}

void HeadlessServices::ShowMessage(const std::string& text) {
  ReportError(err_, text);
}

void HeadlessServices::SetFormEnabled(bool /*enabled*/) {}

std::shared_ptr<const Bitmap> HeadlessServices::LoadBitmap(const std::string& path,
                                                           std::string& error) {
  const ForeignOutputMuted muted;
  return LoadBitmapFile(path, error);
}

HeadlessWindow::GuiApplicationStarted::GuiApplicationStarted() {
  EnsureGuiApplication();
}

// Members are built in declaration order, so started_ runs before either canvas is made.
HeadlessWindow::HeadlessWindow(std::ostream& err, const std::string& mapDir)
    : image1_(kImage1Width, kImage1Height),
      image2_(kImage2Size, kImage2Size),
      services_(err),
      form_(controls_.Controls(), services_, state_, mapDir) {}

void HeadlessWindow::SetView(QSize view) {
  controls_.Image1.Resize(view.width(), view.height());
  // The form then lays itself out again for the new control size, as a real window resize would
  // make it.
  form_.FormResize();
}

QImage HeadlessWindow::Shown() const {
  // Cut to the control's current size, which SetView can make smaller or larger than the canvas.
  return ShownPicture(image1_.Image(), QSize(controls_.Image1.Width(), controls_.Image1.Height()));
}

}  // namespace vhr::cli
