#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "runtime/geometry.hpp"

namespace vusk {

/// The walls of a room, filed under the cells of a grid that they touch, so that a test looks
/// only at those nearby. What lies beyond the room is filed under the cells at its border.
class WallIndex {
 public:
  WallIndex() : WallIndex({}, {}) {}
  WallIndex(std::span<const Box> walls, Size room);

  bool overlaps(const Box& box) const {
    const Cells cells = cells_of(box);
    for (std::size_t row = cells.top; row <= cells.bottom; ++row) {
      // The walls of neighbouring cells lie next to each other.
      const std::uint32_t* starts = &starts_[row * columns_];
      for (std::uint32_t i = starts[cells.left]; i < starts[cells.right + 1]; ++i) {
        if (walls_[i].overlaps(box)) return true;
      }
    }
    return false;
  }

  /// The highest point of a wall that crosses the line x between two heights, if one does:
  /// the floor that someone at the upper height would land on there.
  std::optional<double> floor_at(double x, double from_y, double to_y) const;

 private:
  static constexpr double cell_px = 256;

  struct Cells {
    std::size_t left, top, right, bottom;
  };

  static std::size_t cell_of(double coordinate, int last) {
    return coordinate > 0 ? static_cast<int>(std::min<double>(coordinate / cell_px, last)) : 0;
  }

  Cells cells_of(const Box& box) const {
    return {cell_of(box.left, columns_ - 1), cell_of(box.top, rows_ - 1),
            cell_of(box.right, columns_ - 1), cell_of(box.bottom, rows_ - 1)};
  }

  int columns_;
  int rows_;
  std::vector<std::uint32_t> starts_;  ///< Where each cell's walls begin in `walls_`.
  std::vector<Box> walls_;
};

}  // namespace vusk
