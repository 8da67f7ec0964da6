/*
 * Checks how each hero jumps, runs, sounds and fires, by stepping an Arena under scripted keys and
 * touches and comparing positions and speeds with exact numbers. The y axis points down, so a
 * negative `vsp` is a rise and a height is the ground's y minus his own. Most tests name the hero
 * by number, since the heroes differ in jump height, pose, sound and weapon.
 */
#include "names/art/heroes/player1.hpp"
#include "names/art/heroes/player2.hpp"
#include "names/art/hud/buttons.hpp"
#include "names/sounds/sound_jump.hpp"
#include "names/sounds/sound_player1.hpp"
#include "tests/support/arena.hpp"

namespace vusk {
namespace {

/// Jumps, again at the top if `twice`, and returns the height reached.
double jump_height(Arena& game, bool twice) {
  const double ground = game.hero().y;
  for (int jump = 0; jump < (twice ? 2 : 1); ++jump) {
    // Waits for the top of the rise before jumping again, so the second jump adds its full height:
    // hero 1 gains 171 px and then 120 more, 291 in all.
    game.tap(Key::up).step_until([&] { return game.hero().vsp >= 0; });
  }
  const double height = ground - game.hero().y;
  // He has to be back on the ground before returning, because the next call measures from where he
  // stands.
  game.step_until([&] { return game.hero().grounded; });
  return height;
}

TEST(Hero, JumpsToHisOwnHeights) {
  struct Row {
    int hero;
    double once, twice;
  };
  for (const Row row : {Row{1, 171, 291}, Row{2, 171, 291}, Row{3, 253, 373}, Row{4, 153, 258},
                        Row{5, 171, 291}, Row{6, 253, 373}}) {
    Arena game(row.hero);
    EXPECT_EQ(jump_height(game, false), row.once) << row.hero;
    EXPECT_EQ(jump_height(game, true), row.twice) << row.hero;
  }
}

TEST(Hero, HasOneAirJumpEvenAfterWalkingOffALedge) {
  Arena game;
  game.put_hero({arena::pit_edge, arena::floor});
  // He is already falling when he jumps, so this first jump is the one in the air. The second tap
  // leaves him slowing from -14 to -12 instead of setting -14 again.
  game.run("press 37\nstep 8").tap(Key::up);
  EXPECT_EQ(game.hero().vsp, -14);
  EXPECT_EQ(game.count("object_doublejump"), 1);
  game.tap(Key::up);
  EXPECT_EQ(game.hero().vsp, -12);
}

TEST(Hero, RunsAtOnceSlidesToAStopAndKeepsClearOfWalls) {
  Arena game;
  game.run("press 39\nstep 10\nrelease 39\nstep 20");
  // Ten steps of 10 px, then a slide of 45 px. The one step to the left below likewise gives 10 +
  // 45 = 55.
  EXPECT_EQ(game.hero().x, arena::start.x + 100 + 45);
  game.run("press 37\nstep 1\npress 39\nstep 20");
  EXPECT_EQ(game.hero().x, arena::start.x + 145 - 55) << "both keys are no key";
  EXPECT_EQ(game.hero().facing, 1);

  for (const auto& [number, pose] :
       {std::pair{1, sprite_player1_walks}, {2, sprite_player2_idle}}) {
    Arena pusher(number);
    pusher.run("press 39\nstep 300");
    EXPECT_EQ(pusher.world().mask_of(pusher.hero()).right, arena::block_left - 8);
    EXPECT_EQ(pusher.hero().sprite, pose);
  }
}

TEST(Hero, RunsAndJumpsUnderTwoFingersAndTurnsWhenOneSlides) {
  Arena game;
  game.run("touch 0 450 900\nstep 5\ntouch 1 1600 950\nstep 5");
  EXPECT_EQ(game.hero().position(), (arena::start + Point{100, -80}));
  EXPECT_THAT(game.gui_frames(arrow_buttons), testing::ElementsAre(0, 3, 5));
  // The same finger slides from the right arrow to the left one without lifting, and five steps
  // take back 50 of the 100 px.
  game.run("touch 0 100 900\nstep 5");
  EXPECT_EQ(game.hero().x, arena::start.x + 50);
}

TEST(Hero, SoundsHisFallOffALedgeByHisKind) {
  for (const auto& [number, sounds] : {std::pair{1, 0}, {2, 1}, {3, 1}}) {
    Arena game(number);
    game.put_hero({arena::block_left + 200, arena::floor - 200});
    game.run("press 39");
    int heard = 0;
    for (int i = 0; i < 40; ++i) heard += game.step().started(sound_jump);
    EXPECT_EQ(heard, sounds) << number;
  }
}

TEST(Hero, SpeaksOnlyOnHisFirstRise) {
  Playtest game("goto start\ngoto level_11");
  EXPECT_EQ(game.started(sound_player1), 1);
  // Going back to the title must not make the hero speak again on his next rise.
  game.run("step 30\ngoto start\ngoto level_11");
  EXPECT_EQ(game.started(sound_player1), 0);
}

TEST(Weapon, CostsOneFireAndLeavesOnTheSideHeFaced) {
  struct Row {
    int hero;
    const char* weapon;
    Point after_10_steps;
  };
  for (const Row row :
       {Row{2, "object_player2_fire", {-160, -74.5}}, Row{4, "object_player4_fire", {-150, -74.5}},
        Row{5, "object_player5_fire", {-60, -150}}}) {
    Arena game(row.hero, "store tempfire 1");
    game.tap(Key::left).step(20);
    const Point from = game.hero().position();
    // Right and fire are pressed together while he still faces left, and the weapon leaves to the
    // left: it takes the facing from before this step.
    game.run("press 39\npress 32\nstep 11\nrelease 32");
    EXPECT_NEAR(game.the(row.weapon).x - from.x, row.after_10_steps.x, 1e-9);
    EXPECT_NEAR(game.the(row.weapon).y - from.y, row.after_10_steps.y, 1e-9);

    // The only fire is spent, so a second press must neither add a weapon nor take the count below
    // 0.
    game.tap(Key::space);
    EXPECT_EQ(game.global().fire, 0);
    EXPECT_EQ(game.count(row.weapon), 1) << "nothing was left for a second";
    game.step_until([&] { return game.count(row.weapon) == 0; }, 200);
  }
}

TEST(Weapon, TakesTheHerosOwnFacingOnceTheLevelHasEnded) {
  Arena game(2, "store tempfire 1");
  game.put_hero(arena::end);
  game.step().tap(Key::left).tap(Key::space);
  EXPECT_EQ(game.the("object_player2_fire").facing, -1);
}

}  // namespace
}  // namespace vusk
