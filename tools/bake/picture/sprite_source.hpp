#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/geometry.hpp"
#include "tools/bake/picture/art_library.hpp"

namespace vusk::bake {

struct FrameSource {
  Element content;  ///< A <v:frame>, or the <v:sprite> itself when its frames are poses.
  int index = 0;
  int count = 1;
  Point origin;            ///< Where the origin lies in the drawing.
  std::optional<Box> box;  ///< What the frame is cut to, relative to the origin.
  std::string repeat;      ///< "x", "y" or "xy": what leaves the box comes back in opposite.
};

/// A <v:sprite>, before anything is drawn.
struct SpriteSource {
  std::string name;
  std::string sheet;
  std::optional<Box> box;
  std::optional<Box> mask;
  std::optional<int> most_colours;
  std::vector<FrameSource> frames;

  /// The pictures of the settings are named by the maps, all others by the code.
  bool named_by_maps() const { return sheet.starts_with("settings/"); }
};

/// Every sprite, in the order of its number in the game: those that the code names come first.
std::vector<SpriteSource> list_sprites(const ArtLibrary& art);

}  // namespace vusk::bake
