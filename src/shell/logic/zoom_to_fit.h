// The view that shows a whole log: the zoom and origin at which every
// sample with a finite position lies inside the image, with a margin.
#pragma once

#include <cstdint>
#include <optional>

#include "data/sample_list.h"

namespace vhr {

struct FittedView {
  float zoom;
  int32_t originX;
  int32_t originY;
};

// For an image control of width x height pixels. A single place keeps
// currentZoom; the zoom stays inside the zoom commands' range even when the
// samples then do not fit. Nothing when no sample has finite x and z or
// the image has no area.
std::optional<FittedView> FitSamples(const SampleList& samples, int width, int height,
                                     float currentZoom);

}  // namespace vhr
