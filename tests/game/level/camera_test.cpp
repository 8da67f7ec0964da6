// What the view shows of a level: the way ahead, the floor low in the view, where a drop lands.
#include <cmath>

#include "runtime/time.hpp"
#include "tests/support/arena.hpp"
#include "tests/support/scratch_file.hpp"

namespace vusk {
namespace {

const Box& view_of(Playtest& game) { return game.world().camera.view(); }

// The share of the view's height that lies below his feet; y grows downwards. In a view from 616
// to 1696, feet at 1372 give 324 / 1080 = 0.3.
double feet_share(Playtest& game) {
  const Box& view = view_of(game);
  return (view.bottom - game.hero().y) / view.height();
}

/// Of the view's width, before the hero as he goes `dir`.
double ahead_share(Arena& game, int dir) {
  const Box& view = view_of(game);
  return (dir > 0 ? view.right - game.hero().x : game.hero().x - view.left) / view.width();
}

/// The most that the view's speed across changed from one step to the next, over `steps`.
double sharpest_turn(Arena& game, int steps) {
  // Works on second differences of the view's left edge, so a steady scroll counts as 0 however
  // fast it is. Edges at 10, 20 and 33 give 33 - 40 + 10 = 3. Fewer than three steps give 0.
  std::vector<double> lefts;
  lefts.reserve(steps);
  for (int i = 0; i < steps; ++i) lefts.push_back(game.step().world().camera.view().left);
  double sharpest = 0;
  for (std::size_t i = 2; i < lefts.size(); ++i) {
    sharpest = std::max(sharpest, std::abs(lefts[i] - 2 * lefts[i - 1] + lefts[i - 2]));
  }
  return sharpest;
}

// On whole pixels, so a smooth change of speed can still show as two pixels a step.
constexpr double smooth_px_per_step_squared = 3;

TEST(Camera, FramesTheFloorLowAndTheWayAheadOfARunnerAndTurnsWithHimSmoothly) {
  Arena game(4);
  game.step(120);
  EXPECT_GE(feet_share(game), 0.25);
  EXPECT_LE(feet_share(game), 0.35);
  game.run("press 39");
  // The measuring itself runs the 90 steps, so the check after it sees the view well into the run.
  EXPECT_LE(sharpest_turn(game, 90), smooth_px_per_step_squared);
  EXPECT_GE(ahead_share(game, 1), 0.6);
  game.run("release 39\npress 37");
  EXPECT_LE(sharpest_turn(game, 150), smooth_px_per_step_squared) << "a jerk as he turned";
  EXPECT_GE(ahead_share(game, -1), 0.6);
  EXPECT_GE(feet_share(game), 0.25);
  EXPECT_LE(feet_share(game), 0.35);
}

TEST(Camera, LeadsTheBonusHeroWhoRunsByHimself) {
  Arena game(6);
  game.step(120);
  EXPECT_GE(ahead_share(game, 1), 0.6);
  EXPECT_GE(feet_share(game), 0.25);
  EXPECT_LE(feet_share(game), 0.35);
}

TEST(Camera, HoldsItsHeightThroughAJumpAndFollowsAClimbPromptly) {
  Arena game(3);
  const double top = game.step(120).world().camera.view().top;
  // The second tap comes in mid-air, so the view has to hold still through a double jump as well.
  game.run("press 39").tap(Key::up).step(20).tap(Key::up);
  for (int i = 0; i < 70; ++i) ASSERT_EQ(game.step().world().camera.view().top, top);
  game.run("release 39");
  // Lifts him 200 px without a jump, so what follows tests only how quickly the view catches up
  // with the new floor.
  game.hero().move_to({arena::block_left + 100, arena::floor - 200});  // Onto the block.
  game.step(steps_per_second);
  EXPECT_GE(feet_share(game), 0.25);
  EXPECT_LE(feet_share(game), 0.35) << "still below the new floor after a second";
}

TEST(Camera, ShowsWhereAFallEndsBeforeHeLands) {
  Arena game(4);
  game.put_hero({arena::start.x, arena::floor - 1000});
  game.step();  // He stood on the floor until this step.
  const auto floor_shows = [&] { return view_of(game).bottom >= arena::floor + 100; };
  // Landing also ends the wait, so a view that never shows the floor fails the next check instead
  // of stepping on without end.
  game.step_until([&] { return floor_shows() || game.hero().grounded; });
  EXPECT_TRUE(floor_shows());
  // At least 400 px of the fall must still be ahead of him when the floor comes into view.
  EXPECT_LE(game.hero().y, arena::floor - 400) << "the landing showed only at the last moment";
}

/// A level of floors, each from its x, at its height, to the next one's x; the hero rises on the
/// first at x 1000, and the sky above is open.
std::string floors_map(const std::vector<std::pair<double, double>>& floors) {
  // Needs at least one floor, and the floors in order of x, because each ends where the next
  // begins. The last one has to start before x 6000 to carry the checkpoint and the level's end.
  std::string walls;
  for (std::size_t i = 0; i < floors.size(); ++i) {
    const auto [left, top] = floors[i];
    // The last floor runs to 8000, the map's width of 250 tiles of 32 px; the walls reach down to
    // 2400, its height of 75 tiles.
    const double right = i + 1 < floors.size() ? floors[i + 1].first : 8000;
    walls +=
        fmt::format(R"(<object type="object_simple_wall" x="{}" y="{}" width="{}" height="{}"/>)",
                    left, top, right - left, 2400 - top);
  }
  constexpr double checkpoint_x = 6000;
  return fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.8" orientation="orthogonal" width="250" height="75" tilewidth="32" tileheight="32">
 <objectgroup id="1" name="walls">{}</objectgroup>
 <objectgroup id="2" name="objects">
  <object type="controller_11" x="1000" y="{}"><point/></object>
  <object type="controller_pause" x="0" y="0"><point/></object>
  <object type="object_checkpoint" x="{}" y="{}"><point/></object>
  <object type="object_level_end" x="{}" y="{}"><point/></object>
 </objectgroup>
</map>
)",
                     walls, floors[0].second, checkpoint_x, floors.back().second - 55,
                     checkpoint_x + 1000, floors.back().second);
}

struct FloorsGame : Playtest {
  explicit FloorsGame(const std::vector<std::pair<double, double>>& floors)
      : map("floors.tmx", floors_map(floors)) {
    // The map file is a member, so it is made after the Playtest base but before this body, and
    // exists by the time `goto` reads it.
    run(fmt::format("set level 36\nset curlevel 1\nset character 3\ngoto {}", map.path.string()));
    // The hero isn't there at once, so he is looked for before `hero()` is asked about him.
    step_until([&] { return world().find<Hero>() != nullptr && hero().grounded; });
  }
  ScratchFile map;
};

struct Drop {
  double depth_px;
  std::optional<double> jump_at;  ///< Else he runs off the ledge.
};

TEST(Camera, ShowsWhereADropLandsAsHeTakesOff) {
  constexpr double ledge_x = 3000;
  constexpr double high = 1200;
  // The jumps start 150 and 250 px before the ledge, so that he comes down beyond it.
  for (const Drop drop : {Drop{300, {}}, Drop{450, {}}, Drop{600, {}}, Drop{350, ledge_x - 150},
                          Drop{600, ledge_x - 250}}) {
    const std::string what =
        fmt::format("{} px {}", drop.depth_px, drop.jump_at ? "jumped down" : "run off the ledge");
    FloorsGame game({{0, high}, {ledge_x, high + drop.depth_px}});
    game.run("press 39");
    if (drop.jump_at) {
      game.step_until([&] { return game.hero().x >= *drop.jump_at; });
      game.run("press 38");
    }
    game.step_until([&] { return !game.hero().grounded; });
    // Copied at the first step off the ground, since the view moves on during the fall. The
    // landing is judged against this old edge.
    const double bottom = view_of(game).bottom;
    game.step_until([&] { return game.hero().grounded; });
    // Makes sure that he came down on the lower floor, at 1500 for a drop of 300 px; a jump that
    // ended on the ledge would prove nothing.
    ASSERT_EQ(game.hero().y, high + drop.depth_px) << what;
    EXPECT_LE(game.hero().y, bottom - 60) << what << ": the landing was hidden at take-off";
  }
}

TEST(Camera, KeepsTheFeetLowAsHeRunsAndJumpsAcrossAGap) {
  FloorsGame game({{0, 1200}, {3000, 2000}, {3250, 1200}});
  game.run("press 39");
  double highest = 0;
  game.step_until([&] {
    // Measured only on the ground, because in the air his own height would raise the share. A view
    // that sank towards the gap's floor, 800 px below, would raise it too.
    if (game.hero().grounded) highest = std::max(highest, feet_share(game));
    if (game.hero().x >= 2950) game.run("press 38");
    return game.hero().x > 3400 && game.hero().grounded;
  });
  EXPECT_LE(highest, 0.4) << "the view looked into the gap";
}

TEST(Camera, RisesOverTheTopOfARoomWithOpenSkyToKeepTheFeetLow) {
  FloorsGame game({{0, 300}});
  game.step(steps_per_second);
  // With the floor at 300 and a view 1080 px high, a share of 0.35 puts the bottom edge at 678 at
  // most, so the top has to be above the room, at -402 or less.
  EXPECT_LT(view_of(game).top, 0);
  EXPECT_LE(feet_share(game), 0.35);
}

TEST(Camera, StaysInTheRoom) {
  Arena game(3);
  // So near the left wall, a view that led or centred him would start at a negative x; it has to
  // stop at 0.
  game.put_hero({100, 1500});
  EXPECT_EQ(game.step(10).world().camera.view(), (Box{0, 616, 1920, 1696}));
}

}  // namespace
}  // namespace vusk
