/*
 * Adds the Save Frame and Export Clip actions to a menu and carries them out. Each asks a
 * save-file dialog for a name, completes the extension from the chosen filter, and converts the
 * name to file-system bytes. It then writes through the video library and reports a WriteError in
 * an error dialog. Export Clip also asks for an end time bounded by the time slider. It keeps the
 * running ClipExport in a guarded pointer, so only one export runs at a time.
 */
#include "shell/qt/sharing_commands.h"

#include <QAction>
#include <QFile>
#include <QKeySequence>
#include <optional>

#include "platform/qt/shown_picture.h"
#include "shell/logic/frame_sharing.h"
#include "shell/qt/qt_text.h"
#include "video/clip_file.h"
#include "video/png_file.h"

namespace vhr {
namespace {

const QString kPngFilter = QStringLiteral("PNG images (*.png)");

// Each filter's extension is the one ClipFormatOf reads.
const QStringList kClipFilters = {QStringLiteral("MP4 video (*.mp4)"),
                                  QStringLiteral("WebM video (*.webm)"),
                                  QStringLiteral("GIF animation (*.gif)")};

std::string FileBytes(const QString& name) {
  return QFile::encodeName(name).toStdString();
}

// A name typed without the extension of the type chosen gets it.
QString WithExtension(const QString& name, const QString& filter) {
  // The extension is the text after '*' minus the closing bracket. For example, "PNG images
  // (*.png)" gives ".png)", then ".png". So "shot" becomes "shot.png", while "shot.PNG" is kept as
  // it is.
  const QString extension = filter.section(QStringLiteral("*"), 1).chopped(1);
  if (name.endsWith(extension, Qt::CaseInsensitive)) return name;
  return name + extension;
}

// A clip's name that already ends in any clip's extension keeps it, since
// that is the type the user typed.
QString ClipName(const QString& name, const QString& filter) {
  // For example, "run.gif" chosen under the MP4 filter stays "run.gif" and is written as a GIF.
  if (video::ClipFormatOf(FileBytes(name))) return name;
  return WithExtension(name, filter);
}

}  // namespace

SharingCommands::SharingCommands(Window window, QMenu& menu) : w_(std::move(window)) {
  menu.addSeparator();
  QAction* save = menu.addAction(QStringLiteral("Sa&ve Frame as PNG..."));
  save->setObjectName(QStringLiteral("SaveFrame1"));
  save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  QObject::connect(save, &QAction::triggered, &w_.window, [this] { SaveFrame(); });
  QAction* clip = menu.addAction(QStringLiteral("Export &Clip..."));
  clip->setObjectName(QStringLiteral("ExportClip1"));
  QObject::connect(clip, &QAction::triggered, &w_.window, [this] { ExportClip(); });
}

SharingCommands::~SharingCommands() {
  // export_ is a QPointer, so it reads null once the export has deleted itself, and deleting null
  // does nothing.
  delete export_;
}

void SharingCommands::SaveFrame() {
  QString filter;
  const std::optional<QString> chosen =
      w_.dialogs.SaveFile(&w_.window, QStringLiteral("Save Frame as PNG"), {kPngFilter}, filter);
  if (!chosen) return;
  // PNG is the only filter, so the extension always comes from kPngFilter, whatever the dialog
  // puts in filter.
  const std::string path = FileBytes(WithExtension(*chosen, kPngFilter));
  const QImage& surface = w_.image.Picture();
  // The frame is cut or padded to the control's current size, while the resolution is taken from
  // the full surface.
  const QImage shown = ShownPicture(surface, w_.image.size());
  try {
    video::WritePngFile(PixelsOf(shown), path,
                        video::PngResolution{surface.dotsPerMeterX(), surface.dotsPerMeterY()});
  } catch (const video::WriteError& e) {
    ReportFailure(SaveFrameFailure(e.Path(), e.Reason()));
  }
}

void SharingCommands::ExportClip() {
  // An export that is still alive makes a second request do nothing.
  if (export_) return;
  QString filter;
  const std::optional<QString> chosen =
      w_.dialogs.SaveFile(&w_.window, QStringLiteral("Export Clip"), kClipFilters, filter);
  if (!chosen) return;
  const TrackBar& slider = w_.controls.TrackBar1;
  // Both the limits and the starting value of the answer come from the time slider.
  const std::optional<int> until = w_.dialogs.AskNumber(
      &w_.window, QStringLiteral("Export Clip"), QStringLiteral("Export up to (secs):"),
      slider.Max(), slider.Position(), slider.Max());
  if (!until) return;
  // The speed is read once here, so later speed changes do not affect this clip.
  const ClipExport::Request request{FileBytes(ClipName(*chosen, filter)), *until, w_.speed()};
  try {
    // A failure that comes after the export has started arrives through the callback, where an
    // empty string means it finished cleanly. A failure while starting arrives as the WriteError
    // below, and export_ then stays null.
    export_ = new ClipExport(w_.window, w_.controls, w_.state, w_.exeDir, request,
                             [this](const std::string& failure) {
                               if (!failure.empty()) ReportFailure(failure);
                             });
  } catch (const video::WriteError& e) {
    ReportFailure(ExportFailure(e.Path(), e.Reason()));
  }
}

void SharingCommands::ReportFailure(const std::string& message) {
  w_.dialogs.ReportError(&w_.window, MessageToQString(message));
}

}  // namespace vhr
