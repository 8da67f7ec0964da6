#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "runtime/geometry.hpp"

namespace vusk {

/// The walls of a room, filed under the cells of a grid that they touch, so that a test looks
/// only at those nearby. What lies beyond the room is filed under the cells at its border.
///
/// A wall that would touch many cells is filed in a coarser grid instead, where it touches few,
/// so that a vast wall costs no more than a small one.
class WallIndex {
 public:
  WallIndex() : WallIndex({}, {}) {}
  WallIndex(std::span<const Box> walls, Size room);

  bool overlaps(const Box& box) const {
    return std::ranges::any_of(grids_, [&](const Grid& grid) { return grid.overlaps(box); });
  }

  /// The wall with the highest top of those that cross the line x between two heights, if one
  /// does: the floor that someone at the upper height would land on there.
  std::optional<Box> floor_at(double x, double from_y, double to_y) const;

 private:
  /// Cells of one size, which hold only the walls that were filed in them.
  class Grid {
   public:
    Grid(double cell_px, Size room);

    /// How many cells the box touches.
    std::size_t count_cells(const Box& box) const {
      const Cells cells = cells_of(box);
      return (cells.right - cells.left + 1) * (cells.bottom - cells.top + 1);
    }

    void file(std::span<const Box> walls);

    /// Of the walls filed here, as `WallIndex::floor_at`.
    std::optional<Box> floor_at(double x, double from_y, double to_y) const;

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

   private:
    struct Cells {
      std::size_t left, top, right, bottom;
    };

    std::size_t cell_of(double coordinate, int last) const {
      return coordinate > 0 ? static_cast<int>(std::min<double>(coordinate * cells_per_px_, last))
                            : 0;
    }

    Cells cells_of(const Box& box) const {
      return {cell_of(box.left, columns_ - 1), cell_of(box.top, rows_ - 1),
              cell_of(box.right, columns_ - 1), cell_of(box.bottom, rows_ - 1)};
    }

    template <class Visit>
    void for_each_cell(const Box& box, const Visit& visit) const {
      const Cells cells = cells_of(box);
      for (std::size_t row = cells.top; row <= cells.bottom; ++row) {
        for (std::size_t column = cells.left; column <= cells.right; ++column) {
          visit(row * columns_ + column);
        }
      }
    }

    /// The size of a cell is a power of two, whose inverse is exact.
    double cells_per_px_;
    int columns_;
    int rows_;
    std::vector<std::uint32_t> starts_;  ///< Where each cell's walls begin in `walls_`.
    std::vector<Box> walls_;
  };

  static constexpr double finest_cell_px = 256;
  /// Past this a wall goes to a grid of cells twice as large. The floor of a level 1000 tiles long
  /// stays in the finest, and no wall costs more than this many copies of itself.
  static constexpr std::size_t most_cells_of_a_wall = 512;

  /// Finest first; only those that hold walls.
  std::vector<Grid> grids_;
};

}  // namespace vusk
