// The main window's design, written once: every control's place, caption
// or default text, checked state and slider settings, the window's own
// size and place, and the two drawing surfaces. The in-memory controls, the
// Qt window and the tests all read it from here.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace vhr::design {

enum class Kind { kGroupBox, kListBox, kEdit, kLabel, kCheckBox, kTrackBar, kSpeedButton };

enum class Glyph { kNone, kArrowDown, kArrowUp };

// In the parent's client area. A zero width or height is the one the
// control's alignment or its text gives it.
struct Bounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// The platform's sliders move by 1 for an arrow key and by 2 for Page Up
// or Page Down unless the design says otherwise.
struct Slider {
  int min = 0;
  int max = 0;
  int position = 0;
  int lineSize = 1;
  int pageSize = 2;
  int frequency = 1;  // tick spacing
};

struct Control {
  std::string_view name = {};    // the object name
  Kind kind = Kind::kLabel;      // the most common kind
  std::string_view parent = {};  // the group box it sits in; empty for the window's client area
  Bounds bounds = {};
  std::string_view text = {};  // caption or default text
  bool checked = false;
  Slider slider = {};
  int tab = -1;  // place in its parent's tab order; -1 for no tab stop
  Glyph glyph = Glyph::kNone;
};

// ---- the window ---------------------------------------------------------------

inline constexpr std::string_view kCaption = "VH Replay";
// On the screen, frame included.
inline constexpr Bounds kOuterBounds{274, 204, 939, 716};

// The replay view's surface and the map cache's. Image1 keeps its surface
// at this size whatever size the control takes.
inline constexpr int kImage1Width = 1600;
inline constexpr int kImage1Height = 1200;
inline constexpr int kImage2Size = 1600;
// Where the form stores Image1 before it is aligned to the client area.
inline constexpr Bounds kImage1Stored{288, 8, kImage1Width, kImage1Height};

// Labels size themselves to their text, at this height.
inline constexpr int kLabelHeight = 13;

// ---- the controls -------------------------------------------------------------

using enum Kind;

// Along the bottom, the full width of the client area.
inline constexpr Control kTrackBar1{.name = "TrackBar1",
                                    .kind = kTrackBar,
                                    .bounds = {0, 0, 0, 45},
                                    .slider = {.max = 3000, .frequency = 60},
                                    .tab = 0};
// The side panel, on the left from the top down to TrackBar1.
inline constexpr Control kGroupBox1{
    .name = "GroupBox1", .kind = kGroupBox, .bounds = {0, 0, 273, 0}, .tab = 1};

inline constexpr Control kGroupBox3{.name = "GroupBox3",
                                    .kind = kGroupBox,
                                    .parent = "GroupBox1",
                                    .bounds = {2, 15, 269, 114},
                                    .text = "Replay Log / Events",
                                    .tab = 8};
inline constexpr Control kListBox1{.name = "ListBox1",
                                   .kind = kListBox,
                                   .parent = "GroupBox3",
                                   .bounds = {2, 15, 265, 97},
                                   .tab = 0};
inline constexpr Control kGroupBox2{.name = "GroupBox2",
                                    .kind = kGroupBox,
                                    .parent = "GroupBox1",
                                    .bounds = {2, 129, 269, 97},
                                    .text = "Map Adjust",
                                    .tab = 7};
inline constexpr Control kEdit3{.name = "Edit3",
                                .kind = kEdit,
                                .parent = "GroupBox2",
                                .bounds = {8, 20, 121, 21},
                                .text = "-240",
                                .tab = 0};
inline constexpr Control kEdit5{.name = "Edit5",
                                .kind = kEdit,
                                .parent = "GroupBox2",
                                .bounds = {136, 20, 121, 21},
                                .text = "80",
                                .tab = 1};
inline constexpr Control kEdit4{.name = "Edit4",
                                .kind = kEdit,
                                .parent = "GroupBox2",
                                .bounds = {8, 52, 121, 21},
                                .text = "-190.0",
                                .tab = 2};
inline constexpr Control kEdit6{.name = "Edit6",
                                .kind = kEdit,
                                .parent = "GroupBox2",
                                .bounds = {136, 52, 121, 21},
                                .text = "80",
                                .tab = 3};
inline constexpr Control kLabel12{.name = "Label12",
                                  .parent = "GroupBox2",
                                  .bounds = {8, 76, 0, kLabelHeight},
                                  .text = "Map Offset x,y"};
inline constexpr Control kLabel14{.name = "Label14",
                                  .parent = "GroupBox2",
                                  .bounds = {136, 76, 0, kLabelHeight},
                                  .text = "Map Scale x,y"};
inline constexpr Control kLabel13{.name = "Label13",
                                  .parent = "GroupBox1",
                                  .bounds = {8, 240, 0, kLabelHeight},
                                  .text = "Assign Player Name"};
inline constexpr Control kEdit1{.name = "Edit1",
                                .kind = kEdit,
                                .parent = "GroupBox1",
                                .bounds = {8, 256, 41, 21},
                                .text = "0",
                                .tab = 4};
inline constexpr Control kEdit2{.name = "Edit2",
                                .kind = kEdit,
                                .parent = "GroupBox1",
                                .bounds = {56, 256, 121, 21},
                                .text = "Player0",
                                .tab = 5};
inline constexpr Control kLabel2{
    .name = "Label2", .parent = "GroupBox1", .bounds = {8, 280, 0, kLabelHeight}, .text = "PID"};
inline constexpr Control kLabel11{
    .name = "Label11", .parent = "GroupBox1", .bounds = {56, 280, 0, kLabelHeight}, .text = "Name"};
inline constexpr Control kEdit7{.name = "Edit7",
                                .kind = kEdit,
                                .parent = "GroupBox1",
                                .bounds = {8, 296, 41, 21},
                                .text = "0",
                                .tab = 10};
inline constexpr Control kCheckBox3{.name = "CheckBox3",
                                    .kind = kCheckBox,
                                    .parent = "GroupBox1",
                                    .bounds = {56, 296, 97, 17},
                                    .text = "Lock on Player",
                                    .tab = 9};
inline constexpr Control kCheckBoxNames{.name = "CheckBoxNames",
                                        .kind = kCheckBox,
                                        .parent = "GroupBox1",
                                        .bounds = {16, 448, 97, 17},
                                        .text = "Names",
                                        .checked = true,
                                        .tab = 3};
inline constexpr Control kCheckBox1{.name = "CheckBox1",
                                    .kind = kCheckBox,
                                    .parent = "GroupBox1",
                                    .bounds = {136, 448, 97, 17},
                                    .text = "Lines / Points",
                                    .checked = true,
                                    .tab = 1};
inline constexpr Control kCheckBoxMap{.name = "CheckBoxMap",
                                      .kind = kCheckBox,
                                      .parent = "GroupBox1",
                                      .bounds = {16, 472, 97, 17},
                                      .text = "Map",
                                      .checked = true,
                                      .tab = 6};
inline constexpr Control kCheckBox2{.name = "CheckBox2",
                                    .kind = kCheckBox,
                                    .parent = "GroupBox1",
                                    .bounds = {136, 472, 97, 17},
                                    .text = "Show All",
                                    .tab = 2};
inline constexpr Control kLabel8{.name = "Label8",
                                 .parent = "GroupBox1",
                                 .bounds = {8, 504, 0, kLabelHeight},
                                 .text = "Display (secs) :"};
// The window's constructor writes TrackBar2's position here.
inline constexpr Control kLabel3{
    .name = "Label3", .parent = "GroupBox1", .bounds = {86, 504, 0, kLabelHeight}, .text = "0"};
inline constexpr Control kLabel9{.name = "Label9",
                                 .parent = "GroupBox1",
                                 .bounds = {104, 504, 0, kLabelHeight},
                                 .text = "Total (secs):"};
inline constexpr Control kLabel10{
    .name = "Label10", .parent = "GroupBox1", .bounds = {168, 504, 0, kLabelHeight}, .text = "0"};
inline constexpr Control kTrackBar2{
    .name = "TrackBar2",
    .kind = kTrackBar,
    .parent = "GroupBox1",
    .bounds = {8, 520, 257, 33},
    .slider = {.max = 60, .position = 10, .lineSize = 2, .frequency = 3},
    .tab = 0};
inline constexpr Control kLabel6{.name = "Label6",
                                 .parent = "GroupBox1",
                                 .bounds = {13, 560, 0, kLabelHeight},
                                 .text = "From (secs):"};
inline constexpr Control kLabel5{
    .name = "Label5", .parent = "GroupBox1", .bounds = {75, 560, 0, kLabelHeight}, .text = "0"};
inline constexpr Control kLabel7{.name = "Label7",
                                 .parent = "GroupBox1",
                                 .bounds = {25, 576, 0, kLabelHeight},
                                 .text = "To (secs):"};
inline constexpr Control kLabel4{
    .name = "Label4", .parent = "GroupBox1", .bounds = {75, 576, 0, kLabelHeight}, .text = "0"};
inline constexpr Control kSpeedButtonZoomIn{.name = "SpeedButtonZoomIn",
                                            .kind = kSpeedButton,
                                            .parent = "GroupBox1",
                                            .bounds = {208, 563, 23, 22},
                                            .glyph = Glyph::kArrowDown};
inline constexpr Control kSpeedButtonZoomOut{.name = "SpeedButtonZoomOut",
                                             .kind = kSpeedButton,
                                             .parent = "GroupBox1",
                                             .bounds = {232, 563, 23, 22},
                                             .glyph = Glyph::kArrowUp};
inline constexpr Control kLabel1{.name = "Label1",
                                 .parent = "GroupBox1",
                                 .bounds = {208, 584, 0, kLabelHeight},
                                 .text = "Zoom:"};
inline constexpr Control kLabelZoom{.name = "LabelZoom",
                                    .parent = "GroupBox1",
                                    .bounds = {208, 600, 0, kLabelHeight},
                                    .text = "1.0"};
inline constexpr Control kLabel15{.name = "Label15",
                                  .parent = "GroupBox1",
                                  .bounds = {16, 592, 0, kLabelHeight},
                                  .text = "Players:"};
inline constexpr Control kLabel16{
    .name = "Label16", .parent = "GroupBox1", .bounds = {64, 592, 0, kLabelHeight}, .text = "0"};

// Everything inside GroupBox1, each group box before what it holds.
inline constexpr std::array kSidePanel = {kGroupBox3,
                                          kListBox1,
                                          kGroupBox2,
                                          kEdit3,
                                          kEdit5,
                                          kEdit4,
                                          kEdit6,
                                          kLabel12,
                                          kLabel14,
                                          kLabel13,
                                          kEdit1,
                                          kEdit2,
                                          kLabel2,
                                          kLabel11,
                                          kEdit7,
                                          kCheckBox3,
                                          kCheckBoxNames,
                                          kCheckBox1,
                                          kCheckBoxMap,
                                          kCheckBox2,
                                          kLabel8,
                                          kLabel3,
                                          kLabel9,
                                          kLabel10,
                                          kTrackBar2,
                                          kLabel6,
                                          kLabel5,
                                          kLabel7,
                                          kLabel4,
                                          kSpeedButtonZoomIn,
                                          kSpeedButtonZoomOut,
                                          kLabel1,
                                          kLabelZoom,
                                          kLabel15,
                                          kLabel16};

// The window's controls: the time slider, the side panel and its contents.
std::vector<Control> AllControls();

// The names of the tab stops in the order Tab walks them: the client
// area's controls by their tab places, a group box's stops in place of the
// group box.
std::vector<std::string_view> TabChain();

}  // namespace vhr::design
