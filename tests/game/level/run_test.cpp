// A run from the rise to the level's end: lives, carry-over, checkpoint, timer and pause.
#include "names/art/hud/readouts.hpp"
#include "names/music/sound_checkpoint.hpp"
#include "names/music/sound_die.hpp"
#include "names/music/sound_level_11.hpp"
#include "names/music/sound_level_1b.hpp"
#include "names/music/sound_level_ends.hpp"
#include "names/music/sound_time.hpp"
#include "names/rooms/level_fail.hpp"
#include "names/rooms/level_success.hpp"
#include "names/sounds/sound_damage.hpp"
#include "tests/support/arena.hpp"

namespace vusk {
namespace {

using testing::ElementsAre;

// Counts room entries instead of comparing rooms, because a lost life can lead back into the same
// level, where the room itself would look unchanged.
void wait_for_next_life(Arena& game) {
  const auto entered = game.world().rooms_entered();
  game.step_until([&] { return game.world().rooms_entered() > entered; });
}

TEST(LostLife, KeepsFleshAndFireButNotTheScoreAndRisesAtTheCheckpoint) {
  Arena game(2, "store temphealth 50\nstore tempflesh 7\nstore tempfire 4");
  EXPECT_EQ(game.global().health_left, 50);
  // Being 9 px past the checkpoint and 300 px above it is still enough to trigger it in a single
  // step.
  game.put_hero(arena::checkpoint + Point{9, -300});
  EXPECT_EQ(game.step().started(sound_checkpoint), 1);
  EXPECT_EQ(game.step(2).count("object_checkpoint_text"), 1);

  // Brackets the edge of death: a step at 0.1 health leaves the hero in play, while one at 0.09
  // turns him into a soul.
  game.run("set tscore 500\nset health_left 0.1\nstep 1");
  EXPECT_EQ(game.count("object_player2"), 1);
  game.run("set health_left 0.09\nstep 1");
  // carry_over lists health, lives, flesh and fire. Health is refilled to 120 and a life is gone,
  // but the stored 7 flesh and 4 fire stay.
  EXPECT_THAT(game.carry_over(), ElementsAre(120, 2, 7, 4));
  EXPECT_FALSE(game.tap(Key::back).world().paused()) << "a soul is never paused";

  wait_for_next_life(game);
  EXPECT_EQ(game.the("object_player2_rise").position(), (arena::checkpoint + Point{5, -5}));
  EXPECT_EQ(game.global().tscore, 0);
  // He rises 5 px from the checkpoint, well within its reach, so it must remember that it was
  // already taken or its sound would play again.
  for (int i = 0; i < 40; ++i) ASSERT_EQ(game.step().started(sound_checkpoint), 0);
}

TEST(LostLife, TheLastLeadsToTheFailureScreenWithAFreshRun) {
  Arena game(1, "store templive 1\nstore tempflesh 7");
  game.put_hero({100, arena::floor});
  game.step_until([&] { return game.count("object_player1_dead") == 1; });
  EXPECT_GT(game.the("object_player1_dying").y, 1700);
  // Checked before the failure screen opens: losing the last life already stores a fresh run of 3
  // lives and no flesh, not 0 lives and the old 7.
  EXPECT_THAT(game.carry_over(), ElementsAre(120, 3, 0, 0));
  game.step_until_room(rooms::level_fail);
}

TEST(LostLife, RestartsTheTrackOnlyOnce) {
  Playtest game("goto level_2b\nstep 30\nset health_left 0");
  // Waits for the death first, so that the rise awaited next belongs to the new life and not to
  // the entry into the level.
  game.step_until([&] { return game.started(sound_die) == 1; });
  game.step_until([&] { return game.count("object_player6_rise") == 1; });
  const auto voices = game.world().audio.voices();
  EXPECT_EQ(std::ranges::count(voices, sound_level_1b, &Voice::sound), 1);
  EXPECT_EQ(game.world().input.zones().size(), 2) << "a bonus level has only jump and pause";
}

TEST(LevelEnd, ClosesInThreeSecondsAndStoresTheRunAsItStands) {
  Arena game(4, "store level 1\nstore temphealth 61\nstore tempfire 2\nset checkpoint 1");
  game.put_hero(arena::end - Point{10, 0});
  EXPECT_EQ(game.step().count("controller_11"), 1) << "10 px away is not there yet";
  // One running step covers the 10 px that were missing, and the closing wait counts from this
  // step.
  game.run("press 39\nstep 1");
  EXPECT_EQ(game.started(sound_level_ends), 1);
  EXPECT_EQ(game.count("controller_11"), 0);
  EXPECT_EQ(game.world().input.zones().size(), 3);
  EXPECT_EQ(game.global().checkpoint, 0);
  EXPECT_EQ(game.saved("level"), 2);
  EXPECT_THAT(game.carry_over(), ElementsAre(61, 3, 0, 2));

  EXPECT_EQ(game.step(2).count("object_levelends_text"), 1);
  // 2 and 177 steps make 179 since he reached the end, and no room is ordered yet. The 180th
  // orders it, which is three seconds at 60 steps a second.
  EXPECT_EQ(game.step(177).world().next_room(), std::nullopt);
  // Key 39 is still held, so this also shows that he is kept at the end and does not run past it.
  EXPECT_EQ(game.hero().x, arena::end.x);
  EXPECT_EQ(game.the("object_level_end").frame, 3);
  EXPECT_EQ(game.step().world().next_room(), rooms::level_success);
}

TEST(HurtMusic, TakesTheTracksPlaceWhileHeIsHurtAndEndsWithTheLevel) {
  Arena game;
  game.world().audio.loop(sound_level_11);
  game.place("object_dino4", {arena::start.x, arena::enemy_y});
  EXPECT_EQ(game.step().started(sound_damage), 1);
  // The hurt goes on in this second step, and the music must carry on without being started
  // afresh.
  EXPECT_EQ(game.step().started(sound_damage), 0);
  EXPECT_FALSE(game.hears(sound_level_11));
  // Takes him away from the dino so that the hurt ends, yet leaves him close enough to reach the
  // end within the 5 steps run below.
  game.put_hero(arena::end - Point{20, 0});
  EXPECT_TRUE(game.step().hears(sound_level_11));
  EXPECT_FALSE(game.hears(sound_damage));

  game.place("object_dino4", {arena::end.x, arena::enemy_y});
  EXPECT_TRUE(game.step().hears(sound_damage));
  game.run("press 39\nstep 5");
  EXPECT_FALSE(game.hears(sound_damage));
  EXPECT_FALSE(game.hears(sound_level_11));
}

TEST(Timer, WarnsOnceAndKillsAtExactlyZero) {
  Arena game;
  int warnings = 0;
  game.step_until(
      [&] {
        // started() tells only of the latest step, so the warnings are added up inside the
        // condition, which is evaluated after every step.
        warnings += game.started(sound_time);
        return game.global().health_left == 0;
      },
      17000);
  EXPECT_EQ(game.world().steps_run(), 16001);
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(game.global().timecount, 0);
  EXPECT_THAT(game.gui_frames(sprite_number_small_saydam), ElementsAre(0, 0));
}

TEST(Pause, StopsTheRulesButNotWhatTheRuntimeMoves) {
  Arena game;
  game.place("object_newyorker1", {2500, arena::enemy_y}).place("object_path1", {3000, 1000});
  game.run("press 39").tap(Key::back);
  const double timer = game.global().timecount;
  game.step(20);
  EXPECT_EQ(game.hero().x, arena::start.x);
  EXPECT_EQ(game.the("object_newyorker1").x, 2500);
  EXPECT_EQ(game.global().timecount, timer);
  // The path rises 4 px in each of 22 steps, the two of the tap and the 20 after it: 1000 - 88 =
  // 912.
  EXPECT_EQ(game.the("object_path1").y, 1000 - 22 * 4);
  EXPECT_EQ(game.count("controller_pause_draw"), 1);
  game.tap(Key::back);
  EXPECT_EQ(game.count("controller_pause_draw"), 0);
  // Key 39 was pressed before the pause and never released, so he runs as soon as the game
  // resumes.
  EXPECT_GT(game.hero().x, arena::start.x);
}

}  // namespace
}  // namespace vusk
