/*
 * Collects the <v:sprite> elements of the art sheets into SpriteSource records and puts them in
 * their final order. list_sprites walks the children of each sheet's root and hands each sprite to
 * read_sprite, which reads its attributes and builds its frames. Malformed numbers and names used
 * twice end in an exception, so a caller never gets a partial list.
 */
#include "tools/bake/picture/sprite_source.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "tools/bake/picture/words.hpp"

namespace vusk::bake {
namespace {

std::optional<Box> read_box(const Element& element, const char* attribute) {
  if (!element.has(attribute)) return std::nullopt;
  // An absent attribute is allowed and gives nothing, but one that is present must hold exactly
  // four numbers, or numbers() throws.
  const std::vector<double> edges = numbers(element[attribute], 4);
  return Box{edges[0], edges[1], edges[2], edges[3]};
}

std::optional<int> read_colours(const Element& element) {
  if (!element.has("colours")) return std::nullopt;
  const double colours = number(element["colours"]);
  if (colours < 1 || colours > 256) {
    throw std::runtime_error(fmt::format("{}: colours must be from 1 to 256", element["name"]));
  }
  // The range is tested before the fraction is cut off: 16.5 becomes 16, while 256.5 is refused.
  return static_cast<int>(colours);
}

SpriteSource read_sprite(const Element& element) {
  SpriteSource sprite{element["name"], element.sheet->name, read_box(element, "box"),
                      read_box(element, "mask"), read_colours(element)};
  std::vector<Element> contents;
  element.for_each_child([&](const Element& child) {
    if (child.is("v:frame")) contents.push_back(child);
  });
  if (contents.empty()) {
    // Without <v:frame> children, the sprite element itself stands in for each frame. With
    // frames="4" the list holds it four times, and only index, 0 to 3, tells the poses apart.
    contents.assign(element.has("frames") ? std::stoul(element["frames"]) : 1, element);
  }
  const std::vector<double> origin = numbers(element.has("origin") ? element["origin"] : "0 0", 2);
  for (const Element& content : contents) {
    // The index is the number of frames pushed so far, so it has to be read before this one is
    // added. A frame without a box of its own takes the sprite's, which may be absent too.
    sprite.frames.push_back({.content = content,
                             .index = static_cast<int>(sprite.frames.size()),
                             .count = static_cast<int>(contents.size()),
                             .origin = {origin[0], origin[1]},
                             .box = content.has("box") ? read_box(content, "box") : sprite.box,
                             .repeat = content["repeat"]});
  }
  return sprite;
}

}  // namespace

std::vector<SpriteSource> list_sprites(const ArtLibrary& art) {
  std::vector<SpriteSource> sprites;
  for (const auto& [name, sheet] : art.sheets()) {
    Element{&sheet, sheet.document.document_element()}.for_each_child([&](const Element& child) {
      if (child.is("v:sprite")) sprites.push_back(read_sprite(child));
    });
  }
  // Sorting by name brings equal names side by side, which adjacent_find needs to see them.
  std::ranges::sort(sprites, {}, &SpriteSource::name);
  if (const auto twin = std::ranges::adjacent_find(sprites, {}, &SpriteSource::name);
      twin != sprites.end()) {
    throw std::runtime_error(
        fmt::format("{} is in both {}.svg and {}.svg", twin[0].name, twin[0].sheet, twin[1].sheet));
  }
  // False sorts before true, so the sprites named by the code come first. The sort must be stable
  // to keep the order by name within both groups.
  std::ranges::stable_sort(sprites, {}, &SpriteSource::named_by_maps);
  return sprites;
}

}  // namespace vusk::bake
