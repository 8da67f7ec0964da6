#include "tools/bake/common/names.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "tools/bake/common/files.hpp"
#include "tools/bake/picture/sprite_source.hpp"
#include "tools/bake/sound/bake_sounds.hpp"

namespace vusk::bake {
namespace {

namespace fs = std::filesystem;

std::set<std::string> sound_names(const fs::path& assets) {
  std::set<std::string> names;
  for (const fs::path& source : sound_sources(assets)) names.insert(source.stem().string());
  return names;
}

std::set<std::string> path_names(const fs::path& assets) {
  const nlohmann::json paths = nlohmann::json::parse(read_file(assets / "paths.json"));
  std::set<std::string> names;
  for (const auto& path : paths.items()) names.insert(path.key());
  return names;
}

std::vector<std::string> sprite_names(const std::vector<SpriteSource>& sprites) {
  std::vector<std::string> names;
  for (const SpriteSource& sprite : sprites) {
    if (!sprite.named_by_maps()) names.push_back(sprite.name);
  }
  return names;
}

/// For each sprite of the code's whose frames are drawn in several languages, the language of
/// each frame, so that the code can be held to them.
std::string frame_languages(const std::vector<SpriteSource>& sprites) {
  std::string lines;
  for (const SpriteSource& sprite : sprites) {
    std::vector<std::string> languages;
    for (const FrameSource& frame : sprite.frames) {
      const auto language = frame.content.variables.find("lang");
      if (language == frame.content.variables.end()) break;
      languages.push_back(fmt::format("\"{}\"", language->second));
    }
    const bool several = std::ranges::any_of(
        languages, [&](const std::string& language) { return language != languages.front(); });
    if (sprite.named_by_maps() || !several || languages.size() != sprite.frames.size()) continue;
    lines += fmt::format("inline constexpr std::array<std::string_view, {}> {}{{{}}};\n",
                         languages.size(), sprite.name, fmt::join(languages, ", "));
  }
  return lines;
}

/// Constants that count up from 0, in the order in which the game loads these assets, and the
/// list of their names, against which the game checks the bake.
std::string numbered(std::string_view type, std::string_view list_name, const auto& names) {
  std::string lines;
  std::string list;
  int number = 0;
  for (const std::string& name : names) {
    lines += fmt::format("inline constexpr {} {}{{{}}};\n", type, name, number++);
    list += fmt::format("    \"{}\",\n", name);
  }
  return lines + fmt::format("inline constexpr std::array<std::string_view, {}> {}{{\n{}}};\n",
                             names.size(), list_name, list);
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
  const std::vector<SpriteSource> sources = list_sprites(ArtLibrary(assets / "art"));
  const auto sprites = sprite_names(sources);
  const auto sounds = sound_names(assets);
  const auto paths = path_names(assets);
  write_if_changed(
      header,
      fmt::format("// Written by vusk-bake from the sources under assets/.\n#pragma once\n\n"
                  "#include <array>\n#include <string_view>\n\n"
                  "#include \"runtime/asset_ids.hpp\"\n\nnamespace vusk {{\n\n{}\n{}\n{}\n"
                  "inline constexpr AssetNames named_assets{{named_sprites, named_sounds, "
                  "named_paths}};\n\n"
                  "namespace rooms {{\n{}}}  // namespace rooms\n\n"
                  "namespace frame_languages {{\n{}}}  // namespace frame_languages\n\n"
                  "}}  // namespace vusk\n",
                  numbered("Sprite", "named_sprites", sprites),
                  numbered("Sound", "named_sounds", sounds), numbered("Path", "named_paths", paths),
                  rooms(assets), frame_languages(sources)));
}

}  // namespace vusk::bake
