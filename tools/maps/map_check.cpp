/*
 * Checks a map in two passes: first it compares the names on layers and objects with those that
 * the catalog, the rulebook and Tiled's list hold, and then, if nothing was found, it runs the
 * game's own loader. A MapCheck gathers the known names when it is made and moves its mistakes out
 * at the end, so one object serves one map and one call. Unknown names go through an edit
 * distance, to suggest a known one.
 */
#include "tools/maps/map_check.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <pugixml.hpp>
#include <set>

#include "runtime/asset_error.hpp"
#include "runtime/ground_skin.hpp"
#include "runtime/map_file.hpp"
#include "runtime/room_map.hpp"

namespace vusk {
namespace {

namespace fs = std::filesystem;

// The loader takes a display size, and a fixed one keeps the check from depending on the machine's
// screen.
constexpr Size display{1920, 1080};
/// Longer than any name that the game knows, so that a name of megabytes is compared by its start.
constexpr std::size_t longest_name = 64;

/// How many letters must be put in, left out or changed to make one word the other.
std::size_t distance(std::string_view from, std::string_view to) {
  // One row of the edit-distance table is kept and overwritten in place. Before step i, row[j] is
  // the distance from the first i - 1 letters of `from` to the first j of `to`, and `diagonal`
  // saves the entry up and to the left before it is lost. From "ab" to "b" the row goes from 0 1
  // to 1 1 to 2 1, so the distance is 1.
  std::vector<std::size_t> row(to.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (std::size_t i = 1; i <= from.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= to.size(); ++j) {
      const std::size_t above = row[j];
      row[j] =
          std::min({row[j] + 1, row[j - 1] + 1, diagonal + (from[i - 1] == to[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[to.size()];
}

/// The known name that takes the fewest changes, and of those the one that starts alike longest.
std::string nearest(std::string_view whole_name, const std::set<std::string, std::less<>>& known) {
  const std::string_view name = whole_name.substr(0, longest_name);
  const auto best = std::ranges::min_element(known, {}, [&](const std::string& candidate) {
    const std::ptrdiff_t alike = std::ranges::mismatch(name, candidate).in1 - name.begin();
    // Pairs compare by distance first and then by the negated common start, so less is better in
    // both. For "bat", the names "cat" and "bar" are each one change away, but their pairs are (1,
    // 0) and (1, -2), and "bar" wins.
    return std::pair(distance(name, candidate), -alike);
  });
  return best == known.end() ? "" : fmt::format("; the nearest is \"{}\"", *best);
}

/// The names that Tiled offers beside the maps, if it has a list of them there.
std::set<std::string, std::less<>> offered_types(const fs::path& folder) {
  std::set<std::string, std::less<>> names;
  pugi::xml_document types;
  try {
    read_xml_file(folder / "objecttypes.xml", types);
  } catch (const std::runtime_error&) {
    return names;
  }
  for (const pugi::xml_node type : types.child("objecttypes").children("objecttype")) {
    names.emplace(type.attribute("name").value());
  }
  return names;
}

class MapCheck {
 public:
  MapCheck(fs::path file, const Catalog& catalog, const Rulebook& rules)
      : file_(std::move(file)), catalog_(catalog), rules_(rules) {
    objects_ = {std::string(rules.wall), "scenery", "foreground"};
    for (const ObjectType& type : rules.objects) objects_.emplace(type.name);
    for (const SpriteInfo& sprite : catalog.sprites()) {
      // Code names the other sprites; a map can name only those of the settings.
      if (!sprite.sheet.starts_with("settings/")) continue;
      scenery_.insert(sprite.name);
      // A skin is a settings sprite with exactly SkinPiece::count frames. These skins also pass as
      // scenery, while "bare" is put in by hand and needs no sprite.
      if (sprite.frame_count == static_cast<int>(SkinPiece::count)) skins_.insert(sprite.name);
    }
    skins_.emplace("bare");
  }

  std::vector<std::string> mistakes() {
    try {
      pugi::xml_document document;
      read_xml_file(file_, document);
      for_each_layer(document.child("map"), [&](pugi::xml_node layer) {
        const std::string_view tag = layer.name();
        if (tag == "imagelayer") check_layer(layer);
        if (tag != "objectgroup") return;
        for (const pugi::xml_node object : layer.children("object")) check_object(object);
      });
    } catch (const std::runtime_error& error) {
      // A file that cannot be read leaves nothing to walk or to load, so this mistake ends the
      // check.
      add(error.what());
      return std::move(mistakes_);
    }
    if (mistakes_.empty()) load_as_the_game_does();
    return std::move(mistakes_);
  }

 private:
  void check_layer(pugi::xml_node layer) {
    const std::string_view name = layer.attribute("name").value();
    if (!scenery_.contains(name)) {
      add(fmt::format("layer {}: there is no background {}{}",
                      shortened(layer.attribute("id").value()), quoted(name),
                      nearest(name, scenery_)));
    }
  }

  void check_object(pugi::xml_node object) {
    const std::string id = object.attribute("id").value();
    const std::string where =
        fmt::format("object {} at {}, {}", shortened(id), shortened(object.attribute("x").value()),
                    shortened(object.attribute("y").value()));
    if (!ids_.insert(id).second) {
      add(fmt::format("{}: another object has the id {}", where, shortened(id)));
    }

    const std::string_view type = object.attribute("type").value();
    const std::string_view name = object.attribute("name").value();
    if (type == rules_.wall) {
      // A wall may go without a name. Scenery has no such allowance, and its empty name is looked
      // up like any other.
      if (!name.empty() && !skins_.contains(name)) {
        add(fmt::format("{}: there is no ground skin {}{}", where, quoted(name),
                        nearest(name, skins_)));
      }
    } else if (type == "scenery" || type == "foreground") {
      if (!scenery_.contains(name)) {
        add(fmt::format("{}: there is no scenery {}{}", where, quoted(name),
                        nearest(name, scenery_)));
      }
    } else if (!objects_.contains(type)) {
      // Reached only for types that the game lacks, so that a type missing from the game is told
      // apart from a misspelt one, where a nearest name helps.
      if (offered_.contains(type)) {
        add(fmt::format("{}: Tiled offers {}, but it has no line in game/objects.cpp", where,
                        quoted(type)));
      } else {
        add(fmt::format("{}: there is no object {}{}", where, quoted(type),
                        nearest(type, objects_)));
      }
    }
  }

  void load_as_the_game_does() {
    try {
      load_room_map(file_, catalog_, rules_, display);
    } catch (const AssetError& error) {
      mistakes_.emplace_back(error.what());
    }
  }

  void add(const std::string& mistake) {
    mistakes_.push_back(fmt::format("{}: {}", file_.string(), mistake));
  }

  fs::path file_;
  const Catalog& catalog_;
  const Rulebook& rules_;
  std::set<std::string, std::less<>> objects_;
  // Members are initialised in the order they are declared, so file_ has to stay above this one,
  // which needs its folder.
  std::set<std::string, std::less<>> offered_ = offered_types(file_.parent_path());
  std::set<std::string, std::less<>> scenery_;
  std::set<std::string, std::less<>> skins_;
  std::set<std::string> ids_;
  std::vector<std::string> mistakes_;
};

}  // namespace

std::vector<std::string> map_mistakes(const fs::path& file, const Catalog& catalog,
                                      const Rulebook& rules) {
  return MapCheck(file, catalog, rules).mistakes();
}

}  // namespace vusk
