// What the view shows of a level: the way ahead, the floor low in the view, a fall's landing.
#include <cmath>

#include "runtime/time.hpp"
#include "tests/support/arena.hpp"

namespace vusk {
namespace {

const Box& view_of(Arena& game) { return game.world().camera.view(); }

double feet_share(Arena& game) {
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
  game.run("press 39").tap(Key::up).step(20).tap(Key::up);
  for (int i = 0; i < 70; ++i) ASSERT_EQ(game.step().world().camera.view().top, top);
  game.run("release 39");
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
  game.step_until([&] { return floor_shows() || game.hero().grounded; });
  EXPECT_TRUE(floor_shows());
  EXPECT_LE(game.hero().y, arena::floor - 400) << "the landing showed only at the last moment";
}

TEST(Camera, StaysInTheRoom) {
  Arena game(3);
  game.put_hero({100, 1500});
  EXPECT_EQ(game.step(10).world().camera.view(), (Box{0, 616, 1920, 1696}));
}

}  // namespace
}  // namespace vusk
