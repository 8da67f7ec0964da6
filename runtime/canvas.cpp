/*
 * Turns drawing requests into commands appended to one layer, in the order they are called.
 * Sprites, fills and tilings are tested against the visible box first, so what lies wholly outside
 * it adds nothing, while text is added untested. Stretching goes through the plain draw, and
 * tiling works out which copies can show before it adds one command for each.
 */
#include "runtime/canvas.hpp"

#include <utility>

namespace vusk {
namespace {

struct Copies {
  int first = 0;
  int last = 0;
};

/// Along one axis: which copies of a picture, from `low` to `high`, reach into `from` to `to`.
Copies copies_within(double from, double to, double low, double high, double period) {
  // Without a period there is just copy 0, at the anchor, and nothing is divided by zero.
  if (period <= 0) return {};
  // Copies that only touch the range are left out: a picture from 0 to 10 with period 10, over 20
  // to 50, gives copies 2 to 4.
  return {whole_part((from - high) / period) + 1, -whole_part((low - to) / period) - 1};
}

}  // namespace

Box drawn_box(const Catalog& catalog, const Picture& picture) {
  const Box box = catalog[picture.sprite]
                      .frames[picture.frame]
                      .box.scaled(picture.scale.x, picture.scale.y)
                      .moved(picture.at);
  return picture.clip ? box.cut_to(*picture.clip) : box;
}

Canvas::Canvas(const Catalog& catalog, std::vector<DrawCommand>& layer, const Box& visible)
    : catalog_(catalog), layer_(layer), visible_(visible) {}

void Canvas::draw(Sprite sprite, int frame, Point at, Point scale, double opacity) {
  const SpriteInfo& info = catalog_[sprite];
  if (!info.bounds.scaled(scale.x, scale.y).moved(at).overlaps(visible_)) return;
  // A negative frame becomes 0 first, since % would keep its sign and give a negative index.
  layer_.emplace_back(
      Picture{sprite, std::max(frame, 0) % info.frame_count, at, scale, std::nullopt, opacity});
}

void Canvas::stretch(Sprite sprite, int frame) {
  const Box& bounds = bounds_of(sprite);
  const Point scale{visible_.width() / bounds.width(), visible_.height() / bounds.height()};
  // Scaling moves the bounds' corner too, so it is taken off: with a left bound of -8 and scale 2,
  // the origin goes 16 right of the visible edge.
  draw(sprite, frame, {visible_.left - bounds.left * scale.x, visible_.top - bounds.top * scale.y},
       scale);
}

void Canvas::tile(const Tiling& tiling) {
  if (!tiling.area.overlaps(visible_)) return;
  const Box area = tiling.area.cut_to(visible_);
  const Box box = catalog_[tiling.sprite].frames[tiling.frame].box.moved(tiling.anchor);
  const Copies across = copies_within(area.left, area.right, box.left, box.right, tiling.period.x);
  const Copies down = copies_within(area.top, area.bottom, box.top, box.bottom, tiling.period.y);
  for (int row = down.first; row <= down.last; ++row) {
    for (int column = across.first; column <= across.last; ++column) {
      const Point at = tiling.anchor + Point{column * tiling.period.x, row * tiling.period.y};
      // Copies at the rim may stick out of the area, so each carries it as its clip.
      layer_.emplace_back(Picture{tiling.sprite, tiling.frame, at, {1, 1}, tiling.area});
    }
  }
}

void Canvas::text(std::string text, Point at, TextAnchor anchor) {
  layer_.emplace_back(Text{std::move(text), at, anchor});
}

void Canvas::fill(const Box& box, Rgb colour) {
  if (box.overlaps(visible_)) layer_.emplace_back(Fill{box.cut_to(visible_), colour});
}

}  // namespace vusk
