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

std::optional<Box> WallIndex::floor_at(double x, double from_y, double to_y) const {
  std::optional<Box> highest;
  for (const Grid& grid : grids_) {
    const std::optional<Box> found = grid.floor_at(x, from_y, to_y);
    if (found && (!highest || found->top < highest->top)) highest = found;
  }
  return highest;
}

std::optional<Box> WallIndex::Grid::floor_at(double x, double from_y, double to_y) const {
  const Cells cells = cells_of({x, from_y, x, to_y});
  std::optional<Box> highest;
  // A wall is filed under every cell that it touches, so the first row that holds one that
  // crosses the line holds the highest.
  for (std::size_t row = cells.top; row <= cells.bottom && !highest; ++row) {
    const std::size_t cell = row * columns_ + cells.left;
    for (std::uint32_t i = starts_[cell]; i < starts_[cell + 1]; ++i) {
      const Box& wall = walls_[i];
      // On the edge between two walls, both count: the line never slips between them.
      if (less(x, wall.left) || less(wall.right, x)) continue;
      if (!less(from_y, wall.bottom) || !less(wall.top, to_y)) continue;
      if (!highest || wall.top < highest->top) highest = wall;
    }
  }
  return highest;
}

}  // namespace vusk
