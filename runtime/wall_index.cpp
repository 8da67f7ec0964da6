#include "runtime/wall_index.hpp"

#include <cmath>
#include <numeric>

namespace vusk {

WallIndex::Grid::Grid(double cell_px, Size room)
    : cells_per_px_(1 / cell_px),
      columns_(whole_part(room.width / cell_px) + 1),
      rows_(whole_part(room.height / cell_px) + 1) {}

void WallIndex::Grid::file(std::span<const Box> walls) {
  // Counted first, so that each cell's walls can be laid straight after the last cell's.
  starts_.assign(static_cast<std::size_t>(columns_) * rows_ + 1, 0);
  for (const Box& wall : walls) {
    for_each_cell(wall, [&](std::size_t cell) { ++starts_[cell + 1]; });
  }
  std::partial_sum(starts_.begin(), starts_.end(), starts_.begin());
  walls_.resize(starts_.back());
  std::vector<std::uint32_t> next(starts_.begin(), starts_.end() - 1);
  for (const Box& wall : walls) {
    for_each_cell(wall, [&](std::size_t cell) { walls_[next[cell]++] = wall; });
  }
}

WallIndex::WallIndex(std::span<const Box> walls, Size room) {
  std::vector<Grid> grids;
  std::vector<std::vector<Box>> filed;
  for (const Box& wall : walls) {
    std::size_t level = 0;
    for (;; ++level) {
      if (level == grids.size()) {
        grids.emplace_back(std::ldexp(finest_cell_px, static_cast<int>(level)), room);
        filed.emplace_back();
      }
      if (grids[level].count_cells(wall) <= most_cells_of_a_wall) break;
    }
    filed[level].push_back(wall);
  }
  for (std::size_t level = 0; level < grids.size(); ++level) {
    if (filed[level].empty()) continue;
    grids[level].file(filed[level]);
    grids_.push_back(std::move(grids[level]));
  }
}

}  // namespace vusk
