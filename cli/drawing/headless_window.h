// The viewer's window without a screen: its handlers on in-memory controls
// over Qt raster surfaces, its dialogs and message boxes answered for a run
// without a user.
#pragma once

#include <QImage>
#include <QSize>
#include <iosfwd>
#include <memory>
#include <string>

#include "platform/qt/qimage_canvas.h"
#include "shell/logic/form_services.h"
#include "shell/logic/memory_form.h"
#include "shell/logic/program_state.h"
#include "shell/logic/replay_form.h"

namespace vhr::cli {

// Messages become error lines of the tool, and no dialog is ever confirmed.
class HeadlessServices : public FormServices {
 public:
  explicit HeadlessServices(std::ostream& err) : err_(err) {}

  bool ExecuteOpenDialog(std::string& fileName) override;
  bool ExecuteColorDialog(Color& colour) override;
  void ShowMessage(const std::string& text) override;
  void SetFormEnabled(bool enabled) override;
  std::shared_ptr<const Bitmap> LoadBitmap(const std::string& path, std::string& error) override;

 private:
  std::ostream& err_;
};

class HeadlessWindow {
 public:
  // Starts the GUI application that drawing text needs, once per process.
  // mapDir ends in a separator.
  HeadlessWindow(std::ostream& err, const std::string& mapDir);

  // Gives the image control another size, as resizing the window does.
  void SetView(QSize view);
  // What the image control shows: the top-left of the drawing surface, and
  // the window's background beyond it.
  QImage Shown() const;

  ReplayForm& Form() { return form_; }
  MemoryFormControls& Controls() { return controls_; }
  const ReplayStore& Replay() const { return state_.replay; }
  const ViewState& View() const { return state_.view; }

 private:
  // First of all: a surface takes the resolution its text is drawn at from
  // the GUI application's screen when it is made.
  struct GuiApplicationStarted {
    GuiApplicationStarted();
  } started_;
  QImageCanvas image1_;
  QImageCanvas image2_;
  MemoryFormControls controls_{image1_, image2_};
  HeadlessServices services_;
  ProgramState state_;
  ReplayForm form_;
};

}  // namespace vhr::cli
