#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "runtime/geometry.hpp"
#include "runtime/raster/surface.hpp"

namespace vusk {

/// A picture at the size at which it is drawn. Each row is kept as runs that are either opaque, and
/// can be copied, or must be blended; what is empty is not kept at all.
class Bitmap {
 public:
  struct Run {
    int left = 0;  ///< Relative to the origin.
    int right = 0;
    std::uint32_t first_pixel = 0;
    bool opaque = false;
  };

  Bitmap() = default;
  /// Scales `source`, whose top left corner lies at `corner` from the origin.
  Bitmap(const Surface& source, Point corner, Point scale);

  /// Relative to the origin.
  const Rect& rect() const { return rect_; }

  std::span<const Run> runs(int y) const {
    const std::uint32_t* starts = &row_starts_[y - rect_.top];
    return {runs_.data() + starts[0], starts[1] - starts[0]};
  }
  const Pixel* pixels(const Run& run) const { return &pixels_[run.first_pixel]; }

 private:
  void add_row(std::span<const Pixel> row);

  Rect rect_;
  std::vector<std::uint32_t> row_starts_{0};
  std::vector<Run> runs_;
  std::vector<Pixel> pixels_;
};

}  // namespace vusk
