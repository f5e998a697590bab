// A heatmap drawn over a picture of the map: the smoothed density of the
// samples blended cell by cell with the heat ramp, and a legend.
#pragma once

#include <QImage>
#include <QRect>

#include "render/heat_grid.h"

namespace vhr::cli {

// The share of the ramp a value takes: log(1 + value) / log(1 + max), so
// that a path walked once still shows beside a spot held for minutes.
double HeatLevel(double value, double max);

// Blends every cell whose value is above 0 with the ramp colour of its
// level, more opaque as the level rises; a cell at 0 keeps the picture's
// pixels as they are. The grid covers the picture from its top left.
void PaintHeat(QImage& picture, const HeatGrid& smoothed);

// Where the legend goes on a picture of this size: its bottom left corner.
QRect LegendRect(QSize picture);

// The ramp from 0 to max samples per cell, its scale and the cell size.
void PaintLegend(QImage& picture, double max, int cell);

}  // namespace vhr::cli
