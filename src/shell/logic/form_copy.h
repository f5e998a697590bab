// A second form over the window's replay that draws what the window would
// draw, on surfaces of its own: the window's settings, view and map cache
// are copied when it is made, and nothing it does reaches the window's
// controls or view. A clip's export steps its time slider while the user
// keeps the window.
#pragma once

#include <string>

#include "platform/canvas.h"
#include "shell/logic/form_controls.h"
#include "shell/logic/form_services.h"
#include "shell/logic/memory_form.h"
#include "shell/logic/program_state.h"
#include "shell/logic/replay_form.h"

namespace vhr {

// A form's services with no user: no dialog is confirmed and messages go
// nowhere, since the window has already shown what the copy would show.
class SilentServices final : public FormServices {
 public:
  bool ExecuteOpenDialog(std::string& /*fileName*/) override { return false; }
  bool ExecuteColorDialog(Color& /*colour*/) override { return false; }
  void ShowMessage(const std::string& /*text*/) override {}
  void SetFormEnabled(bool /*enabled*/) override {}
  std::shared_ptr<const Bitmap> LoadBitmap(const std::string& /*path*/,
                                           std::string& /*error*/) override {
    return nullptr;
  }
};

// Every setting of from that a redraw reads, written into to, which fires
// no events as long as no form is wired to it.
void CopySettings(const FormControls& from, FormControls& to);

class FormCopy {
 public:
  // image1 and image2 are of the window's surfaces' sizes; window is the
  // window's controls and state, which must outlive the copy and keep
  // their replay unchanged while it draws.
  FormCopy(const FormControls& window, const FormState& windowState, const std::string& exeDir,
           Canvas& image1, Canvas& image2);
  FormCopy(const FormCopy&) = delete;
  FormCopy& operator=(const FormCopy&) = delete;

  ReplayForm& Form() { return form_; }
  MemoryFormControls& Controls() { return controls_; }

 private:
  ViewState view_;
  SilentServices services_;
  MemoryFormControls controls_;
  ReplayForm form_;
};

}  // namespace vhr
