// Where the players were most often: samples counted in square cells of
// the picture by the world-to-screen mapping every drawn thing uses, then
// smoothed so that a path reads as a band rather than scattered cells.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/sample_list.h"
#include "data/view_state.h"

namespace vhr {

// Which samples count: all, one player's, or one team's by each sample's
// own BlueTeam flag.
struct HeatFilter {
  std::optional<int32_t> player = std::nullopt;
  std::optional<bool> blueTeam = std::nullopt;

  bool Accepts(const gameeventtype& sample) const;
};

// Values per cell of cell x cell pixels over a width x height picture; the
// last column and row may be cut by the picture's edge.
class HeatGrid {
 public:
  HeatGrid(int width, int height, int cell);

  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  int Cell() const { return cell_; }
  double At(int column, int row) const { return values_[Index(column, row)]; }
  double Max() const;

  // Adds one to the cell holding pixel p, when p lies on the picture.
  void Count(ScreenPoint p);
  // Each cell's value spread over the 5 x 5 cells around it by a binomial
  // (1 4 6 4 1) kernel, which keeps the total (away from the edges) and the
  // place of a lone peak, and leaves cells farther than two cells from every
  // count at exactly 0.
  HeatGrid Smoothed() const;

 private:
  // Adds each value, weighted by the 1-D kernel, to the cells around it
  // along one axis (a step of one column or one row).
  void SpreadInto(HeatGrid& to, int stepColumns, int stepRows) const;
  size_t Index(int column, int row) const {
    return static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column);
  }

  int width_;
  int height_;
  int cell_;
  int columns_;
  int rows_;
  std::vector<double> values_;
};

// The accepted samples of the list whose x and z are finite, each counted at
// the pixel the mapping puts it.
HeatGrid CountSamples(const SampleList& samples, const ViewState& view, const HeatFilter& filter,
                      int width, int height, int cell);

}  // namespace vhr
