// A redraw's whole world on recording surfaces and in-memory controls, at
// the window's start-up state: origin (800, 600), zoom 0.03, the design
// calibration, Lines / Points, Names and Map ticked.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/reference_tables.h"
#include "data/replay_store.h"
#include "data/view_state.h"
#include "platform/controls.h"
#include "render/draw_command.h"
#include "render/draw_context.h"
#include "render/track_index.h"
#include "support/recording_canvas.h"

namespace vhr::test {

class RecordingMessages : public MessageSink {
 public:
  void ShowMessage(const std::string& text) override { shown.push_back(text); }
  std::vector<std::string> shown;
};

struct RenderRig {
  explicit RenderRig(std::unique_ptr<RecordingCanvas> image =
                         std::make_unique<RecordingCanvas>(1600, 1200, "Image1"))
      : surfaceOwner(std::move(image)), surface(*surfaceOwner) {}

  std::unique_ptr<RecordingCanvas> surfaceOwner;
  RecordingCanvas& surface;
  RecordingCanvas cache{1600, 1600, "Image2"};
  MemoryImageControl image1{surface, 1600, 1200};
  ReplayStore store;
  MapTableType maps = DefaultMapTable();
  ViewState view{.OriginX = 800, .OriginY = 600};
  TrackIndex index;
  TrackBar TrackBar1{0, 3000, 0};
  MemoryCheckBox CheckBox1{true};
  MemoryCheckBox CheckBox2{false};
  MemoryCheckBox CheckBox3{false};
  MemoryCheckBox CheckBoxNames{true};
  MemoryCheckBox CheckBoxMap{true};
  MemoryEditBox Edit3{"-240"};
  MemoryEditBox Edit4{"-190.0"};
  MemoryEditBox Edit5{"80"};
  MemoryEditBox Edit6{"80"};
  MemoryEditBox Edit7{"0"};
  MemoryLabel Label4{"To"};
  MemoryLabel Label5{"From"};
  MemoryLabel Label16{"Players"};
  MemoryLabel LabelZoom{"1.0"};
  MemoryListBox ListBox1;
  RecordingMessages messages;

  DrawContext Context() {
    return DrawContext{store,     maps,      view,      index,     image1,        cache,
                       TrackBar1, CheckBox1, CheckBox2, CheckBox3, CheckBoxNames, CheckBoxMap,
                       Edit3,     Edit4,     Edit5,     Edit6,     Edit7,         Label4,
                       Label5,    Label16,   LabelZoom, ListBox1,  messages};
  }

  void Draw(TrackWalk walk = TrackWalk::kIndexed) {
    DrawContext ctx = Context();
    DrawReplay(ctx, walk);
  }

  void Rescale() {
    DrawContext ctx = Context();
    RescaleMap(ctx);
  }

  void SelectMap(int width, int height) {
    store.MapIndex = 0;
    maps[0].bitmap = std::make_shared<SizeOnlyBitmap>(width, height);
  }

  // The calibration boxes in the order of the "Map Adjust" group's captions.
  void SetCalibration(const std::string& sx, const std::string& sy, const std::string& ox,
                      const std::string& oy) {
    Edit5.SetText(sx);
    Edit6.SetText(sy);
    Edit3.SetText(ox);
    Edit4.SetText(oy);
  }

  const std::vector<std::string>& Calls() const { return surface.Calls(); }
};

// The calls of the clear step on a 1600 x 1200 image.
inline const std::vector<std::string> kClearCalls = {"Brush 000000", "Pen 000000",
                                                     "Rectangle 0 0 1600 1200"};

}  // namespace vhr::test
