#pragma once

#include <algorithm>
#include <cstddef>

#include "runtime/raster/pixel.hpp"

namespace vusk {

/// Whole pixels; the right and bottom edges are outside.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool is_empty() const { return right <= left || bottom <= top; }

  Rect cut_to(const Rect& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }
};

/// Pixels that belong to someone else.
struct Surface {
  Pixel* pixels = nullptr;
  int width = 0;
  int height = 0;
  std::ptrdiff_t stride = 0;  ///< Pixels from one row to the next.

  Pixel* row(int y) const { return pixels + y * stride; }
  Rect rect() const { return {0, 0, width, height}; }
  Surface part(const Rect& rect) const {
    return {row(rect.top) + rect.left, rect.width(), rect.height(), stride};
  }
};

}  // namespace vusk
