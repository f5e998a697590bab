/*
 * Builds a density grid from replay samples and blurs it. CountSamples keeps only the samples that
 * pass the filter and have finite x and z, maps each to a pixel and adds one to that pixel's cell.
 * Smoothed then runs SpreadInto twice: along rows into one fresh zeroed grid, then along columns
 * into a second. Cell values are stored row by row in one vector.
 */
#include "render/heat_grid.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "render/screen_mapping.h"

namespace vhr {
namespace {

// The weights sum to 16/16, so a spread keeps a cell's total. kRadius is the kernel's half-width,
// which gives offsets from -2 to +2.
constexpr std::array<double, 5> kBinomial = {1 / 16.0, 4 / 16.0, 6 / 16.0, 4 / 16.0, 1 / 16.0};
constexpr int kRadius = 2;

// Ceiling division, so a partial last cell still counts: 100 pixels at cell 16 give (100 + 15) /
// 16 = 7 cells, the last covering pixels 96 to 99.
int CellsOver(int pixels, int cell) {
  return (pixels + cell - 1) / cell;
}

}  // namespace

bool HeatFilter::Accepts(const gameeventtype& sample) const {
  // An unset optional lets every sample through; when both are set, a sample must match both.
  if (player && sample.pid != *player) return false;
  if (blueTeam && sample.IsBlueTeam() != *blueTeam) return false;
  return true;
}

HeatGrid::HeatGrid(int width, int height, int cell)
    : width_(width),
      height_(height),
      cell_(cell),
      columns_(CellsOver(width, cell)),
      rows_(CellsOver(height, cell)),
      values_(static_cast<size_t>(columns_) * static_cast<size_t>(rows_), 0.0) {}

double HeatGrid::Max() const {
  // A width or height of 0 gives 0 columns or rows and so an empty vector; its maximum is then 0.
  return values_.empty() ? 0.0 : *std::max_element(values_.begin(), values_.end());
}

void HeatGrid::Count(ScreenPoint p) {
  // Pixels off the picture are dropped, not clamped into an edge cell.
  if (p.x < 0 || p.y < 0 || p.x >= width_ || p.y >= height_) return;
  values_[Index(p.x / cell_, p.y / cell_)] += 1;
}

// The target grid is indexed with this grid's columns and bounds, so it must have the same size.
// Weight that would land off the grid is lost, which is why totals shrink near the edges.
void HeatGrid::SpreadInto(HeatGrid& to, int stepColumns, int stepRows) const {
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) {
      const double value = At(column, row);
      // A zero cell adds nothing anywhere, so sparse grids cost little.
      if (value == 0) continue;
      for (size_t i = 0; i < kBinomial.size(); ++i) {
        // With step (1, 0) and column 5, columns 3 to 7 receive 1/16, 4/16, 6/16, 4/16 and 1/16 of
        // the value.
        const int offset = static_cast<int>(i) - kRadius;
        const int toColumn = column + offset * stepColumns;
        const int toRow = row + offset * stepRows;
        if (toColumn < 0 || toColumn >= columns_ || toRow < 0 || toRow >= rows_) continue;
        to.values_[Index(toColumn, toRow)] += value * kBinomial[i];
      }
    }
  }
}

// Along rows, then along columns: the 5 x 5 kernel is the product of two
// 1-D ones.
HeatGrid HeatGrid::Smoothed() const {
  // Each pass needs its own zeroed target, because SpreadInto adds into it rather than assigning.
  HeatGrid across(width_, height_, cell_);
  SpreadInto(across, 1, 0);
  HeatGrid smoothed(width_, height_, cell_);
  across.SpreadInto(smoothed, 0, 1);
  return smoothed;
}

HeatGrid CountSamples(const SampleList& samples, const ViewState& view, const HeatFilter& filter,
                      int width, int height, int cell) {
  HeatGrid grid(width, height, cell);
  for (size_t i = 0; i < samples.Count(); ++i) {
    const gameeventtype& sample = samples[i];
    // Non-finite positions are skipped before any mapping to the screen.
    if (!filter.Accepts(sample) || !std::isfinite(sample.x) || !std::isfinite(sample.z)) continue;
    grid.Count(MapToScreen(view, sample));
  }
  return grid;
}

}  // namespace vhr
