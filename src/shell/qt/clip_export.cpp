#include "shell/qt/clip_export.h"

#include <exception>

#include "platform/qt/shown_picture.h"
#include "shell/logic/frame_sharing.h"
#include "shell/logic/window_design.h"
#include "shell/qt/window_dialogs.h"
#include "video/background_writer.h"
#include "video/clip_file.h"

namespace vhr {
namespace {

// The dialog counts in thousandths, so that any number of frames fits.
constexpr int kExportProgressSteps = 1000;

std::unique_ptr<video::FrameWriter> OpenClip(const std::string& path, QSize size) {
  const std::optional<video::ClipFormat> format = video::ClipFormatOf(path);
  if (!format) {
    throw video::WriteError(path, "the name does not end in " + video::ClipExtensions());
  }
  const video::ClipSettings settings{*format, size.width(), size.height(), kClipFps,
                                     WindowBackground().rgb()};
  return std::make_unique<video::BackgroundWriter>(
      std::make_unique<video::ClipFile>(path, settings));
}

}  // namespace

ClipExport::ClipExport(QWidget& window, const FormControls& controls, const FormState& state,
                       const std::string& exeDir, const Request& request, Ended ended)
    : QObject(&window),
      image1_(design::kImage1Width, design::kImage1Height),
      image2_(design::kImage2Size, design::kImage2Size),
      copy_(controls, state, exeDir, image1_, image2_),
      run_(ClipRun(controls.TrackBar1.Position(), request.until, request.speed)),
      size_(controls.Image1.Width(), controls.Image1.Height()),
      path_(request.path),
      writer_(OpenClip(request.path, size_)),
      ended_(std::move(ended)) {
  ShowProgress(window);
  nextFrame_.setSingleShot(true);
  nextFrame_.setInterval(0);
  connect(&nextFrame_, &QTimer::timeout, this, [this] { DrawNext(); });
  ScheduleNext();
}

// Without End (the window closing), the writer goes unfinished: no file.
ClipExport::~ClipExport() {
  if (progress_) progress_->deleteLater();
}

void ClipExport::ShowProgress(QWidget& window) {
  progress_ = new QProgressDialog(QStringLiteral("Exporting the clip..."), QStringLiteral("Cancel"),
                                  0, kExportProgressSteps, &window);
  progress_->setObjectName(QStringLiteral("ExportProgress"));
  progress_->setWindowTitle(MessageBoxTitle());
  // The window is not to change the replay under the export, but it still
  // repaints, moves and resizes.
  progress_->setWindowModality(Qt::WindowModal);
  progress_->setAutoClose(false);
  progress_->setAutoReset(false);
  progress_->setMinimumDuration(0);
  connect(progress_, &QProgressDialog::canceled, this, [this] { Cancel(); });
  progress_->show();
}

// One frame per turn of the event loop, which handles the window's events
// in between.
void ClipExport::ScheduleNext() {
  nextFrame_.start();
}

void ClipExport::DrawNext() {
  if (!writer_) return;
  try {
    if (next_ == run_.Frames()) {
      writer_->Finish();
      End({});
      return;
    }
    copy_.Controls().TrackBar1.SetPosition(run_.Position(next_));
    const QImage shown = ShownPicture(image1_.Image(), size_);
    writer_->Write(PixelsOf(shown));
  } catch (const video::WriteError& e) {
    End(ExportFailure(e.Path(), e.Reason()));
    return;
  } catch (const std::exception& e) {
    End(e.what());
    return;
  }
  ++next_;
  if (progress_) {
    progress_->setLabelText(
        QStringLiteral("Exporting the clip: frame %1 of %2").arg(next_).arg(run_.Frames()));
    progress_->setValue(static_cast<int>(next_ * kExportProgressSteps / run_.Frames()));
  }
  ScheduleNext();
}

void ClipExport::Cancel() {
  if (writer_) End({});
}

// Dropping an unfinished writer removes what it wrote. The export goes
// once the event loop is back, since End may run inside its own handlers.
void ClipExport::End(const std::string& failure) {
  writer_.reset();
  if (progress_) progress_->hide();
  deleteLater();
  if (ended_) ended_(failure);
}

}  // namespace vhr
