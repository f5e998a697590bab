// A clip of the replay being written: drawn a frame at a time from the
// event loop on a copy of the window's form, encoded on the writer's
// thread, with a progress dialog whose Cancel stops it. The window keeps
// its own view and stays responsive; a cancelled or failed export leaves
// no file.
#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QSize>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/qt/qimage_canvas.h"
#include "shell/logic/form_controls.h"
#include "shell/logic/form_copy.h"
#include "shell/logic/program_state.h"
#include "shell/logic/slider_run.h"
#include "video/frame_writer.h"

namespace vhr {

class ClipExport : public QObject {
 public:
  struct Request {
    std::string path;  // the file system's bytes
    int until = 0;     // the time slider's last position
    double speed = 1;  // the playback speed's factor
  };
  // Called once, when the export has ended: failure is empty when the
  // clip was written or cancelled, else the message to show. The export
  // deletes itself once the event loop is back.
  using Ended = std::function<void(const std::string& failure)>;

  // Starts at the window's time slider position, as a child of window.
  // Throws video::WriteError when the clip cannot be started.
  ClipExport(QWidget& window, const FormControls& controls, const FormState& state,
             const std::string& exeDir, const Request& request, Ended ended);
  ~ClipExport() override;
  ClipExport(const ClipExport&) = delete;
  ClipExport& operator=(const ClipExport&) = delete;

  int64_t Frames() const { return run_.Frames(); }
  // Stops it, the clip unwritten.
  void Cancel();

 private:
  void ShowProgress(QWidget& window);
  void ScheduleNext();
  void DrawNext();
  void End(const std::string& failure);

  QImageCanvas image1_;
  QImageCanvas image2_;
  FormCopy copy_;
  SliderRun run_;
  QSize size_;
  std::string path_;
  std::unique_ptr<video::FrameWriter> writer_;
  QPointer<QProgressDialog> progress_;
  QTimer nextFrame_;  // fires once per frame, from the event loop
  int64_t next_ = 0;
  Ended ended_;
};

}  // namespace vhr
