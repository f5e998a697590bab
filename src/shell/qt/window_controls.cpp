/*
 * Gives WindowControls its fixed slider settings. It binds each control wrapper to its widget in
 * the side panel, plus the time slider and the replay image passed in. controls_ then gathers
 * every wrapper, both images included, into one set.
 */
#include "shell/qt/window_controls.h"

namespace vhr {
namespace {

// The sliders' design settings: range, position and tick spacing.
constexpr int kTimeMax = 3000;
// TrackBar1 runs from 0 to 3000, starts at 0 and has a tick every 60.
constexpr int kTimeTicks = 60;
// TrackBar2 runs from 0 to 60, starts at 10 and has a tick every 3.
constexpr int kSpanMax = 60;
constexpr int kSpanPosition = 10;
constexpr int kSpanTicks = 3;

}  // namespace

// Each side-panel wrapper dereferences the panel's pointer, so every one of those pointers must be
// set before this runs.
WindowControls::WindowControls(QSlider& trackBar1, const SidePanel& p, ReplayImage& image1)
    : TrackBar1(trackBar1, 0, kTimeMax, 0, kTimeTicks),
      TrackBar2(*p.TrackBar2, 0, kSpanMax, kSpanPosition, kSpanTicks),
      ListBox1(*p.ListBox1),
      Edit1(*p.Edit1),
      Edit2(*p.Edit2),
      Edit3(*p.Edit3),
      Edit4(*p.Edit4),
      Edit5(*p.Edit5),
      Edit6(*p.Edit6),
      Edit7(*p.Edit7),
      CheckBox1(*p.CheckBox1),
      CheckBox2(*p.CheckBox2),
      CheckBox3(*p.CheckBox3),
      CheckBoxNames(*p.CheckBoxNames),
      CheckBoxMap(*p.CheckBoxMap),
      Label3(*p.Label3),
      Label4(*p.Label4),
      Label5(*p.Label5),
      Label10(*p.Label10),
      Label16(*p.Label16),
      LabelZoom(*p.LabelZoom),
      Image1(image1),
      controls_{TrackBar1, TrackBar2,     ListBox1,    Edit1,  Edit2,     Edit3,
                Edit4,     Edit5,         Edit6,       Edit7,  CheckBox1, CheckBox2,
                CheckBox3, CheckBoxNames, CheckBoxMap, Label3, Label4,    Label5,
                Label10,   Label16,       LabelZoom,   Image1, Image2} {}

}  // namespace vhr
