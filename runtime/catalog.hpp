#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/asset_ids.hpp"
#include "runtime/geometry.hpp"
#include "runtime/motion.hpp"

namespace vusk {

struct FrameInfo {
  int page = 0;
  int page_x = 0;
  int page_y = 0;
  Box box;  ///< Of its pixels, relative to the origin.
  bool opaque = false;

  /// A blank frame is on no page.
  bool is_blank() const { return box.width() <= 0 || box.height() <= 0; }
};

struct SpriteInfo {
  Box mask;
  int frame_count = 0;
  Box bounds;  ///< Relative to the origin.
  std::vector<FrameInfo> frames;
  std::vector<std::filesystem::path> pages;
  std::string name;
  std::string sheet;  ///< The source that it was drawn in, such as "heroes/player1".
};

struct SoundInfo {
  std::string name;
  std::filesystem::path file;
  double seconds = 0;
  bool track = false;  ///< A long piece, which is loaded only for the rooms that play it.
};

/// What the bake made, without the pixels and samples. It never changes, so games share it, and
/// it is never copied, since the ids of the sprites that only the maps name point into it.
class Catalog {
 public:
  /// Refuses a list that is too short for the program's constants, as an older bake's may be.
  Catalog(std::filesystem::path folder, const AssetNames& named);
  Catalog(const Catalog&) = delete;
  Catalog& operator=(const Catalog&) = delete;
  ~Catalog() = default;

  const SpriteInfo& operator[](Sprite id) const { return sprites_[id.number()]; }
  const SoundInfo& operator[](Sound id) const { return sounds_[id.number()]; }
  const PathShape& operator[](Path id) const { return paths_[id.number()]; }

  std::span<const SpriteInfo> sprites() const { return sprites_; }
  std::span<const SoundInfo> sounds() const { return sounds_; }
  /// The ids of those lists, in the same order.
  std::span<const Sprite> sprite_ids() const { return sprite_ids_; }
  std::span<const Sound> sound_ids() const { return sound_ids_; }

  /// For the names in maps. Code uses the constants.
  std::optional<Sprite> sprite_named(std::string_view name) const;

  std::filesystem::path map_file(std::string_view room) const;
  std::filesystem::path font_file() const { return folder_ / "lettering.otf"; }

 private:
  std::filesystem::path folder_;
  std::vector<SpriteInfo> sprites_;
  std::vector<SoundInfo> sounds_;
  std::vector<PathShape> paths_;
  /// The names of the assets that come after those of the code: sprites that only maps name.
  std::deque<AssetName> unnamed_;
  std::vector<Sprite> sprite_ids_;
  std::vector<Sound> sound_ids_;
};

/// The baked assets of the running program, from where it lies: `../share/games/vusk` once it is
/// installed, apart from the save in `share/vusk`, or else `../share/vusk` in the build folder.
std::filesystem::path data_folder();

}  // namespace vusk
