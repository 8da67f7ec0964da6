/*
 * Loads the baked lists of sprites, sounds and paths into vectors whose positions are the ids that
 * the rest of the program indexes with. One shared reader walks each list, checks its first names
 * against those compiled in, and leaves the shape of an entry to the function it is given. A
 * mismatch or malformed entry ends construction with an error that carries the list's file, so no
 * half-filled catalog exists. The last functions only work out where files lie.
 */
#include "runtime/catalog.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "runtime/asset_error.hpp"

namespace vusk {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// What to do about a bake that does not match the program: the older of the two is behind.
std::string remedy(const fs::path& list) {
  std::error_code unknown;
  const auto baked = fs::last_write_time(list, unknown);
  const auto built = fs::last_write_time("/proc/self/exe", unknown);
  if (unknown) return "build the game again";
  return baked > built ? "the program is older than its assets: build it again"
                       : "the assets are older than the program: bake them again";
}

/// Reads a list of the bake's, making an item of each entry. Its first entries must be the assets
/// that the code names, in order, or the bake is older or newer than the code.
template <class Read, class NameOf>
auto read_list(const fs::path& file, std::span<const std::string_view> named, const Read& read,
               const NameOf& name_of) {
  std::ifstream in(file);
  if (!in) throw AssetError(file, "cannot be opened");
  try {
    const json list = json::parse(in);
    std::vector<decltype(read(std::string{}, list))> items;
    // An array's keys here are its indices as text. An object's entries come sorted by key, not as
    // they stand in the file, so the names expected of such a list must be in that order too.
    for (const auto& entry : list.items()) {
      const std::string name = name_of(entry.key(), entry.value());
      // An id is cast straight to an index, so one entry out of place would shift those after it.
      // Entries past the named ones are accepted under any name.
      if (items.size() < named.size() && name != named[items.size()]) {
        throw std::runtime_error(fmt::format("has {} where the game expects {}: {}", name,
                                             named[items.size()], remedy(file)));
      }
      items.push_back(read(entry.key(), entry.value()));
    }
    // The count read so far is also the index of the first name that is missing.
    if (items.size() < named.size()) {
      throw std::runtime_error(fmt::format("lacks {}: {}", named[items.size()], remedy(file)));
    }
    return items;
  } catch (const std::exception& error) {
    // Parse errors, missing keys and wrong types all end here, and so gain the file they came
    // from.
    throw AssetError(file, error.what());
  }
}

/// Sounds and paths are listed by name; sprites in order, each with its name.
std::string by_key(const std::string& key, const json& /*entry*/) { return key; }

Box read_box(const json& edges) { return {edges.at(0), edges.at(1), edges.at(2), edges.at(3)}; }

SpriteInfo read_sprite(const json& entry, const fs::path& folder) {
  SpriteInfo sprite{.mask = read_box(entry.at("mask")),
                    .bounds = read_box(entry.at("bounds")),
                    .name = entry.at("name"),
                    .sheet = entry.at("sheet")};
  for (const json& page : entry.at("pages")) {
    sprite.pages.push_back(folder / page.get<std::string>());
  }
  for (const json& row : entry.at("frames")) {
    // Items 5 and 6 of a row go into the box ahead of 3 and 4.
    const FrameInfo frame{row.at(0), row.at(1), row.at(2),
                          Box::sized(row.at(5), row.at(6), row.at(3), row.at(4)), row.at(7)};
    // The cast turns a negative page into a huge number, so this one comparison refuses it as
    // well.
    if (!frame.is_blank() && static_cast<std::size_t>(frame.page) >= sprite.pages.size()) {
      throw std::runtime_error(sprite.name + " lacks a page");
    }
    sprite.frames.push_back(frame);
  }
  // Canvas::draw takes frames modulo the count, which must therefore not be 0.
  if (sprite.frames.empty()) throw std::runtime_error(sprite.name + " has no frames");
  sprite.frame_count = static_cast<int>(sprite.frames.size());
  return sprite;
}

PathShape read_path(const json& entry) {
  std::vector<Point> points;
  for (const json& point : entry) points.push_back({point.at(0), point.at(1)});
  return PathShape(points);
}

}  // namespace

// The parameter is moved from at once, so the body reads the member.
Catalog::Catalog(fs::path folder, const AssetNames& named) : folder_(std::move(folder)) {
  sprites_ = read_list(
      folder_ / "sprites.json", named.sprites,
      [&](const std::string&, const json& entry) { return read_sprite(entry, folder_); },
      [](const std::string&, const json& entry) { return entry.at("name").get<std::string>(); });
  sounds_ = read_list(
      folder_ / "sounds.json", named.sounds,
      [&](const std::string& name, const json& entry) {
        return SoundInfo{name, folder_ / entry.at("file").get<std::string>(), entry.at("seconds"),
                         entry.at("track")};
      },
      by_key);
  paths_ = read_list(
      folder_ / "paths.json", named.paths,
      [](const std::string&, const json& entry) { return read_path(entry); }, by_key);
}

// The position found is the id, also for sprites that have no constant. Of two with the same name,
// the first is found.
std::optional<Sprite> Catalog::sprite_named(std::string_view name) const {
  const auto found = std::ranges::find(sprites_, name, &SpriteInfo::name);
  if (found == sprites_.end()) return std::nullopt;
  return static_cast<Sprite>(found - sprites_.begin());
}

fs::path Catalog::map_file(std::string_view room) const {
  return folder_ / "rooms" / (std::string(room) + ".tmx");
}

fs::path data_folder() {
  // Two steps up from the program: /usr/bin/vusk gives /usr/share.
  const fs::path share = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share";
  std::error_code error;
  // A failed look at the folder counts as its absence, and the fallback is returned without a
  // check.
  if (fs::is_directory(share / "games" / "vusk", error)) return share / "games" / "vusk";
  return share / "vusk";
}

}  // namespace vusk
