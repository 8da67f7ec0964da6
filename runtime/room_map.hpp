#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/canvas.hpp"
#include "runtime/catalog.hpp"
#include "runtime/rulebook.hpp"
#include "runtime/wall_index.hpp"

namespace vusk {

struct Placement {
  const ObjectType* object = nullptr;
  Point at;
  bool mirrored = false;
  Sprite look = Sprite::none;  ///< The theme's own sprite for this object, if it has one.
};

struct BackgroundLayer {
  Sprite sprite = Sprite::none;
  double offset_y = 0;
  double sink_rate = 0;  ///< How far it sinks for each pixel that the camera climbs.
  bool repeats_upward = false;
  bool covers_display = false;
};

struct Scenery {
  Sprite sprite = Sprite::none;
  Point at;
  bool mirrored = false;
};

/// A room as it was designed. It never changes, so games and restarts share it.
struct RoomMap {
  std::filesystem::path file;
  std::string name;
  Size size;
  Rgb sky;
  std::vector<Placement> placements;
  std::vector<Box> walls;
  WallIndex wall_index;
  /// Nothing stands on its top edge: the sky goes on above it, and so may the view.
  bool open_above = false;

  // What it looks like, back to front.
  std::vector<BackgroundLayer> layers;
  std::vector<Scenery> scenery;
  std::vector<Box> plain_walls;  ///< Those of a map without a theme.
  std::vector<Tiling> ground;
  std::vector<Scenery> foreground;

  Box box() const { return {0, 0, size.width, size.height}; }
};

/// Reads a Tiled map, as assets/rooms/README.md describes it. Throws an AssetError.
RoomMap load_room_map(const std::filesystem::path& file, const Catalog& catalog,
                      const Rulebook& rules, Size display);

}  // namespace vusk
