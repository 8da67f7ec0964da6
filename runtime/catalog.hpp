#pragma once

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

/// What the bake made, without the pixels and samples. It never changes, so games share it.
class Catalog {
 public:
  /// Refuses a list that is too short for the program's constants, as an older bake's may be.
  Catalog(std::filesystem::path folder, const AssetNames& named);

  const SpriteInfo& operator[](Sprite id) const { return sprites_[static_cast<std::size_t>(id)]; }
  const SoundInfo& operator[](Sound id) const { return sounds_[static_cast<std::size_t>(id)]; }
  const PathShape& operator[](Path id) const { return paths_[static_cast<std::size_t>(id)]; }

  std::span<const SpriteInfo> sprites() const { return sprites_; }
  std::span<const SoundInfo> sounds() const { return sounds_; }

  /// For the names in maps. Code uses the constants.
  std::optional<Sprite> sprite_named(std::string_view name) const;

  std::filesystem::path map_file(std::string_view room) const;
  std::filesystem::path font_file() const { return folder_ / "lettering.otf"; }

 private:
  std::filesystem::path folder_;
  std::vector<SpriteInfo> sprites_;
  std::vector<SoundInfo> sounds_;
  std::vector<PathShape> paths_;
};

/// The baked assets of the running program, from where it lies: `../share/games/vusk` once it is
/// installed, apart from the save in `share/vusk`, or else `../share/vusk` in the build folder.
std::filesystem::path data_folder();

}  // namespace vusk
