// The main window's controls as plain in-memory objects, with the window's
// design defaults, for the command-line tool and the tests.
#pragma once

#include "platform/canvas.h"
#include "platform/controls.h"
#include "shell/logic/form_controls.h"

namespace vhr {

constexpr int kImage1Width = 1600;
constexpr int kImage1Height = 1200;
constexpr int kImage2Size = 1600;

class MemoryFormControls {
 public:
  // image1 is the replay view's 1600 x 1200 surface, image2 the 1600 x 1600
  // map cache; the image control starts at the surface's size.
  MemoryFormControls(Canvas& image1, Canvas& image2);
  MemoryFormControls(const MemoryFormControls&) = delete;
  MemoryFormControls& operator=(const MemoryFormControls&) = delete;

  FormControls& Controls() { return controls_; }

  TrackBar TrackBar1{0, 3000, 0, 60};
  TrackBar TrackBar2{0, 60, 10, 3};
  MemoryListBox ListBox1;
  MemoryEditBox Edit1{"0"};
  MemoryEditBox Edit2{"Player0"};
  MemoryEditBox Edit3{"-240"};
  MemoryEditBox Edit4{"-190.0"};
  MemoryEditBox Edit5{"80"};
  MemoryEditBox Edit6{"80"};
  MemoryEditBox Edit7{"0"};
  MemoryCheckBox CheckBox1{true};
  MemoryCheckBox CheckBox2{false};
  MemoryCheckBox CheckBox3{false};
  MemoryCheckBox CheckBoxNames{true};
  MemoryCheckBox CheckBoxMap{true};
  MemoryLabel Label3{"0"};
  MemoryLabel Label4{"0"};
  MemoryLabel Label5{"0"};
  MemoryLabel Label10{"0"};
  MemoryLabel Label16{"0"};
  MemoryLabel LabelZoom{"1.0"};
  MemoryImageControl Image1;

 private:
  FormControls controls_;
};

}  // namespace vhr
