// Everything one redraw reads and writes: the replay, the view state, the
// controls that steer it and the two drawing surfaces.
#pragma once

#include <string>

#include "data/reference_tables.h"
#include "data/replay_store.h"
#include "data/view_state.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "render/track_index.h"

namespace vhr {

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  virtual void ShowMessage(const std::string& text) = 0;
};

struct DrawContext {
  const ReplayStore& store;
  const MapTableType& maps;
  ViewState& view;
  TrackIndex& index;  // per-load index over store.EventList

  ImageControl& Image1;  // the replay view: current size and 1600 x 1200 surface
  Canvas& Image2;        // the 1600 x 1600 map cache, never shown

  const TrackBar& TrackBar1;      // window start
  const CheckBox& CheckBox1;      // Lines / Points
  const CheckBox& CheckBox2;      // Show All
  const CheckBox& CheckBox3;      // Lock on Player
  const CheckBox& CheckBoxNames;  // Names
  const CheckBox& CheckBoxMap;    // Map
  const EditBox& Edit3;           // map offset x
  const EditBox& Edit4;           // map offset y
  const EditBox& Edit5;           // map scale x
  const EditBox& Edit6;           // map scale y
  const EditBox& Edit7;           // player id to lock on
  Label& Label4;                  // "To (secs):"
  Label& Label5;                  // "From (secs):"
  Label& Label16;                 // "Players:"
  Label& LabelZoom;               // "Zoom:"
  const ListBox& ListBox1;        // the event log
  MessageSink& messages;
};

// The clear step: the whole image black, pen and brush black.
void ButtonClearClick(ImageControl& image);

// Refreshes the map cache in Image2 for the current zoom and scale.
void RescaleMap(DrawContext& ctx);

// The draw command: repaints Image1 for the current view. Conversion
// errors of the boxes (EConvertError) leave it at the failing step.
void ButtonDrawClick(DrawContext& ctx);

}  // namespace vhr
