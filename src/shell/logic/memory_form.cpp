/*
 * Builds the in-memory form by collecting each control by reference into one FormControls. Image1
 * wraps the replay surface at that surface's own size, and image2 is passed through as the map
 * cache.
 */
#include "shell/logic/memory_form.h"

namespace vhr {

// Image1 is declared before controls_, so it is built before controls_ takes its reference to it.
MemoryFormControls::MemoryFormControls(Canvas& image1, Canvas& image2)
    : Image1(image1, image1.Width(), image1.Height()),
      controls_{
          .TrackBar1 = TrackBar1,
          .TrackBar2 = TrackBar2,
          .ListBox1 = ListBox1,
          .Edit1 = Edit1,
          .Edit2 = Edit2,
          .Edit3 = Edit3,
          .Edit4 = Edit4,
          .Edit5 = Edit5,
          .Edit6 = Edit6,
          .Edit7 = Edit7,
          .CheckBox1 = CheckBox1,
          .CheckBox2 = CheckBox2,
          .CheckBox3 = CheckBox3,
          .CheckBoxNames = CheckBoxNames,
          .CheckBoxMap = CheckBoxMap,
          .Label3 = Label3,
          .Label4 = Label4,
          .Label5 = Label5,
          .Label10 = Label10,
          .Label16 = Label16,
          .LabelZoom = LabelZoom,
          .Image1 = Image1,
          .Image2 = image2,
      } {}

}  // namespace vhr
