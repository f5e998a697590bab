/*
 * Checks the side-panel table at compile time and derives the window's full control list and its
 * Tab order from the design. AllControls puts the time slider and GroupBox1 ahead of the side
 * panel's entries. TabChain starts from the client area, whose parent name is empty, and puts each
 * group box's own stops, in their tab order, where the group box stands.
 */
#include "shell/logic/window_design.h"

#include <algorithm>

namespace vhr::design {
namespace {

// The side panel is built in table order, so a group box must come before
// the controls it holds.
constexpr bool GroupBoxesComeFirst() {
  for (size_t i = 0; i < kSidePanel.size(); ++i) {
    // Direct children of GroupBox1 need no holder in the table, since GroupBox1 sits outside
    // kSidePanel.
    if (kSidePanel[i].parent == kGroupBox1.name) continue;
    const auto holder =
        std::find_if(kSidePanel.begin(), kSidePanel.begin() + i,
                     [&](const Control& c) { return c.name == kSidePanel[i].parent; });
    if (holder == kSidePanel.begin() + i || holder->kind != kGroupBox) return false;
  }
  return true;
}
static_assert(GroupBoxesComeFirst());

constexpr bool NamesAreUnique() {
  for (size_t i = 0; i < kSidePanel.size(); ++i) {
    for (size_t j = 0; j < i; ++j) {
      if (kSidePanel[i].name == kSidePanel[j].name) return false;
    }
  }
  return true;
}
static_assert(NamesAreUnique());

void AppendTabStops(std::string_view parent, const std::vector<Control>& all,
                    std::vector<std::string_view>& chain) {
  std::vector<Control> stops;
  std::copy_if(all.begin(), all.end(), std::back_inserter(stops),
               [parent](const Control& c) { return c.parent == parent && c.tab >= 0; });
  // Stable, so controls sharing a tab place keep table order; entries without a tab stop were
  // dropped above.
  std::stable_sort(stops.begin(), stops.end(),
                   [](const Control& a, const Control& b) { return a.tab < b.tab; });
  for (const Control& stop : stops) {
    if (stop.kind == kGroupBox) {
      AppendTabStops(stop.name, all, chain);
    } else {
      chain.push_back(stop.name);
    }
  }
}

}  // namespace

std::vector<Control> AllControls() {
  std::vector<Control> all = {kTrackBar1, kGroupBox1};
  all.insert(all.end(), kSidePanel.begin(), kSidePanel.end());
  return all;
}

std::vector<std::string_view> TabChain() {
  std::vector<std::string_view> chain;
  AppendTabStops({}, AllControls(), chain);
  return chain;
}

}  // namespace vhr::design
