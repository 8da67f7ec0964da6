#pragma once

#include <string>
#include <vector>

#include "runtime/catalog.hpp"
#include "runtime/draw_list.hpp"

namespace vusk {

/// Where the opaque part of a picture's frame lies in its layer, within its clip.
Box drawn_box(const Catalog& catalog, const Picture& picture);

/// A frame that is repeated over an area, along one axis, both or neither.
struct Tiling {
  Sprite sprite = Sprite::none;
  int frame = 0;
  Point anchor;  ///< Where the origin of one of the copies goes.
  Point period;  ///< 0 along an axis where there is only one copy.
  Box area;
};

/// Adds to one layer of a draw list.
class Canvas {
 public:
  Canvas(const Catalog& catalog, std::vector<DrawCommand>& layer, const Box& visible);

  /// A frame past the sprite's last is taken modulo the frame count.
  void draw(Sprite sprite, int frame, Point at, Point scale = {1, 1}, double opacity = 1);
  /// Stretched over all that is visible.
  void stretch(Sprite sprite, int frame);
  void tile(const Tiling& tiling);
  void text(std::string text, Point at, TextAnchor anchor);
  void fill(const Box& box, Rgb colour);

  const Box& visible() const { return visible_; }
  const Box& bounds_of(Sprite sprite) const { return catalog_[sprite].bounds; }

 private:
  const Catalog& catalog_;
  std::vector<DrawCommand>& layer_;
  Box visible_;
};

}  // namespace vusk
