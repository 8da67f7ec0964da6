#pragma once

#include <span>
#include <vector>

#include "runtime/canvas.hpp"
#include "runtime/catalog.hpp"

namespace vusk {

/// The frames of a skin; assets/rooms/README.md tells how they are drawn.
enum class SkinPiece {
  texture,
  cap,
  left_side,
  right_side,
  underside,
  top_left,
  top_right,
  bottom_left,
  bottom_right,
  count,
};

/// The pieces that make these walls look like one mass, back to front.
std::vector<Tiling> skin_walls(std::span<const Box> walls, Sprite skin, const Box& room,
                               const Catalog& catalog);

}  // namespace vusk
