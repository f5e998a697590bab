// The main window's controls as plain in-memory objects holding the
// window's design defaults, for the command-line tool and the tests.
#pragma once

#include <string>

#include "platform/canvas.h"
#include "platform/controls.h"
#include "shell/logic/form_control_set.h"
#include "shell/logic/form_controls.h"
#include "shell/logic/window_design.h"

namespace vhr {

using design::kImage1Height;
using design::kImage1Width;
using design::kImage2Size;

struct MemoryControlKinds {
  using TrackBar = vhr::TrackBar;
  using ListBox = MemoryListBox;
  using EditBox = MemoryEditBox;
  using CheckBox = MemoryCheckBox;
  using Label = MemoryLabel;
};

// Makes each in-memory control with its design default.
template <typename Kinds>
struct MemoryControlMaker {
  typename Kinds::TrackBar Slider(const design::Control& c) const {
    return
        typename Kinds::TrackBar(c.slider.min, c.slider.max, c.slider.position, c.slider.frequency);
  }
  typename Kinds::ListBox List(const design::Control& /*c*/) const {
    return typename Kinds::ListBox();
  }
  typename Kinds::EditBox Edit(const design::Control& c) const {
    return typename Kinds::EditBox(std::string(c.text));
  }
  typename Kinds::CheckBox Check(const design::Control& c) const {
    return typename Kinds::CheckBox(c.checked);
  }
  typename Kinds::Label Caption(const design::Control& c) const {
    return typename Kinds::Label(std::string(c.text));
  }
};

template <typename Kinds = MemoryControlKinds>
class BasicMemoryForm : public FormControlSet<Kinds> {
 public:
  // image1 is the replay view's 1600 x 1200 surface, image2 the 1600 x 1600
  // map cache; the image control starts at the surface's size.
  BasicMemoryForm(Canvas& image1, Canvas& image2)
      : FormControlSet<Kinds>(MemoryControlMaker<Kinds>()),
        Image1(image1, image1.Width(), image1.Height()),
        controls_(this->Bind(Image1, image2)) {}

  FormControls& Controls() { return controls_; }

  MemoryImageControl Image1;

 private:
  FormControls controls_;
};

using MemoryFormControls = BasicMemoryForm<>;

}  // namespace vhr
