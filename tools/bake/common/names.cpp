#include "tools/bake/common/names.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <map>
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

/// What each file below the folder of names is to hold.
using Files = std::map<fs::path, std::string>;

/// For each sprite of the code's whose frames are drawn in several languages, the language of
/// each frame, so that the code can be held to them.
std::string frame_languages(const std::vector<const SpriteSource*>& sprites) {
  std::string lines;
  for (const SpriteSource* sprite : sprites) {
    std::vector<std::string> languages;
    for (const FrameSource& frame : sprite->frames) {
      const auto language = frame.content.variables.find("lang");
      if (language == frame.content.variables.end()) break;
      languages.push_back(fmt::format("\"{}\"", language->second));
    }
    const bool several = std::ranges::any_of(
        languages, [&](const std::string& language) { return language != languages.front(); });
    if (!several || languages.size() != sprite->frames.size()) continue;
    lines += fmt::format("inline constexpr std::array<std::string_view, {}> {}{{{}}};\n",
                         languages.size(), sprite->name, fmt::join(languages, ", "));
  }
  if (lines.empty()) return lines;
  return fmt::format("\nnamespace frame_languages {{\n{}}}  // namespace frame_languages\n", lines);
}

/// A constant for each name, which points to its number in "numbers.cpp".
std::string constants(std::string_view type, const std::vector<std::string>& names) {
  std::string declared;
  std::string ids;
  for (const std::string& name : names) {
    declared += fmt::format("extern const {} {};\n", type, name);
    ids += fmt::format("inline constexpr Named<{0}> {1}{{baked::{1}}};\n", type, name);
  }
  return fmt::format("namespace baked {{\n{}}}  // namespace baked\n\n{}", declared, ids);
}

/// The header of a source, named `source` below the assets. A body with frame languages holds
/// lists of texts.
std::string header(const fs::path& source, const std::string& body, bool lists_texts = false) {
  const std::string origin =
      fmt::format("// Written by vusk-bake from assets/{}", source.generic_string());
  if (body.empty()) return origin + ", which names nothing for the code.\n#pragma once\n";
  return fmt::format(
      "{}.\n#pragma once\n\n{}#include \"runtime/asset_ids.hpp\"\n\n"
      "namespace vusk {{\n\n{}\n}}  // namespace vusk\n",
      origin, lists_texts ? "#include <array>\n#include <string_view>\n\n" : "", body);
}

/// The names of the assets of one kind that the code may use, in the order of their numbers.
struct Kind {
  std::string_view type;
  std::string_view list;  ///< The name of the list in "numbers.cpp".
  std::vector<std::string> names;
};

/// Adds the headers of the sheets, and returns the sprites that the code names, in the order of
/// the bake's list.
Kind name_sprites(const fs::path& assets, Files& files) {
  const ArtLibrary art(assets / "art");
  const std::vector<SpriteSource> sources = list_sprites(art);
  Kind sprites{.type = "Sprite", .list = "sprites"};
  std::map<std::string, std::vector<const SpriteSource*>> by_sheet;
  for (const SpriteSource& sprite : sources) {
    if (sprite.named_by_maps()) continue;
    sprites.names.push_back(sprite.name);
    by_sheet[sprite.sheet].push_back(&sprite);
  }
  for (const auto& entry : art.sheets()) {
    const std::vector<const SpriteSource*>& drawn = by_sheet[entry.first];
    std::vector<std::string> names(drawn.size());
    std::ranges::transform(drawn, names.begin(),
                           [](const SpriteSource* sprite) { return sprite->name; });
    const std::string languages = frame_languages(drawn);
    const std::string body = names.empty() ? "" : constants(sprites.type, names) + languages;
    const fs::path sheet = fs::path("art") / entry.first;
    files[fs::path(sheet).concat(".hpp")] =
        header(fs::path(sheet).concat(".svg"), body, !languages.empty());
  }
  return sprites;
}

/// Adds the header of each sound, and returns the sounds by name.
Kind name_sounds(const fs::path& assets, Files& files) {
  std::set<std::string> names;
  for (const fs::path& file : sound_sources(assets)) {
    const fs::path source = file.lexically_relative(assets);
    const std::string name = file.stem().string();
    files[fs::path(source).replace_extension(".hpp")] = header(source, constants("Sound", {name}));
    names.insert(name);
  }
  return {.type = "Sound", .list = "sounds", .names = {names.begin(), names.end()}};
}

/// Adds the header of the paths, and returns them by name.
Kind name_paths(const fs::path& assets, Files& files) {
  const nlohmann::json paths = nlohmann::json::parse(read_file(assets / "paths.json"));
  std::set<std::string> names;
  for (const auto& path : paths.items()) names.insert(path.key());
  Kind kind{.type = "Path", .list = "paths", .names = {names.begin(), names.end()}};
  files["paths.hpp"] =
      header("paths.json", kind.names.empty() ? "" : constants("Path", kind.names));
  return kind;
}

/// A room is known by its name alone, so its header is all there is of it.
void name_rooms(const fs::path& assets, Files& files) {
  for (const fs::path& file : files_below(assets / "rooms", ".tmx")) {
    const fs::path source = file.lexically_relative(assets);
    files[fs::path(source).replace_extension(".hpp")] =
        header(source, fmt::format("namespace rooms {{\ninline constexpr Room {0}{{\"{0}\"}};\n}}"
                                   "  // namespace rooms\n",
                                   file.stem().string()));
  }
}

/// The names of one kind, numbered from 0 in the order in which the game loads them, and the
/// list of them, against which the game checks the bake.
std::string numbered(const Kind& kind, std::string& lists) {
  std::string numbers;
  std::string names;
  for (std::size_t number = 0; number < kind.names.size(); ++number) {
    numbers += fmt::format("extern const {} {}{{{}}};\n", kind.type, kind.names[number], number);
    names += fmt::format("    \"{}\",\n", kind.names[number]);
  }
  lists += fmt::format("constexpr std::array<std::string_view, {}> {}{{\n{}}};\n",
                       kind.names.size(), kind.list, names);
  return numbers;
}

std::string numbers(const std::vector<Kind>& kinds) {
  std::string numbers;
  std::string lists;
  for (const Kind& kind : kinds) numbers += numbered(kind, lists);
  return fmt::format(
      "// Written by vusk-bake from the sources under assets/: the number of each asset that the\n"
      "// code names, which is its place in the bake's lists.\n"
      "#include <array>\n#include <string_view>\n\n#include \"runtime/asset_ids.hpp\"\n\n"
      "namespace vusk {{\n"
      "namespace baked {{\n\n{}\n}}  // namespace baked\n\nnamespace {{\n\n{}\n}}  // namespace\n\n"
      "const AssetNames named_assets{{sprites, sounds, paths}};\n\n}}  // namespace vusk\n",
      numbers, lists);
}

/// Removes what an earlier bake wrote for a source that is gone.
void remove_others(const fs::path& folder, const Files& files) {
  std::vector<fs::path> gone;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && !files.contains(entry.path().lexically_relative(folder))) {
      gone.push_back(entry.path());
    }
  }
  for (const fs::path& file : gone) fs::remove(file);
}

}  // namespace

void write_names(const fs::path& assets, const fs::path& folder) {
  Files files;
  const std::vector<Kind> kinds{name_sprites(assets, files), name_sounds(assets, files),
                                name_paths(assets, files)};
  name_rooms(assets, files);
  files["numbers.cpp"] = numbers(kinds);
  for (const auto& [file, content] : files) write_if_changed(folder / file, content);
  remove_others(folder, files);
}

}  // namespace vusk::bake
