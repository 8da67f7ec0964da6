// What every level's map must be, whatever its idea.
#include <algorithm>
#include <map>
#include <set>

#include "game/enemies/enemy.hpp"
#include "game/level/creatures.hpp"
#include "game/level/heroes.hpp"
#include "game/level/parallax.hpp"
#include "game/objects.hpp"
#include "runtime/time.hpp"
#include "tests/support/cast_row.hpp"
#include "tests/support/playtest.hpp"
#include "tools/solve/census.hpp"

namespace vusk {
namespace {

template <class T>
bool is_a(const Instance& instance) {
  return dynamic_cast<const T*>(&instance) != nullptr;
}

struct Layout : testing::TestWithParam<Level> {
  static std::string entry() { return fmt::format("goto {}", GetParam().room().name); }

  std::string describe(const Instance& instance) {
    return fmt::format("{} at {}, {}", game.world().rules().name_of(instance), instance.x,
                       instance.y);
  }

  Playtest game{entry()};
  const RoomMap& map = game.world().map();
};

TEST_P(Layout, HasTheMeasuresAndFurnitureOfALevel) {
  EXPECT_THAT(read_text(map.file), testing::HasSubstr(R"(name="idea")"));
  EXPECT_TRUE(map.size.width >= 16000 && map.size.width <= 32000) << map.size.width;
  EXPECT_TRUE(map.size.height >= 1440 && map.size.height <= 2400) << map.size.height;
  EXPECT_EQ(map.layers.size(),
            std::max<std::size_t>(parallax_factors(GetParam().number()).size(), 1));
  EXPECT_EQ(game.count("controller_pause"), 1);
  EXPECT_EQ(game.count("object_get_fire") == 0, GetParam().is_bonus());

  const Instance& end = game.the("object_level_end");
  const double start = game.the("controller_11").x;
  EXPECT_NEAR((game.the("object_checkpoint").x - start) / (end.x - start), 0.5, 0.12);
  for (int x = -200; end.x + x < map.size.width; x += 32) {
    EXPECT_TRUE(game.world().is_walled(Box::sized(end.x + x, end.y, 1, 1)))
        << "no floor by the end";
  }
  // High enough that no jump clears it.
  for (int y = -500; y < end.y; y += 100) {
    EXPECT_TRUE(game.world().is_walled(Box::sized(map.size.width - 1, y, 2, 1))) << "right, " << y;
  }
  for (int y = -500; y < game.the("controller_11").y; y += 100) {
    EXPECT_TRUE(game.world().is_walled(Box::sized(-1, y, 2, 1))) << "left, " << y;
  }
}

TEST_P(Layout, PlacesNothingInAWallOrOutOfItsTime) {
  for (const Instance* instance : game.world().instances().active()) {
    if (instance->sprite == Sprite::none) continue;
    SCOPED_TRACE(describe(*instance));
    const Box mask = game.world().mask_of(*instance);
    EXPECT_FALSE(game.world().is_walled(mask));
    EXPECT_TRUE(mask.overlaps(map.box()));
    EXPECT_FALSE(GetParam().is_bonus() ? is_a<Enemy>(*instance) : is_a<Creature>(*instance));
    if (is_a<Enemy>(*instance)) {
      EXPECT_EQ(row_of(*instance).chapter, GetParam().chapter);
    }
  }
}

TEST_P(Layout, ThemedLooksHaveTheMasksOfWhatTheyReplace) {
  for (const Placement& placed : map.placements) {
    if (placed.look == Sprite::none) continue;
    const Sprite usual = game.world().create({placed.object, placed.at}).sprite;
    EXPECT_EQ(catalog()[placed.look].mask, catalog()[usual].mask) << catalog()[placed.look].name;
  }
}

TEST_P(Layout, LeavesARisenHeroThreeQuietSeconds) {
  for (const int checkpoint : {0, 1}) {
    Playtest life(fmt::format("set checkpoint {}\n{}", checkpoint, entry()));
    life.step_until([&] { return life.world().find<Hero>() != nullptr; });
    for (int i = 0; i < 3 * steps_per_second; ++i) {
      life.hero().movespeed = 0;  // Or the bonus hero would not stand.
      life.step();
      ASSERT_GE(life.global().health_left, 120) << "checkpoint " << checkpoint;
    }
    EXPECT_TRUE(life.hero().grounded) << "checkpoint " << checkpoint;
  }
}

TEST_P(Layout, KeepsEveryoneOnTheirFloorForAMinute) {
  game.run("set character 9\n" + entry());  // No hero, so only the walls can hold them.
  game.world().remove_all(object_player6_rise);
  std::map<std::uint64_t, std::pair<std::string, double>> placed;
  for (const Instance* it : game.world().instances().active()) {
    if (is_a<PatrollingBody>(*it)) placed[it->record.id] = {describe(*it), it->y};
  }
  game.step(60 * steps_per_second);
  for (const Instance* it : game.world().instances().active()) {
    const auto found = placed.find(it->record.id);
    if (found != placed.end() && it->y < found->second.second + 16) placed.erase(found);
  }
  for (const auto& [id, fallen] : placed) ADD_FAILURE() << fallen.first << " has fallen";
}

// The view holds the feet a quarter or more of its height above its bottom, so the room must
// reach that far below its lowest floor.
TEST_P(Layout, LeavesRoomToFrameEvenTheLowestFloorLowInTheView) {
  Playtest life(entry());
  life.step_until([&] { return life.world().find<Hero>() != nullptr; });
  double lowest = 0;
  for (const Box& wall : map.walls) {
    const Box above = Box::sized(wall.left + 1, wall.top - 1, wall.width() - 2, 1);
    if (!life.world().is_walled(above)) lowest = std::max(lowest, wall.top);
  }
  life.world().camera.jump_to({life.hero().x, lowest});
  const Box& view = life.world().camera.view();
  EXPECT_GE(view.bottom - lowest, 0.25 * view.height())
      << "the floor at y " << lowest << " is too near the bottom of the room";
}

/// What each level meets the player with; the first meetings are those of the whole game.
const Census& census_in(Level level) {
  static const std::vector<Census> censuses = census_of(catalog(), all_levels());
  return censuses.at(level.number() - 1);
}

// Enough to keep the player busy, but never a wall: no screen's width of the way holds more than
// five threats.
// A bonus level's hero cannot stop, so it is held only to the pickups.
TEST_P(Layout, MeetsThePlayerWithAFairShareOfThreatsAndPickups) {
  const Census& census = census_in(GetParam());
  EXPECT_TRUE(census.pickups_per_screen() >= 5 && census.pickups_per_screen() <= 10)
      << census.pickups_per_screen() << " pickups a screen";
  if (GetParam().is_bonus()) return;
  const double fewest_threats = GetParam().number() == 1 ? 1 : 2;
  EXPECT_TRUE(census.threats_per_screen() >= fewest_threats && census.threats_per_screen() <= 5)
      << census.threats_per_screen() << " threats a screen";
  EXPECT_LE(census.busiest_screen(), 5) << "in its busiest screen";
}

TEST_P(Layout, ShowsEachNewKindOfEnemyAlone) {
  for (const Meeting& meeting : census_in(GetParam()).meetings) {
    EXPECT_TRUE(meeting.alone()) << meeting.kind << " at x " << meeting.x << " has another enemy "
                                 << *meeting.nearest_px << " px away";
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, Layout, testing::ValuesIn(all_levels()),
                         testing::PrintToStringParamName());

TEST(AllLevels, HoldEveryKindOfEnemyCreatureHazardAndPickup) {
  std::set<std::string_view> missing{
      "object_danger",    "object_danger2",         "object_electric", "object_path1",
      "object_mechanics", "object_firelight",       "object_flesh",    "object_get_fire",
      "object_health",    "object_bomb1_controller"};
  for (const ObjectType& type : all_objects()) {
    if (is_a<PatrollingBody>(*type.make())) missing.insert(type.name);
  }
  Playtest game;
  for (const Level level : all_levels()) {
    game.world().enter(level.room());
    for (const Placement& placed : game.world().map().placements)
      missing.erase(placed.object->name);
  }
  for (const std::string_view name : missing) ADD_FAILURE() << name << " is in no level";
}

TEST(AllRooms, OpenInTiled) {
  const ScratchFile scratch("room.png");
  const std::string picture = scratch.path.string();
  for (const auto& entry : std::filesystem::directory_iterator(source_path("assets/rooms"))) {
    if (entry.path().extension() != ".tmx") continue;
    const std::string command =
        fmt::format("QT_QPA_PLATFORM=offscreen tmxrasterizer --scale 0.05 '{}' '{}'",
                    entry.path().string(), picture);
    EXPECT_EQ(std::system(command.c_str()), 0) << entry.path();
    EXPECT_TRUE(std::filesystem::remove(picture)) << entry.path();
  }
}

}  // namespace
}  // namespace vusk
