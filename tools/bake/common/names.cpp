#include "tools/bake/common/names.hpp"

#include <fmt/core.h>

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "tools/bake/common/files.hpp"
#include "tools/bake/picture/sprite_source.hpp"

namespace vusk::bake {
namespace {

namespace fs = std::filesystem;

std::set<std::string> stems(std::initializer_list<fs::path> folders, std::string_view prefix) {
  std::set<std::string> names;
  for (const fs::path& folder : folders) {
    for (const auto& entry : fs::directory_iterator(folder)) {
      const std::string name = entry.path().stem().string();
      if (name.starts_with(prefix)) names.insert(name);
    }
  }
  return names;
}

std::vector<std::string> sprite_names(const fs::path& assets) {
  const ArtLibrary art(assets / "art");
  std::vector<std::string> names;
  for (const SpriteSource& sprite : list_sprites(art)) {
    if (!sprite.named_by_maps()) names.push_back(sprite.name);
  }
  return names;
}

/// Constants that count up from 0, in the order in which the game loads these assets.
std::string numbered(std::string_view type, const auto& names) {
  std::string lines;
  int number = 0;
  for (const std::string& name : names) {
    lines += fmt::format("inline constexpr {} {}{{{}}};\n", type, name, number++);
  }
  return lines;
}

std::string rooms(const fs::path& assets) {
  std::string lines;
  for (const fs::path& file : files_below(assets / "rooms", ".tmx")) {
    lines += fmt::format("inline constexpr Room {0}{{\"{0}\"}};\n", file.stem().string());
  }
  return lines;
}

}  // namespace

void write_names(const fs::path& assets, const fs::path& header) {
  write_if_changed(
      header,
      fmt::format("// Written by vusk-bake from the sources under assets/.\n#pragma once\n\n"
                  "#include \"runtime/asset_ids.hpp\"\n\nnamespace vusk {{\n\n{}\n{}\n{}\n"
                  "namespace rooms {{\n{}}}  // namespace rooms\n\n}}  // namespace vusk\n",
                  numbered("Sprite", sprite_names(assets)),
                  numbered("Sound", stems({assets / "music", assets / "sounds"}, "sound_")),
                  numbered("Path", stems({assets / "paths"}, "path_")), rooms(assets)));
}

}  // namespace vusk::bake
