#pragma once

#include <vector>

#include "tools/bake/picture/image.hpp"

namespace vusk::bake {

struct Slot {
  int page = 0;
  int x = 0;
  int y = 0;
};

struct Pages {
  std::vector<Image> images;
  std::vector<Slot> slots;  ///< Where each frame went.
};

/// Packs a sprite's frames in rows. A large frame has a page to itself, so that it can be loaded
/// alone; equal frames share a slot.
Pages pack(const std::vector<Image>& frames);

}  // namespace vusk::bake
