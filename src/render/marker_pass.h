// The marker pass: one marker per sample of the window's last time, with
// height tick, orientation axes and optional label, walking back from the
// last sample the track pass visited.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <string>
#include <string_view>

#include "data/replay_store.h"
#include "data/sample_list.h"
#include "data/view_state.h"
#include "platform/canvas.h"

namespace vhr {

struct MarkerStyle {
  bool names = true;    // draw the text label
  int imageHeight = 0;  // of the image control: the height tick sits at its bottom
};

using PlayerNameTable = std::array<std::string, kPlayerSlots>;
using PlayerSet = std::bitset<kPlayerSlots>;

struct MarkerPassResult {
  // The players read-out: one more than the id of the latest sample before
  // the last time, or empty when the walk ends on the list head.
  std::string players;
  // The ids whose entry of view.PlayerScreen the pass wrote.
  PlayerSet recorded;
};

// Marks list[last] and the samples before it that share its time.
MarkerPassResult RunMarkerPass(const SampleList& list, size_t last, const MarkerStyle& style,
                               const PlayerNameTable& names, ViewState& view, Canvas& canvas);

// Records the marker's pixel in view.PlayerScreen for ids 0 to 15, and
// tells whether it did.
bool DrawMarker(const gameeventtype& sample, const MarkerStyle& style, const PlayerNameTable& names,
                ViewState& view, Canvas& canvas);

// "Nam 100% Arm:50% FLG" then the vehicle and fuel, or the ammunition on
// foot; cut to what the text buffer holds.
std::string MarkerLabel(const gameeventtype& sample, std::string_view name);

}  // namespace vhr
