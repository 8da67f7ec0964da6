/*
 * Files the walls under the grid cells that they touch, then flattens the cells row by row into
 * one array, beside a list of where each cell's part of it begins. Lookups read slices of that
 * array.
 */
#include "runtime/wall_index.hpp"

namespace vusk {

WallIndex::WallIndex(std::span<const Box> walls, Size room)
    : columns_(whole_part(room.width / cell_px) + 1), rows_(whole_part(room.height / cell_px) + 1) {
  std::vector<std::vector<Box>> grid(static_cast<std::size_t>(columns_) * rows_);
  for (const Box& wall : walls) {
    const Cells cells = cells_of(wall);
    for (std::size_t row = cells.top; row <= cells.bottom; ++row) {
      for (std::size_t column = cells.left; column <= cells.right; ++column) {
        grid[row * columns_ + column].push_back(wall);
      }
    }
  }
  // There is one start more than there are cells, so that `starts_[cell + 1]` also ends the last
  // cell.
  starts_.push_back(0);
  for (const std::vector<Box>& cell : grid) {
    walls_.insert(walls_.end(), cell.begin(), cell.end());
    starts_.push_back(static_cast<std::uint32_t>(walls_.size()));
  }
}

std::optional<double> WallIndex::floor_at(double x, double from_y, double to_y) const {
  const Cells cells = cells_of({x, from_y, x, to_y});
  std::optional<double> highest;
  // A wall is filed under every cell that it touches, so the first row that holds one that
  // crosses the line holds the highest.
  for (std::size_t row = cells.top; row <= cells.bottom && !highest; ++row) {
    const std::size_t cell = row * columns_ + cells.left;
    for (std::uint32_t i = starts_[cell]; i < starts_[cell + 1]; ++i) {
      const Box& wall = walls_[i];
      if (!less(wall.left, x) || !less(x, wall.right)) continue;
      if (!less(from_y, wall.bottom) || !less(wall.top, to_y)) continue;
      // A wall that begins above `from_y` counts from there: between 100 and 300, a wall from 50
      // to 150 gives 100.
      highest = std::min(highest.value_or(to_y), std::max(wall.top, from_y));
    }
  }
  return highest;
}

}  // namespace vusk
