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
  starts_.push_back(0);
  for (const std::vector<Box>& cell : grid) {
    walls_.insert(walls_.end(), cell.begin(), cell.end());
    starts_.push_back(static_cast<std::uint32_t>(walls_.size()));
  }
}

}  // namespace vusk
