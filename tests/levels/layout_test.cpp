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

// The pointer form of dynamic_cast gives null for a mismatch instead of throwing, and it accepts
// classes derived from T too, so asking for Enemy catches each kind of enemy.
template <class T>
bool is_a(const Instance& instance) {
  return dynamic_cast<const T*>(&instance) != nullptr;
}

std::string mask_text(const Box& mask) {
  return fmt::format("{}, {} to {}, {}", mask.left, mask.top, mask.right, mask.bottom);
}

// Each failure names the map's file, the object's id and place, and the rule that it breaks, as
// assets/rooms/README.md states them.
struct Layout : testing::TestWithParam<Level> {
  // The text has no line break of its own, so a test that needs a setting made before the room is
  // entered puts that line, with its break, in front.
  static std::string entry() { return fmt::format("goto {}", GetParam().room().name); }

  /// The source of the map, as a message names it.
  static std::string file() { return fmt::format("assets/rooms/{}.tmx", GetParam().room().name); }

  static std::string where(const Placement& placed) {
    return fmt::format("{}: object {} at {}, {} ({})", file(), placed.id, placed.at.x, placed.at.y,
                       placed.object->name);
  }

  /// The placement that an instance was made from, while it has not moved; or else what it is.
  std::string where(const Instance& instance) {
    // The match is by name and exact position, so a test that lets time pass must ask for this
    // text before it steps. Two of one object at one spot would both get the first one's id.
    const std::string_view name = game.world().rules().name_of(instance);
    for (const Placement& placed : map.placements) {
      if (placed.object->name == name && placed.at == instance.position()) return where(placed);
    }
    return fmt::format("{}: {} at {}, {}, made by another object", file(), name, instance.x,
                       instance.y);
  }

  /// The one placement of an object.
  const Placement& placed(std::string_view object) {
    const auto is_it = [&](const Placement& it) { return it.object->name == object; };
    const auto found = std::ranges::find_if(map.placements, is_it);
    // Both none and a duplicate throw, because the caller needs a reference to exactly one;
    // googletest reports the exception as a failure of that level's test.
    if (found == map.placements.end() || std::ranges::count_if(map.placements, is_it) != 1) {
      throw std::runtime_error(fmt::format("{}: a level places one {}", file(), object));
    }
    return *found;
  }

  // Members are initialised in the order of their declaration, and the next one asks this one for
  // its map, so the two must not change places.
  Playtest game{entry()};
  const RoomMap& map = game.world().map();
};

TEST_P(Layout, HasTheMeasuresAndFurnitureOfALevel) {
  EXPECT_THAT(read_text(map.file), testing::HasSubstr(R"(name="idea")"))
      << file() << ": a level has the property \"idea\", which says what it is for";
  EXPECT_TRUE(map.size.width >= 16000 && map.size.width <= 32000)
      << file() << ": the room is " << map.size.width
      << " px wide; a level is 16,000 to 32,000 px wide";
  EXPECT_TRUE(map.size.height >= 1440 && map.size.height <= 2400)
      << file() << ": the room is " << map.size.height
      << " px high; a level is 1,440 to 2,400 px high";
  const std::size_t scrolled = parallax_factors(GetParam().number()).size();
  // A level for which nothing scrolls still needs a layer: 0 factors ask for 1 layer, 3 factors
  // ask for 3.
  EXPECT_EQ(map.layers.size(), std::max<std::size_t>(scrolled, 1))
      << file() << ": a level has a background layer for each that game/level/parallax.cpp "
      << "scrolls, and at least one";
  EXPECT_EQ(game.count("controller_pause"), 1) << file() << ": a level has one controller_pause";
  // Two truths are compared, so it fails both for an ordinary level without fire and for a bonus
  // level that has some.
  EXPECT_EQ(game.count("object_get_fire") == 0, GetParam().is_bonus())
      << file() << ": an ordinary level has fire to pick up, and a bonus level none";

  const Placement& start = placed("controller_11");
  const Placement& end = placed("object_level_end");
  const Placement& checkpoint = placed("object_checkpoint");
  // Only x counts. With the start at x 200 and the end at 16,200, a checkpoint at 8,200 gives
  // 8,000 / 16,000 = 0.5, and anything from 6,280 to 10,120 passes.
  const double share = (checkpoint.at.x - start.at.x) / (end.at.x - start.at.x);
  EXPECT_NEAR(share, 0.5, 0.12) << where(checkpoint) << ": it stands at "
                                << fmt::format("{:.2f}", share)
                                << " of the way from the start to the level end; a checkpoint "
                                << "stands at half of it, give or take 0.12";
  // With the end at x 15,800 in a room 16,000 px wide, the probes stand at 15,600, 15,632 and so
  // on to 15,984. They are taken at the level end's own y, which is therefore the height at which
  // its floor must begin.
  for (int x = -200; end.at.x + x < map.size.width; x += 32) {
    EXPECT_TRUE(game.world().is_walled(Box::sized(end.at.x + x, end.at.y, 1, 1)))
        << where(end) << ": there is no floor under x " << end.at.x + x
        << "; the floor runs from 200 px before the level end to the room's right edge";
  }
  // High enough that no jump clears it.
  for (int y = -500; y < end.at.y; y += 100) {
    // The probe is 2 px wide and straddles the edge, reaching one pixel to either side of it.
    EXPECT_TRUE(game.world().is_walled(Box::sized(map.size.width - 1, y, 2, 1)))
        << file() << ": the room's right edge is open at y " << y
        << "; a wall closes it from 500 px above the room down to the level end's floor";
  }
  for (int y = -500; y < start.at.y; y += 100) {
    EXPECT_TRUE(game.world().is_walled(Box::sized(-1, y, 2, 1)))
        << file() << ": the room's left edge is open at y " << y
        << "; a wall closes it from 500 px above the room down to the start's floor";
  }
}

TEST_P(Layout, PlacesNothingInAWallOrOutOfItsTime) {
  for (const Instance* instance : game.world().instances().active()) {
    // What shows no sprite is held to none of the rules below, the one about enemies and creatures
    // included.
    if (instance->sprite == Sprite::none) continue;
    const Box mask = game.world().mask_of(*instance);
    EXPECT_FALSE(game.world().is_walled(mask))
        << where(*instance) << ": its body, " << mask_text(mask) << ", lies in a wall";
    // An overlap is enough: a body may stick out over the room's edge, but not lie wholly beyond
    // it.
    EXPECT_TRUE(mask.overlaps(map.box()))
        << where(*instance) << ": its body, " << mask_text(mask) << ", lies outside the room";
    if (GetParam().is_bonus()) {
      EXPECT_FALSE(is_a<Enemy>(*instance))
          << where(*instance) << ": a bonus level has creatures, and no enemy";
    } else {
      EXPECT_FALSE(is_a<Creature>(*instance))
          << where(*instance) << ": an ordinary level has enemies, and no bonus creature";
    }
    // The row is looked up only for enemies, as other instances are not held to a chapter.
    if (is_a<Enemy>(*instance)) {
      EXPECT_EQ(row_of(*instance).chapter, GetParam().chapter)
          << where(*instance) << ": an enemy stands only in the levels of its row's .chapter";
    }
  }
}

TEST_P(Layout, ThemedLooksHaveTheMasksOfWhatTheyReplace) {
  for (const Placement& placed : map.placements) {
    if (placed.look == Sprite::none) continue;
    // The same object is made at the same place with the look left out, so it wears its usual
    // sprite, and the two catalog masks can be compared directly.
    const Sprite usual = game.world().create({placed.object, placed.at}).sprite;
    EXPECT_EQ(catalog()[placed.look].mask, catalog()[usual].mask)
        << where(placed) << ": it wears " << catalog()[placed.look].name << ", whose mask is "
        << mask_text(catalog()[placed.look].mask) << "; a look has the mask of "
        << catalog()[usual].name << ", " << mask_text(catalog()[usual].mask);
  }
}

TEST_P(Layout, LeavesARisenHeroThreeQuietSeconds) {
  for (const int checkpoint : {0, 1}) {
    const std::string rises_at =
        where(placed(checkpoint == 0 ? "controller_11" : "object_checkpoint"));
    Playtest life(fmt::format("set checkpoint {}\n{}", checkpoint, entry()));
    // The hero is not there as soon as the room is entered, so the three seconds count from the
    // step in which he appears.
    life.step_until([&] { return life.world().find<Hero>() != nullptr; });
    for (int i = 0; i < 3 * steps_per_second; ++i) {
      life.hero().movespeed = 0;  // Or the bonus hero would not stand.
      life.step();
      // An assertion that ends the test, since a hero once hurt would otherwise fail again at each
      // remaining step. A failure at the start also leaves the checkpoint untried.
      ASSERT_GE(life.global().health_left, 120)
          << rises_at << ": the hero is hurt " << i << " steps after he has risen here; "
          << "nothing reaches him for 3 s";
    }
    // Asked only after the three seconds, so a hero who appears a little above his floor has had
    // time to land.
    EXPECT_TRUE(life.hero().grounded)
        << rises_at << ": the hero, risen here, does not stand on a floor";
  }
}

TEST_P(Layout, KeepsEveryoneOnTheirFloorForAMinute) {
  game.run("set character 9\n" + entry());  // No hero, so only the walls can hold them.
  game.world().remove_all(object_player6_rise);
  // Keyed by id, not by pointer, since an instance may be gone after a minute. Each entry keeps
  // the text that names the place, made now while the walker still stands on its placement, and
  // the y it began at.
  std::map<std::uint64_t, std::pair<std::string, double>> placed;
  for (const Instance* it : game.world().instances().active()) {
    if (is_a<PatrollingBody>(*it)) placed[it->record.id] = {where(*it), it->y};
  }
  game.step(60 * steps_per_second);
  for (const Instance* it : game.world().instances().active()) {
    const auto found = placed.find(it->record.id);
    // Whoever is still up is struck off, and y grows downwards: one that began at y 1,200 passes
    // at 1,215 and fails at 1,216. One no longer among the active instances is never struck off,
    // so it is reported too.
    if (found != placed.end() && it->y < found->second.second + 16) placed.erase(found);
  }
  for (const auto& [id, fallen] : placed) {
    ADD_FAILURE() << fallen.first << ": it has fallen off its floor within a minute; a walker "
                  << "walks on until a wall turns it, so it needs a floor closed by walls";
  }
}

// The view holds the feet a quarter or more of its height above its bottom, so the room must
// reach that far below its lowest floor.
TEST_P(Layout, LeavesRoomToFrameEvenTheLowestFloorLowInTheView) {
  Playtest life(entry());
  life.step_until([&] { return life.world().find<Hero>() != nullptr; });
  const Box* lowest = nullptr;
  for (const Box& wall : map.walls) {
    // A strip 1 px high just above the wall, drawn in by 1 px at each end so that a taller
    // neighbour touching its side does not count. A wall 64 px wide at x 100 is probed from 101 to
    // 163. If the strip meets a wall, this top is not taken for a floor.
    const Box above = Box::sized(wall.left + 1, wall.top - 1, wall.width() - 2, 1);
    if (!life.world().is_walled(above) && (lowest == nullptr || wall.top > lowest->top)) {
      lowest = &wall;
    }
  }
  // This must end the test, because the pointer is followed right below.
  ASSERT_NE(lowest, nullptr) << file() << ": a level has a floor";
  life.world().camera.jump_to({life.hero().x, lowest->top});
  const Box& view = life.world().camera.view();
  // In a view 1,080 px high, at least 270 px must lie below the floor's top.
  EXPECT_GE(view.bottom - lowest->top, 0.25 * view.height())
      << file() << ": the floor of the wall at " << lowest->left << ", " << lowest->top << " lies "
      << map.size.height - lowest->top << " px above the room's bottom; a quarter of the view, "
      << 0.25 * view.height() << " px, lies below the lowest floor";
}

/// What each level meets the player with; the first meetings are those of the whole game.
const Census& census_in(Level level) {
  // Worked out once, at the first call, and shared by the tests of all levels. It takes all
  // courses together, because whether a meeting is the first depends on the other levels. Levels
  // count from 1 and the vector from 0.
  static const std::vector<Census> censuses = census_of(catalog(), all_courses());
  return censuses.at(level.number() - 1);
}

// Enough to keep the player busy, but never a wall: no screen's width of the way holds more than
// five threats.
// A bonus level's hero cannot stop, so it is held only to the pickups.
TEST_P(Layout, MeetsThePlayerWithAFairShareOfThreatsAndPickups) {
  const Census& census = census_in(GetParam());
  EXPECT_TRUE(census.pickups_per_screen() >= 5 && census.pickups_per_screen() <= 10)
      << file() << ": " << census.pickups_per_screen() << " pickups a screen of 1,920 px of the "
      << "way; a level has 5 to 10";
  if (GetParam().is_bonus()) return;
  const double fewest_threats = GetParam().number() == 1 ? 1 : 2;
  EXPECT_TRUE(census.threats_per_screen() >= fewest_threats && census.threats_per_screen() <= 5)
      << file() << ": " << census.threats_per_screen() << " threats a screen of the way; an "
      << "ordinary level has " << fewest_threats << " to 5";
  // The average above can hide a crowd: 30 threats over ten screens make 3 a screen, even if 7 of
  // them stand within one.
  EXPECT_LE(census.busiest_screen(), 5)
      << file() << ": " << census.busiest_screen() << " threats within 1,920 px from x "
      << census.busiest_stretch().from_x << "; no screen's width of the way holds more than 5";
}

TEST_P(Layout, ShowsEachNewKindOfEnemyAlone) {
  for (const Meeting& meeting : census_in(GetParam()).meetings) {
    if (meeting.alone()) continue;
    // A meeting knows only its kind and x, so the placement is looked up by both to give the
    // message an id; without a match the message names just the file.
    const auto first = std::ranges::find_if(map.placements, [&](const Placement& it) {
      return it.object->name == meeting.kind && it.at.x == meeting.x;
    });
    ADD_FAILURE() << (first == map.placements.end() ? file() : where(*first))
                  << ": the game first shows this kind here, with another enemy "
                  << *meeting.nearest_px << " px away in x; none stands within 960 px";
  }
}

// Each test above runs once per level, and the level's printed form becomes part of the test's
// name, so it must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Levels, Layout, testing::ValuesIn(all_levels()),
                         testing::PrintToStringParamName());

TEST(AllLevels, HoldEveryKindOfEnemyCreatureHazardAndPickup) {
  // These names are listed by hand; the walkers are added below by making one of each type and
  // looking at its class. The set holds views, so the names must outlive it.
  std::set<std::string_view> missing{
      "object_danger",    "object_danger2",         "object_electric", "object_path1",
      "object_mechanics", "object_firelight",       "object_flesh",    "object_get_fire",
      "object_health",    "object_bomb1_controller"};
  for (const ObjectType& type : all_objects()) {
    if (is_a<PatrollingBody>(*type.make())) missing.insert(type.name);
  }
  Playtest game;
  // Entering the room is enough, as only its placements are read and no step is run. Erasing a
  // name that is not in the set, or is already gone, does nothing.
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
    // The offscreen platform lets Qt run without a display. The scale keeps the picture small: a
    // room 16,000 px wide comes out 800 px wide.
    const std::string command =
        fmt::format("QT_QPA_PLATFORM=offscreen tmxrasterizer --scale 0.05 '{}' '{}'",
                    entry.path().string(), picture);
    EXPECT_EQ(std::system(command.c_str()), 0) << entry.path().string() << ": Tiled cannot open it";
    // Removal succeeds only if a picture was written, and it clears the path, so one map's picture
    // cannot pass for the next one's.
    EXPECT_TRUE(std::filesystem::remove(picture)) << entry.path();
  }
}

}  // namespace
}  // namespace vusk
