/*
 * Bakes sprites in parallel and reuses the pages of those that have not changed. Every sprite is
 * composed to SVG text on each run, because its fingerprint is taken from that text; painting,
 * packing and writing are skipped when the cached record has the same fingerprint and its pages
 * exist. Each worker fills its own entry, and once all are done the entries decide which old pages
 * are removed and become sprites.json.
 */
#include "tools/bake/picture/bake_pictures.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <nlohmann/json.hpp>
#include <set>

#include "runtime/parallel.hpp"
#include "tools/bake/common/files.hpp"
#include "tools/bake/picture/pages.hpp"
#include "tools/bake/picture/studio.hpp"

namespace vusk::bake {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// Raise it when the same drawing would now be baked differently.
constexpr int bake_revision = 2;

json edges(const Box& box) { return {box.left, box.top, box.right, box.bottom}; }

// Whatever affects the baked pages or the entry has to enter here, or old results would pass for
// current ones. The sprite's name is left out, since the record is already filed under it.
std::string fingerprint_of(const SpriteSource& sprite, const std::vector<std::string>& frames) {
  json all{bake_revision, sprite.sheet, edges(sprite.box.value_or(Box{})),
           edges(sprite.mask.value_or(Box{})), sprite.most_colours.value_or(0)};
  for (std::size_t i = 0; i < frames.size(); ++i) {
    all.push_back({fingerprint(frames[i]), edges(sprite.frames[i].box.value_or(Box{}))});
  }
  return fingerprint(all.dump());
}

json bake_sprite(const SpriteSource& sprite, const std::vector<std::string>& composed,
                 const fs::path& output) {
  std::vector<Image> frames;
  for (const FrameSource& frame : sprite.frames) {
    frames.push_back(paint_frame(sprite, frame, composed[frame.index]));
  }
  const Box bounds = bounds_of(sprite, frames);
  // The mask falls back to the bounds, which must therefore be known before the entry is made.
  json entry{{"name", sprite.name},
             {"sheet", sprite.sheet},
             {"bounds", edges(bounds)},
             {"mask", edges(sprite.mask.value_or(bounds))},
             {"pages", json::array()}};
  const Pages pages = pack(frames);
  for (const Image& page : pages.images) {
    // The number is the count of pages listed so far, so the first file ends in ".0.png" and the
    // next in ".1.png".
    const std::string file = fmt::format("pictures/{}.{}.png", sprite.name, entry["pages"].size());
    write_png(page, output / file, sprite.most_colours);
    entry["pages"].push_back(file);
  }
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const Slot& slot = pages.slots[i];
    const Image& frame = frames[i];
    // A plain array without keys: readers depend on this order, and on frames being listed in the
    // order of the sprite.
    entry["frames"].push_back({slot.page, slot.x, slot.y, frame.width, frame.height, frame.left,
                               frame.top, is_opaque(frame)});
  }
  return entry;
}

bool is_up_to_date(const json& entry, const std::string& print, const fs::path& output) {
  // A record that was absent or unreadable is not an object, and the test stops there before any
  // member is looked up.
  return entry.is_object() && entry.value("fingerprint", "") == print &&
         std::ranges::all_of(entry.at("pages"), [&](const json& page) {
           return fs::exists(output / page.get<std::string>());
         });
}

// Needs the entries of all sprites, reused ones included, because a page that no entry lists is
// deleted.
void remove_unused_pages(const std::vector<json>& entries, const fs::path& output) {
  std::set<fs::path> used;
  for (const json& entry : entries) {
    for (const json& page : entry.at("pages")) used.insert(output / page.get<std::string>());
  }
  for (const fs::path& file : files_below(output / "pictures", ".png")) {
    if (!used.contains(file)) fs::remove(file);
  }
}

}  // namespace

void bake_pictures(const fs::path& assets, const fs::path& output) {
  const Studio studio(assets);
  std::vector<json> entries(studio.sprites.size());
  std::atomic<int> baked = 0;
  parallel_for(entries.size(), [&](std::size_t index) {
    const SpriteSource& sprite = studio.sprites[index];
    const std::vector<std::string> composed = studio.compose_frames(sprite);
    const std::string print = fingerprint_of(sprite, composed);
    const fs::path record = output / ".cache" / "pictures" / (sprite.name + ".json");
    json& entry = entries[index];
    // With false as the last argument a damaged record gives a discarded value instead of an
    // exception, and the sprite is baked again.
    if (fs::exists(record)) entry = json::parse(read_file(record), nullptr, false);
    if (!is_up_to_date(entry, print, output)) {
      // The old record goes first and the new one is written last. If baking fails in between, no
      // record vouches for pages that are half replaced.
      fs::remove(record);
      entry = bake_sprite(sprite, composed, output);
      entry["fingerprint"] = print;
      write_if_changed(record, entry.dump());
      ++baked;
    }
    // The fingerprint serves the cache alone and is kept out of sprites.json.
    entry.erase("fingerprint");
  });
  remove_unused_pages(entries, output);
  // Entries stand in the order of studio.sprites, whichever worker finished first.
  write_if_changed(output / "sprites.json", json(entries).dump());
  fmt::print("Baked {} of {} sprites\n", baked.load(), entries.size());
}

}  // namespace vusk::bake
