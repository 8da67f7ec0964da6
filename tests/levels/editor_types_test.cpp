// Tiled offers by name, from the types file beside the maps, what a map may place.
#include <fmt/format.h>

#include <map>
#include <pugixml.hpp>
#include <set>

#include "game/objects.hpp"
#include "tests/support/playtest.hpp"

namespace vusk {
namespace {

using Names = std::set<std::string>;

/// Whether each type offers the property "mirrored".
std::map<std::string, bool> offered_types() {
  pugi::xml_document types;
  if (!types.load_file(source_path("assets/rooms/objecttypes.xml").c_str())) {
    throw std::runtime_error("assets/rooms/objecttypes.xml cannot be read");
  }
  std::map<std::string, bool> offered;
  for (const pugi::xml_node type : types.child("objecttypes").children("objecttype")) {
    offered[type.attribute("name").value()] =
        !type.find_child_by_attribute("property", "name", "mirrored").empty();
  }
  return offered;
}

Names placed_types() {
  Names placed;
  for (const auto& entry : std::filesystem::directory_iterator(source_path("assets/rooms"))) {
    if (entry.path().extension() != ".tmx") continue;
    pugi::xml_document map;
    if (!map.load_file(entry.path().c_str())) throw std::runtime_error(entry.path().string());
    for (const pugi::xpath_node object : map.select_nodes("//object[@type]")) {
      placed.emplace(object.node().attribute("type").value());
    }
  }
  return placed;
}

/// Those of `names` that `others` lacks.
std::string lacking(const Names& names, const Names& others) {
  std::vector<std::string> missing;
  std::ranges::set_difference(names, others, std::back_inserter(missing));
  return fmt::format("{}", fmt::join(missing, " "));
}

TEST(EditorTypes, AreWhatTheMapsPlaceOfTheGamesObjects) {
  Names offered;
  for (const auto& [name, mirrored] : offered_types()) offered.insert(name);
  Names known{"object_simple_wall", "scenery", "foreground"};
  for (const ObjectType& type : all_objects()) known.emplace(type.name);
  const Names placed = placed_types();

  EXPECT_EQ(lacking(offered, known), "") << "offered, but not in game/objects.cpp";
  EXPECT_EQ(lacking(placed, offered), "") << "placed, but not in assets/rooms/objecttypes.xml";
  EXPECT_EQ(lacking(offered, placed), "") << "offered, but no map places it";
}

/// Mirroring turns the picture and the mask, so an object without a picture has no use for it.
TEST(EditorTypes, OfferMirroringToWhatHasAPicture) {
  Playtest game("goto level_11");
  for (const auto& [name, mirrored] : offered_types()) {
    if (name == "object_simple_wall") {
      EXPECT_FALSE(mirrored) << name;
      continue;
    }
    bool has_picture = name == "scenery" || name == "foreground";
    if (!has_picture) {
      game.place(name, {1000, 500});
      has_picture = game.all(name).back()->sprite != Sprite::none;
    }
    EXPECT_EQ(mirrored, has_picture) << name;
  }
}

}  // namespace
}  // namespace vusk
