/*
 * Turns a Tiled XML map into a RoomMap and reports bad input as an AssetError that names the file.
 * load_room_map parses the document and passes its root to a MapReader, which settles the theme,
 * size and shift first, then walks the layers, and last builds what depends on all the walls: the
 * index, the open top and the ground. The small helpers above it check attributes and throw plain
 * runtime errors, which load_room_map wraps. The game's own check sees the map only once it is
 * complete.
 */
#include "runtime/room_map.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <pugixml.hpp>
#include <stdexcept>

#include "runtime/asset_error.hpp"
#include "runtime/ground_skin.hpp"
#include "runtime/parse.hpp"

namespace vusk {
namespace {

// Exclusive where it serves as a limit: a room exactly this wide is refused.
constexpr double largest_room_px = 262144;
/// A background that moves ten times as fast as the camera is already past seeing.
constexpr double fastest_sink_rate = 10;
/// Of a value that is wrong, as much as names it: a broken file's may run to megabytes.
constexpr std::size_t longest_quote = 40;
/// Far more than an editor's user would make; any deeper is damage, which must not exhaust the
/// stack.
constexpr int deepest_groups = 64;
constexpr Rgb plain_sky{169, 224, 238};

/// The start of the text, on one line.
std::string quoted(std::string_view text) {
  // Stops at the first control character, such as a line break. Taking the letter as unsigned
  // keeps the bytes of UTF-8 text, which may be negative as char, from counting as one.
  const auto* const end = std::ranges::find_if(text.substr(0, longest_quote),
                                               [](unsigned char letter) { return letter < ' '; });
  const std::string_view start = text.substr(0, static_cast<std::size_t>(end - text.begin()));
  return fmt::format("\"{}{}\"", start, start.size() < text.size() ? "..." : "");
}

/// A number between `low` and `high`.
double number(pugi::xml_node node, const char* name, std::optional<double> fallback = {},
              double low = -HUGE_VAL, double high = HUGE_VAL) {
  // The fallback serves only an attribute that is absent. One that is there but empty goes on to
  // fail as a number, as does an absent one without a fallback.
  if (fallback && node.attribute(name).empty()) return *fallback;
  const std::string_view text = node.attribute(name).value();
  const std::optional<double> value = parse_number<double>(text);
  // The limits themselves are refused, as is what lies within the tolerance of them. The message
  // mentions the range only if the text was a number at all.
  if (value && between(low, *value, high)) return *value;
  const std::string_view id = node.attribute("id").value();
  throw std::runtime_error(fmt::format("{}={} of {}{} is not a number{}", name, quoted(text),
                                       node.name(), id.empty() ? "" : " " + quoted(id),
                                       value ? fmt::format(" between {} and {}", low, high) : ""));
}

double size(pugi::xml_node node, const char* name) {
  return number(node, name, {}, 0, largest_room_px);
}

// If any link of the chain is missing, pugixml yields an empty attribute, which reads as "" or
// false, so callers need no check of their own.
pugi::xml_attribute property(pugi::xml_node node, const char* name) {
  return node.child("properties").find_child_by_attribute("name", name).attribute("value");
}

/// "#rrggbb", or "#aarrggbb".
Rgb colour(std::string_view text) {
  unsigned value = 0;
  // The min keeps substr from throwing out_of_range on an empty text, which then fails the test
  // for '#'.
  const std::string_view digits = text.substr(std::min<std::size_t>(1, text.size()));
  if (!text.starts_with('#') || (digits.size() != 6 && digits.size() != 8) ||
      std::from_chars(digits.begin(), digits.end(), value, 16).ptr != digits.end()) {
    throw std::runtime_error(fmt::format("{} is not a colour", quoted(text)));
  }
  // The casts keep the low byte of each shift, so the alpha of an eight-digit colour drops out:
  // "#80a9e0ee" gives a9, e0, ee.
  return {static_cast<std::uint8_t>(value >> 16U), static_cast<std::uint8_t>(value >> 8U),
          static_cast<std::uint8_t>(value)};
}

// Fills one RoomMap. Walls gather in walls_by_skin_ while the layers are read, so a reader serves
// for a single map. It holds references to the map, catalog and rules, which must outlive it.
class MapReader {
 public:
  MapReader(RoomMap& map, const Catalog& catalog, const Rulebook& rules)
      : map_(map), catalog_(catalog), rules_(rules) {}

  void read(pugi::xml_node root, Size display) {
    if (root.empty()) throw std::runtime_error("holds no <map>");
    theme_ = property(root, "theme").value();
    const pugi::xml_attribute sky = root.attribute("backgroundcolor");
    map_.sky = sky.empty() ? plain_sky : colour(sky.value());
    map_.size = {size(root, "width") * size(root, "tilewidth"),
                 size(root, "height") * size(root, "tileheight")};
    // Factors that pass one by one may still multiply to too much: 1000 tiles of 300 pixels make
    // 300000.
    if (!between(0, map_.size.width, largest_room_px) ||
        !between(0, map_.size.height, largest_room_px)) {
      throw std::runtime_error(
          fmt::format("no room is {} x {}", map_.size.width, map_.size.height));
    }
    const bool fills_display = property(root, "fills_display").as_bool();
    if (fills_display) {
      // Puts the map's bottom edge on that of the display: a map 600 high on a display of 720
      // moves its objects down by 120. This needs the map's own height, so it comes before the
      // size is replaced.
      shift_.y = display.height - map_.size.height;
      map_.size = display;
    }
    read_layers(root, 0);
    map_.wall_index = WallIndex(map_.walls, map_.size);
    // Looks for walls along the top edge in the index built just above. A map that fills the
    // display never counts as open.
    map_.open_above = !fills_display && !map_.wall_index.overlaps({0, -1, map_.size.width, 1});
    skin_ground();
  }

 private:
  void read_layers(pugi::xml_node parent, int depth) {
    // The root is at depth 0, so 64 nested groups pass and the next one throws.
    if (depth > deepest_groups) {
      throw std::runtime_error(fmt::format("its groups are nested over {} deep", deepest_groups));
    }
    for (const pugi::xml_node layer : parent.children()) {
      const std::string_view tag = layer.name();
      if (tag == "group") read_layers(layer, depth + 1);
      if (tag == "imagelayer") read_background(layer);
      // Other kinds of layer are passed over without an error.
      if (tag != "objectgroup") continue;
      for (const pugi::xml_node object : layer.children("object")) read_object(object);
    }
  }

  void read_background(pugi::xml_node layer) {
    // Layers are added in document order, which is the order of drawing, back to front. Unlike
    // objects, they do not take shift_.
    map_.layers.push_back(
        {.sprite = sprite(layer.attribute("name").value()),
         .offset_y = number(layer, "offsety", 0, -largest_room_px, largest_room_px),
         .sink_rate = number(layer, "parallaxy", 1, -fastest_sink_rate, fastest_sink_rate),
         .repeats_upward = layer.attribute("repeaty").as_bool(),
         .covers_display = property(layer, "cover").as_bool()});
  }

  void read_object(pugi::xml_node object) {
    const std::string_view type = object.attribute("type").value();
    const std::string_view name = object.attribute("name").value();
    const Point at = Point{number(object, "x"), number(object, "y")} + shift_;
    const bool mirrored = property(object, "mirrored").as_bool();
    // For a wall the name is its skin; for scenery it is the sprite. These fixed types are tried
    // before the rulebook's objects, so they win over an object of the same name.
    if (type == rules_.wall) {
      add_wall(Box::sized(at.x, at.y, number(object, "width"), number(object, "height")), name);
    } else if (type == "scenery" || type == "foreground") {
      (type == "scenery" ? map_.scenery : map_.foreground).push_back({sprite(name), at, mirrored});
    } else if (const ObjectType* known = rules_.object_named(type)) {
      // Keeps a pointer into the rulebook's objects, which must therefore outlive the map.
      map_.placements.push_back({known, at, mirrored, look_of(type)});
    } else {
      throw std::runtime_error(fmt::format("there is no object {}", quoted(type)));
    }
  }

  void add_wall(const Box& box, std::string_view skin) {
    if (box.width() <= 0 || box.height() <= 0) {
      throw std::runtime_error(fmt::format("the wall at {}, {} has no area", box.left, box.top));
    }
    // A wall is solid however it looks: it joins walls before its skin is considered, so a "bare"
    // one still blocks but draws nothing.
    map_.walls.push_back(box);
    if (theme_.empty()) {
      map_.plain_walls.push_back(box);
    } else if (skin != "bare") {
      // The string from ground_name() lives only until the end of this statement, so the view of
      // it must not be stored in a variable first.
      const Sprite worn = sprite(skin.empty() ? ground_name() : skin);
      // Compares names, so that a wall which names the theme's ground itself is grouped with those
      // that name no skin.
      walls_by_skin_[{catalog_[worn].name == ground_name(), worn}].push_back(box);
    }
  }

  void skin_ground() {
    for (const auto& [order, walls] : walls_by_skin_) {
      const SpriteInfo& skin = catalog_[order.second];
      // A wall may name any sprite in the catalog, so the frame count shows whether it has a frame
      // for each piece.
      if (skin.frame_count != static_cast<int>(SkinPiece::count)) {
        throw std::runtime_error(fmt::format("{} is not a ground skin", skin.name));
      }
      const std::vector<Tiling> pieces = skin_walls(walls, order.second, map_.box(), catalog_);
      map_.ground.insert(map_.ground.end(), pieces.begin(), pieces.end());
    }
  }

  std::string ground_name() const { return theme_ + "_ground"; }

  /// "volcano_danger" for "object_danger".
  Sprite look_of(std::string_view object) const {
    // A type without an underscore has no look of its own. Neither is a themed sprite that does
    // not exist an error, unlike in sprite().
    const std::size_t prefix = object.find('_');
    if (theme_.empty() || prefix == std::string_view::npos) return Sprite::none;
    return catalog_.sprite_named(theme_ + std::string(object.substr(prefix)))
        .value_or(Sprite::none);
  }

  Sprite sprite(std::string_view name) const {
    if (const std::optional<Sprite> found = catalog_.sprite_named(name)) return *found;
    throw std::runtime_error(fmt::format("there is no sprite {}", quoted(name)));
  }

  RoomMap& map_;
  const Catalog& catalog_;
  const Rulebook& rules_;
  std::string theme_;
  Point shift_;
  /// Keyed so that the theme's own ground comes last.
  std::map<std::pair<bool, Sprite>, std::vector<Box>> walls_by_skin_;
};

}  // namespace

RoomMap load_room_map(const std::filesystem::path& file, const Catalog& catalog,
                      const Rulebook& rules, Size display) {
  RoomMap map{.file = file, .name = file.stem().string()};
  try {
    std::error_code error;
    // A file that does not exist passes this test and is left for load_file to report.
    if (std::filesystem::exists(file, error) && !std::filesystem::is_regular_file(file, error)) {
      throw std::runtime_error("is not a plain file");
    }
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_file(file.c_str());
    if (!parsed) throw std::runtime_error(parsed.description());
    MapReader(map, catalog, rules).read(document.child("map"), display);
  } catch (const std::runtime_error& error) {
    throw AssetError(file, error.what());
  }
  // Outside the try, since check_map throws AssetErrors of its own.
  rules.check_map(map);
  return map;
}

}  // namespace vusk
