/*
 * Implements the in-memory controls' rules. TrackBar sends every position change through MoveTo,
 * so OnChange fires only when the position really moves. The check box fires OnClick only on a
 * real change, and the list box refuses indices outside its items.
 */
#include "platform/controls.h"

#include <algorithm>
#include <stdexcept>

namespace vhr {

// Max is raised to at least min first, so the clamp below always has a valid range.
TrackBar::TrackBar(int min, int max, int position, int frequency)
    : min_(min),
      max_(std::max(min, max)),
      position_(std::clamp(position, min_, max_)),
      frequency_(frequency) {}

void TrackBar::SetMin(int value) {
  if (value > max_) return;
  min_ = value;
  Refresh();
  // Raising Min past the position drags it along: with min 5 and position 2, the position becomes
  // 5 and OnChange fires.
  MoveTo(std::max(position_, min_));
}

void TrackBar::SetMax(int value) {
  if (value < min_) return;
  max_ = value;
  Refresh();
  MoveTo(std::min(position_, max_));
}

void TrackBar::SetPosition(int value) {
  MoveTo(std::clamp(value, min_, max_));
}

void TrackBar::SetFrequency(int value) {
  frequency_ = value;
  Refresh();
}

void TrackBar::MoveTo(int position) {
  if (position == position_) return;
  position_ = position;
  Refresh();
  if (OnChange) OnChange();
}

void MemoryCheckBox::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  if (OnClick) OnClick();
}

std::string MemoryListBox::Item(int index) const {
  if (index < 0 || index >= Count()) throw std::out_of_range("List index out of bounds");
  return items_[static_cast<size_t>(index)];
}

}  // namespace vhr
