/*
 * Holds map_mistakes to the exact texts it gives for broken maps. The helper mistakes_in wraps a
 * few objects and layers in a small map on disk, checks it against the game's catalog and rules,
 * and cuts the path off each answer. The last test makes its own files, as some of them are not
 * even files that can be read.
 */
#include "tools/maps/map_check.hpp"

#include <sys/stat.h>

#include <fstream>

#include "game/game.hpp"
#include "tests/support/playtest.hpp"

namespace vusk {
namespace {

std::vector<std::string> mistakes_in(const std::string& objects, const std::string& layers = "") {
  const ScratchFile map("room.tmx", R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.8" orientation="orthogonal" width="100" height="45" tilewidth="32" tileheight="32">
 <properties>
  <property name="theme" value="jungle"/>
 </properties>
)" + layers + R"(
 <objectgroup id="9" name="objects">
)" + objects + R"(
 </objectgroup>
</map>
)");
  // The stream is a temporary, closed at the end of the statement, so the list is on disk before
  // the checker runs. It stands beside the map and offers a type for which the rules have no
  // object.
  std::ofstream(map.path.parent_path() / "objecttypes.xml")
      << R"(<objecttypes><objecttype name="object_caveman9"/></objecttypes>)";
  std::vector<std::string> found = map_mistakes(map.path, catalog(), game_rules());
  // Drops the path and the ": " after it. A text shorter than that would become empty, since erase
  // stops at its end.
  for (std::string& mistake : found) mistake.erase(0, map.path.string().size() + 2);
  return found;
}

// A layer and five objects give six mistakes: the second object with id 2 has two, its repeated id
// and its unknown skin, while object 5 has none. ElementsAre also fixes their order, with the
// layer first as in the file.
TEST(MapCheck, NamesEveryMistakeWithItsObjectAndTheNearestKnownName) {
  EXPECT_THAT(
      mistakes_in(R"(
  <object id="1" type="object_cavemen3" x="100" y="200"><point/></object>
  <object id="2" type="scenery" name="jungle_fren" x="300" y="1120"><point/></object>
  <object id="2" type="object_simple_wall" name="jungle_ledg" x="0" y="1120" width="640" height="320"/>
  <object id="4" type="object_caveman9" x="500" y="1020"><point/></object>
  <object id="5" type="object_simple_wall" name="bare" x="640" y="1120" width="640" height="320"/>)",
                  R"(<imagelayer id="8" name="jungle_skies" offsetx="0" offsety="-96"/>)"),
      testing::ElementsAre(
          R"(layer 8: there is no background "jungle_skies"; the nearest is "jungle_sky")",
          R"(object 1 at 100, 200: there is no object "object_cavemen3"; the nearest is "object_caveman1")",
          R"(object 2 at 300, 1120: there is no scenery "jungle_fren"; the nearest is "jungle_fern")",
          "object 2 at 0, 1120: another object has the id 2",
          R"(object 2 at 0, 1120: there is no ground skin "jungle_ledg"; the nearest is "jungle_ledge")",
          R"(object 4 at 500, 1020: Tiled offers "object_caveman9", but it has no line in game/objects.cpp)"));
}

// Loading ends at its first error. The first map lacks a controller_pause too, yet only its wall
// is named; with the wall gone, the second map shows the other error. The third has no
// controller_11 and passes without a controller_pause.
TEST(MapCheck, LoadsAMapWithoutThoseMistakesAsTheGameDoes) {
  EXPECT_THAT(mistakes_in(R"(
  <object id="1" type="controller_11" x="320" y="1120"><point/></object>
  <object id="2" type="object_simple_wall" x="0" y="1120" width="0" height="320"/>)"),
              testing::ElementsAre(testing::EndsWith("the wall at 0, 1120 has no area")));
  EXPECT_THAT(
      mistakes_in(R"(<object id="1" type="controller_11" x="320" y="1120"><point/></object>)"),
      testing::ElementsAre(testing::EndsWith("a level needs its controller_pause")));
  EXPECT_THAT(mistakes_in(R"(<object id="1" type="scenery" name="jungle_fern" x="1" y="2"/>)"),
              testing::IsEmpty());
}

std::string repeated(std::string_view text, int times) {
  std::string all;
  for (int time = 0; time < times; ++time) all += text;
  return all;
}

TEST(MapCheck, GivesAFileThatIsNotWhatItSeemsOneShortLineAMistake) {
  // Captures the content by value, because the text passed in may be a temporary that is gone
  // before the loop calls the function.
  const auto write = [](const std::string& content) {
    return [content](const std::filesystem::path& file) { std::ofstream(file) << content; };
  };
  // Each name ends in its own number, so the twenty are distinct and must give twenty lines, each
  // with its name cut short.
  const std::string huge_name(100'000, 'q');
  std::string unknown_objects;
  for (int id = 1; id <= 20; ++id) {
    unknown_objects +=
        fmt::format(R"(<object id="{}" type="{}{}" x="1" y="2"/>)", id, huge_name, id);
  }
  struct Row {
    std::function<void(const std::filesystem::path&)> make;
    std::string mistake;
    std::size_t count = 1;
  };
  for (const Row& row : std::vector<Row>{
           {[](const auto& file) { mkfifo(file.c_str(), 0600); }, "a.tmx: is not a plain file"},
           {[](const auto& file) { std::filesystem::create_directory(file); },
            "a.tmx: is not a plain file"},
           {write(
                fmt::format(R"(<map width="1" height="1" tilewidth="1" tileheight="1">{}{}</map>)",
                            repeated("<group>", 200'000), repeated("</group>", 200'000))),
            "a.tmx: its groups are nested over 64 deep"},
           {write(R"(<map width="10" height="10" tilewidth="32" tileheight="32"><objectgroup>)" +
                  unknown_objects + "</objectgroup></map>"),
            R"(: there is no object "qqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqq...")", 20},
           {write(R"(<map width="0" height="10" tilewidth="32" tileheight="32"/>)"),
            R"(a.tmx: width="0" of map is not a number above 0)"}}) {
    // The row decides what stands at the path. Opening a named pipe to read waits for a writer,
    // and none comes here, so a checker that opened it before looking at its kind would hang.
    const ScratchFile map("a.tmx");
    row.make(map.path);
    const std::vector<std::string> found = map_mistakes(map.path, catalog(), game_rules());
    // Each also holds for an empty list, so it is SizeIs that proves a mistake was found. The
    // limit grows with the path, so a long scratch folder does not break it.
    EXPECT_THAT(found,
                testing::AllOf(testing::SizeIs(row.count),
                               testing::Each(testing::AllOf(
                                   testing::HasSubstr(row.mistake),
                                   testing::SizeIs(testing::Lt(map.path.string().size() + 150))))))
        << row.mistake;
  }
}

}  // namespace
}  // namespace vusk
