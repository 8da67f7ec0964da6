/*
 * Plays out meetings of hero, enemies, shots and corpses in a small arena, and pins the rules at
 * the edges where their outcome changes. A case builds a fresh Arena, places objects by name,
 * mostly relative to the hero's start, moves on by counted steps and then reads health, score,
 * sprites or positions. Many of the counts are exact, so a change in the order of work within a
 * step can shift them by one. References from the() are read again after later steps, so their
 * instance must still exist then.
 */
#include <set>

#include "game/level/patrolling_body.hpp"
#include "names/art/enemies/alien2.hpp"
#include "names/art/enemies/berliner1.hpp"
#include "names/art/enemies/gladiator.hpp"
#include "names/art/enemies/sawguy2.hpp"
#include "names/art/enemies/tech2.hpp"
#include "names/art/enemies/viking1.hpp"
#include "names/art/level/shots.hpp"
#include "tests/support/arena.hpp"

namespace vusk {
namespace {

using testing::ElementsAre;

// A negative distance is behind the hero's start. The height is that of an enemy on the floor.
constexpr Point ahead(double px) { return {arena::start.x + px, arena::enemy_y}; }

/// The steps, from now, in which each shot of an object appears.
std::vector<int> shot_steps(Arena& game, std::string_view object, int steps) {
  // Steps count from 1, and a shot is listed in the step where its id is first seen, so two shots
  // in one step list that step twice. A shot that was there before the call counts as new. The
  // game stays moved on by the full number of steps afterwards.
  std::vector<int> fired;
  std::set<std::uint64_t> seen;
  for (int i = 1; i <= steps; ++i) {
    for (const Instance* shot : game.step().all(object)) {
      if (seen.insert(shot->record.id).second) fired.push_back(i);
    }
  }
  return fired;
}

TEST(Contact, AStompNeedsAFallFromAboveTheMargin) {
  struct Row {
    const char* enemy;
    int hero;
    double above, vsp;
    bool stomps;
  };
  // The margin is strict and depends on both sides: hero 2 stomps the alien from 11 px but not
  // from 10, and needs 21 px for the spaceman, where 15 is enough for hero 1. A hero with no fall
  // speed does not stomp even from 30 px.
  for (const Row row :
       {Row{"object_alien", 2, 11, 5, true}, Row{"object_alien", 2, 10, 5, false},
        Row{"object_alien", 2, 30, 0, false}, Row{"object_spaceman", 2, 20, 5, false},
        Row{"object_spaceman", 2, 21, 5, true}, Row{"object_spaceman", 1, 15, 5, true}}) {
    Arena game(row.hero);
    game.place(row.enemy, ahead(0));
    // Sets the hero one step back from the moment under test. For 11 px and speed 5 he starts 16
    // px above at speed 4; the step brings him to 5 and moves him down to 11.
    game.hero().y = arena::enemy_y - row.above - row.vsp;
    game.hero().vsp = row.vsp - 1;
    // A contact without a stomp costs 1 health per step, so 119 means touched and 120 means
    // stomped.
    EXPECT_EQ(game.step().global().health_left, row.stomps ? 120 : 119)
        << row.enemy << " " << row.above;
  }
}

TEST(Contact, OneChaserMeetsHero1EightPixelsEarly) {
  for (const auto& [hero, health] : {std::pair{1, 119}, {2, 120}}) {
    Arena game(hero);
    // The chaser starts 68 px behind the hero. From there one step is enough to touch hero 1,
    // while hero 2 keeps his 120.
    game.place("object_newyorker2_following", ahead(-28 - 30 - 3 - 7)).step();
    EXPECT_EQ(game.global().health_left, health);
  }
}

TEST(Contact, AThrownWeaponKillsOneAndABlastKillsAll) {
  struct Row {
    const char* weapon;
    const char* enemy;
    double points;
    std::size_t flesh, puffs;
  };
  for (const Row row : {Row{"object_player2_fire", "object_army2", 100, 2, 1},
                        Row{"object_player4_fire", "object_alien", 100, 1, 1},
                        Row{"object_player5_fire", "object_army2", 200, 4, 0}}) {
    Arena game;
    // Two enemies and two weapons share one spot. Both thrown weapons go into the same enemy, for
    // 100 points, while the blasts take both enemies, for 200. Flesh follows the bodies:
    // object_army2 leaves 2, so two of them leave 4.
    game.place(row.enemy, ahead(400)).place(row.enemy, ahead(400));
    game.place(row.weapon, ahead(400)).place(row.weapon, ahead(400)).step(2);
    // The score is still 0 after two steps and comes in the third, so paying belongs to the corpse
    // and not to the hit.
    EXPECT_EQ(game.global().tscore, 0);
    EXPECT_EQ(game.step().global().tscore, row.points) << row.weapon;
    EXPECT_EQ(game.count("object_flesh"), row.flesh) << row.weapon;
    EXPECT_EQ(game.count("object_crash"), row.puffs) << row.weapon;
  }
}

TEST(Corpse, PaysAndRestsAtItsKindsOwnMoments) {
  struct Row {
    const char* enemy;
    int pays, rests, frame;
  };
  for (const Row row : {Row{"object_caveman1", 2, 8, 4}, Row{"object_dino1", 2, 5, 2},
                        Row{"object_gladiator1", 2, 11, 3}, Row{"object_mummy1", 10, 14, 4},
                        Row{"object_samurai1", 8, 11, 4}, Row{"object_dino4", 2, 24, 3},
                        Row{"object_alien2_following", 2, 13, 3}}) {
    Arena game;
    game.place(row.enemy, ahead(800)).place("object_player5_fire", ahead(800)).step();
    const Instance& corpse = game.the(row.enemy);
    // The count starts after the step in which the blast was placed. The second wait goes on from
    // the first, so the sum is the time to rest: object_caveman1 pays after 2 steps and rests 6
    // later, at 8.
    const int pays = game.step_until([&] { return game.global().tscore == 100; });
    EXPECT_EQ(pays, row.pays) << row.enemy;
    EXPECT_EQ(pays + game.step_until([&] { return corpse.animation_speed == 0; }), row.rests)
        << row.enemy;
    EXPECT_EQ(whole_part(corpse.frame), row.frame) << row.enemy;
  }
}

TEST(Corpse, FallsOrHangsByItsKindAndGoesOnceLeftBehind) {
  Arena game;
  for (const char* floater : {"object_dino2", "object_spaceman"}) game.place(floater, {2500, 800});
  game.place("object_player5_fire", {2500, 800}).place("object_caveman1", {600, arena::enemy_y});
  game.step(100);
  EXPECT_GT(game.the("object_dino2").y, 1100);
  EXPECT_EQ(game.the("object_spaceman").y, 800);
  // The hero's move leaves both enemies behind. The corpse at x 2500 goes in the next step, while
  // the living one at 600, even further back, stays.
  game.put_hero({3600, arena::floor});
  EXPECT_EQ(game.step().count("object_spaceman"), 0);
  EXPECT_EQ(game.count("object_caveman1"), 1) << "the living stay";
}

TEST(Creep, EndsEvenWithTheHeadInACeilingAndNoFloorBelow) {
  Arena game;
  // Starts at y 239 and must end at 240: the step moves it one pixel down and then returns, though
  // no floor is there to stop it.
  const Instance& enemy = game.place("object_dino4", {200, 200 + 40 - 1}).the("object_dino4");
  game.step();
  EXPECT_EQ(enemy.y, 240);
}

TEST(StationaryAttacker, WatchesABandWithStrictBounds) {
  // The band is open at both ends: 5 and 258 px are outside it, 5.5 and 257.5 inside.
  for (const auto& [distance, attacks] :
       {std::pair{5.0, false}, {5.5, true}, {257.5, true}, {258.0, false}}) {
    Arena game(2);
    // The enemy hangs 600 px above the hero's level, so a pass shows that only the horizontal
    // distance counts.
    game.place("object_viking1_attacks", ahead(distance) - Point{0, 600}).step();
    const Instance& viking = game.the("object_viking1_attacks");
    EXPECT_EQ(viking.sprite, attacks ? sprite_viking1_attacks2 : sprite_viking1_idle) << distance;
    EXPECT_EQ(viking.facing, attacks ? -1 : 1) << distance;
  }
}

TEST(StationaryAttacker, FiresOncePerPassEvenAfterTheHeroHasDied) {
  Arena game;
  // The enemy has already seen the hero in the first step. His death after it must not stop the
  // pass, which fires once, in step 81 of 140.
  game.place("object_berliner1_attacks1", ahead(300)).step().run("set health_left 0");
  EXPECT_THAT(shot_steps(game, "object_newyorker1_fire", 140), ElementsAre(81));
  const Instance& bullet = game.the("object_newyorker1_fire");
  // The bullet appears in step 81 and the run ends at 140, which leaves 59 steps of flight. It
  // starts 44 px in front of the enemy, covers about 354 px and so ends some 98 px past the hero's
  // start.
  EXPECT_NEAR(bullet.x, arena::start.x + 300 - 44 - 59 * 5.99909, 0.001);
  EXPECT_NEAR(bullet.y, arena::enemy_y + 55 - 59 * 0.104714, 0.001);
  EXPECT_EQ(bullet.facing, -1);
}

TEST(TwoShots, EachKindFiresInItsOwnTwoWindows) {
  const auto steps_of = [](const char* enemy, const char* bullet) {
    // Each call plays a new game, so the two bullets of a kind are timed from the same start. The
    // large health keeps the hero alive through 260 steps.
    Arena game(1, "store temphealth 1000");
    game.place(enemy, ahead(390));
    return shot_steps(game, bullet, 260);
  };
  // The pass repeats every 80 steps, and the second bullet follows the first by 12: 67 and 79,
  // then 147 and 159. The follower below repeats every 128, with a gap of 16.
  EXPECT_THAT(steps_of("object_tech_alien4_attacks1", "object_tech_bullet"),
              ElementsAre(67, 147, 227));
  EXPECT_THAT(steps_of("object_tech_alien4_attacks1", "object_tech_bullet2"),
              ElementsAre(79, 159, 239));
  const char* follower = "object_tech_alien4_following_attacks";
  EXPECT_THAT(steps_of(follower, "object_tech_bullet"), ElementsAre(106, 234));
  EXPECT_THAT(steps_of(follower, "object_tech_bullet2"), ElementsAre(122, 250));
}

TEST(Bullet, HitsOnceAndHoldsTheHurtLookUntilItsExplosionEnds) {
  Arena game;
  game.place("object_tech_bullet2", ahead(0)).place("object_spaceman_fire", ahead(3000));
  game.run("step 1\npress 37\nstep 12");
  EXPECT_EQ(game.count("object_spaceman_fire"), 0) << "it was made outside the view";
  // The bullet stays in the world for several steps while it explodes on the hero, yet takes its
  // 20 only once, from 120 to 100.
  EXPECT_EQ(game.global().health_left, 100);
  EXPECT_TRUE(game.hero().looks_hurt());
  game.step_until([&] { return game.count("object_tech_bullet2") == 0; });
  // One more step is needed after the bullet has gone before the hero's look is back to normal.
  EXPECT_FALSE(game.step().hero().looks_hurt());
}

TEST(BombDropper, DropsOneBombForEachVisitAndItsExplosionIsHarmless) {
  Arena game;
  game.place("object_bomb1_controller", {arena::start.x + 258, 800});
  EXPECT_THAT(shot_steps(game, "object_bomb1_idle", 10), ElementsAre());
  // One pixel decides it: at 258 px nothing drops in 10 steps, at 257 a bomb appears in the very
  // next step, and no second one in the 40 that follow.
  game.hero().x += 1;
  EXPECT_THAT(shot_steps(game, "object_bomb1_idle", 40), ElementsAre(1));
  EXPECT_EQ(game.the("object_bomb1_idle").sprite, sprite_bomb1_explodes);
  // Puts the hero level with the dropper while the first bomb still explodes. His health stays at
  // 120, so touching the explosion does no harm.
  game.hero().x += 257;
  EXPECT_THAT(game.step(80).all("object_bomb1_idle"), ElementsAre());
  EXPECT_EQ(game.global().health_left, 120);
  game.hero().x += 1;
  // A pixel further on a new bomb falls and does hit. It takes 200, from 120 to -80, so health is
  // not held at zero.
  EXPECT_EQ(game.step(40).global().health_left, -80);
}

TEST(Chaser, PicksItsSpeedAndSpriteByTheHerosDistance) {
  struct Row {
    const char* enemy;
    double distance, then_moves;
    Sprite sprite;
  };
  for (const Row row : {Row{"object_gladiator1_following", 257, -3, sprite_gladiator_walks},
                        Row{"object_gladiator1_following", 258, 3, sprite_gladiator_walks},
                        Row{"object_gladiator1_following", 4, 0, sprite_gladiator_idle},
                        Row{"object_viking1_following", 257, -5, sprite_viking1_runs},
                        Row{"object_viking1_following", 5, 3, sprite_viking1_walks},
                        Row{"object_sawguy2_following", 258, 1, sprite_sawguy2_walks},
                        Row{"object_tech_alien2_following", 457, -6, sprite_tech2_runs}}) {
    Arena game;
    const Instance& enemy = game.place(row.enemy, ahead(0)).the(row.enemy);
    // The chaser first walks its own speed to the right, and the hero is placed to allow for that.
    // At speed 3 and distance 257 he stands 254 px to its left, and the first step makes it 257.
    // The cast needs each kind in the table to be a PatrollingBody.
    game.hero().x += static_cast<const PatrollingBody&>(enemy).movespeed - row.distance;
    game.step();
    EXPECT_EQ(enemy.sprite, row.sprite) << row.enemy << " " << row.distance;
    // The speed is chosen in the first step and shows in the second, so the movement is measured
    // from here.
    const double x = enemy.x;
    game.step();
    EXPECT_EQ(enemy.x - x, row.then_moves) << row.enemy << " " << row.distance;
  }
}

TEST(Flyer, KeepsStationOnItsOwnSideAndOnlyWithinRange) {
  Arena game(1, "store temphealth 1000");
  game.place("object_alien2_following", {arena::start.x - 749, 700});
  game.place("object_spaceman_following", {arena::start.x + 750, 700}).step(200);
  const Instance& flyer = game.the("object_alien2_following");
  // The flyer came from the left and settles 300 px to the left of the hero and 100 above him,
  // give or take 4 px. The other one, a single pixel further out at 750, has not left its height.
  EXPECT_LE(length(flyer.position() - (arena::start - Point{300, 100})), 4);
  EXPECT_EQ(flyer.sprite, sprite_alien2_attacks1);
  EXPECT_EQ(game.the("object_spaceman_following").y, 700);
}

TEST(FollowingAttacker, StopsAtItsDistanceAndHoldsFireWhileTheHeroIsAbove) {
  Arena game(1, "store temphealth 1000");
  const char* gunner = "object_berliner1_following_attacks";
  const Instance& enemy = game.place(gunner, ahead(540)).step(100).the(gunner);
  // It walks from 540 px to exactly 300, then stands and attacks. The jump that follows turns the
  // attack into idling.
  EXPECT_EQ(enemy.x, arena::start.x + 300);
  EXPECT_EQ(enemy.sprite, sprite_berliner1_attacks1);
  game.tap(Key::up).step(15);
  EXPECT_EQ(enemy.sprite, sprite_berliner1_idle);
}

TEST(FollowingAttacker, GoesByTheHerosLastPlaceOnceTheLevelHasEnded) {
  Arena game;
  const char* gunner = "object_berliner1_following_attacks";
  game.put_hero(arena::end - Point{10, 0});
  game.place(gunner, {arena::end.x + 200, arena::enemy_y}).step().tap(Key::right);
  // The hero jumps here just as in the test above, but the level has already ended, so the enemy
  // goes on attacking the place where he last stood.
  EXPECT_EQ(game.tap(Key::up).step(15).the(gunner).sprite, sprite_berliner1_attacks1);
}

}  // namespace
}  // namespace vusk
