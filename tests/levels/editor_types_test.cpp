// Tiled offers the game's objects by name, from the types file beside the maps.
#include <pugixml.hpp>
#include <set>

#include "game/objects.hpp"
#include "tests/support/playtest.hpp"

namespace vusk {
namespace {

TEST(EditorTypes, AreTheGamesObjectsAndHoldEveryTypeThatAMapUses) {
  pugi::xml_document types;
  ASSERT_TRUE(types.load_file(source_path("assets/rooms/objecttypes.xml").c_str()));
  std::set<std::string> offered;
  for (const pugi::xml_node type : types.child("objecttypes").children("objecttype")) {
    offered.insert(type.attribute("name").value());
  }
  std::set<std::string> known{"object_simple_wall", "scenery", "foreground"};
  for (const ObjectType& type : all_objects()) known.emplace(type.name);
  EXPECT_EQ(offered, known) << "assets/rooms/objecttypes.xml lists other objects than the game";

  for (const auto& entry : std::filesystem::directory_iterator(source_path("assets/rooms"))) {
    if (entry.path().extension() != ".tmx") continue;
    pugi::xml_document map;
    ASSERT_TRUE(map.load_file(entry.path().c_str())) << entry.path();
    for (const pugi::xpath_node placed : map.select_nodes("//object[@type]")) {
      const std::string type = placed.node().attribute("type").value();
      EXPECT_TRUE(offered.contains(type)) << entry.path().filename() << " uses " << type;
    }
  }
}

}  // namespace
}  // namespace vusk
