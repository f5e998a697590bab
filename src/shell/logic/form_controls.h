// The main window's controls, as the handlers see them. The Qt window
// provides them on widgets; the command-line tool and the tests on plain
// in-memory controls.
#pragma once

#include "platform/canvas.h"
#include "platform/controls.h"

namespace vhr {

struct FormControls {
  TrackBar& TrackBar1;      // time slider, bottom
  TrackBar& TrackBar2;      // window length, "Display (secs) :"
  ListBox& ListBox1;        // event log
  EditBox& Edit1;           // player id to name
  EditBox& Edit2;           // player name
  EditBox& Edit3;           // map offset x
  EditBox& Edit4;           // map offset y
  EditBox& Edit5;           // map scale x
  EditBox& Edit6;           // map scale y
  EditBox& Edit7;           // player id to lock on
  CheckBox& CheckBox1;      // Lines / Points
  CheckBox& CheckBox2;      // Show All
  CheckBox& CheckBox3;      // Lock on Player
  CheckBox& CheckBoxNames;  // Names
  CheckBox& CheckBoxMap;    // Map
  Label& Label3;            // beside "Display (secs) :"
  Label& Label4;            // beside "To (secs):"
  Label& Label5;            // beside "From (secs):"
  Label& Label10;           // beside "Total (secs):"
  Label& Label16;           // beside "Players:"
  Label& LabelZoom;         // below "Zoom:"
  ImageControl& Image1;     // replay view
  Canvas& Image2;           // map cache, never shown
};

}  // namespace vhr
