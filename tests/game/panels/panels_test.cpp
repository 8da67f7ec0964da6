/*
 * Opens the success, failure and pause panels from short scripts, works their buttons by key or
 * touch, and checks the room ordered, the frames drawn, the sounds and what is saved. Scripts set
 * their values before entering a result screen, because the screen works out its score and message
 * from them. room_after presses a button and reads the room ordered on the sixth step. That room
 * is entered one step later, so tests of what a restart resets step once more before they look.
 */
#include "game/state/keys.hpp"
#include "names/art/hud/readouts.hpp"
#include "names/art/panels/result.hpp"
#include "names/art/panels/unlock_messages.hpp"
#include "names/music/sound_home.hpp"
#include "names/music/sound_level_11.hpp"
#include "names/music/sound_paused.hpp"
#include "names/rooms/character_choose.hpp"
#include "names/rooms/level_12.hpp"
#include "names/rooms/level_13.hpp"
#include "names/rooms/level_1b.hpp"
#include "names/rooms/level_2b.hpp"
#include "names/rooms/level_3b.hpp"
#include "names/rooms/level_success.hpp"
#include "names/rooms/room_tutorial6.hpp"
#include "names/rooms/start.hpp"
#include "names/sounds/sound_click.hpp"
#include "names/sounds/sound_click_locked.hpp"
#include "names/sounds/sound_damage.hpp"
#include "tests/support/arena.hpp"

namespace vusk {
namespace {

using testing::ElementsAre;

// Health 105 and score 200 make the total of 305 that the score test relies on. The extra commands
// come last before the screen opens, so they can override the defaults, as "set tutorial6 1" does.
std::string success_after(int level, const std::string& more = "") {
  return fmt::format(
      "goto start\nset tutorial6 0\nset curlevel {}\nset health_left 105\nset tscore 200\n{}\n"
      "goto level_success",
      level, more);
}

/// Where a button leads, or nothing if it is refused.
std::optional<Room> room_after(Playtest& game, Key key) {
  // A tap takes two steps, so these three bring the count to five, and the step below is the
  // sixth.
  game.tap(key).step(3);
  EXPECT_EQ(game.world().next_room(), std::nullopt) << "it acted before the sixth step";
  return game.step().world().next_room();
}

// Nine levels make a chapter and the ninth is its bonus level, so 8 leads to level_1b and 17 to
// level_2b. The tutorial comes in only before the first bonus level, and only while tutorial6 is
// 1. The hero can't be changed after level 28 until the saved level is 37, meaning that all 36 are
// finished. An empty room stands for a refusal.
TEST(SuccessScreen, ItsButtonsLeadOnByTheFinishedLevel) {
  struct Row {
    int level;
    Key key;
    std::optional<Room> room;
    const char* more = "";
  };
  for (const Row& row :
       {Row{1, Key::enter, rooms::level_12}, Row{8, Key::enter, rooms::level_1b},
        Row{8, Key::enter, rooms::room_tutorial6, "set tutorial6 1"},
        Row{17, Key::enter, rooms::level_2b, "set tutorial6 1"}, Row{36, Key::enter, rooms::start},
        Row{27, keys::restart, rooms::level_3b}, Row{3, keys::home, rooms::start},
        Row{26, keys::change_hero, rooms::character_choose}, Row{28, keys::change_hero, {}},
        Row{28, keys::change_hero, rooms::character_choose, "set level 37"},
        Row{36, keys::change_hero, {}}}) {
    Playtest game(success_after(row.level, row.more));
    EXPECT_EQ(room_after(game, row.key), row.room) << row.level << " " << code_of(row.key);
  }
}

TEST(SuccessScreen, AfterAChapterTheCarouselsOpenOnWhatComesNext) {
  Playtest game(success_after(18));
  // Called for its steps alone: the choices for the carousels are saved on the way out of the
  // screen.
  room_after(game, keys::change_hero);
  EXPECT_EQ(game.started(sound_click), 1);
  EXPECT_EQ(game.saved("character_temp"), 3);
  EXPECT_EQ(game.saved("chapter_temp"), 2);
}

TEST(SuccessScreen, KeepsOnlyABetterScoreAndMarksIt) {
  // The run scores 105 + 200 = 305. A best of 304 is beaten and marked, while an equal 305 is not
  // counted as new.
  for (const auto& [best, is_new] : {std::pair{304, true}, {305, false}}) {
    Playtest game(success_after(10, fmt::format("store highscore21 {}", best)));
    EXPECT_EQ(game.saved("highscore21"), 305);
    EXPECT_EQ(game.gui_frames(sprite_highscore_text).size(), is_new ? 1 : 0);
    EXPECT_THAT(game.gui_frames(druvan_hearth_score), ElementsAre(0, 0, 1));
    // After 600 steps, sparkles that did not end would have piled up far beyond eight.
    EXPECT_LE(game.step(600).count("obj_sparkle"), 8) << "each ends after one pass";
  }
}

TEST(SuccessScreen, AHeroWhoDiedInTheClosingWaitStartsTheNextLevelAlive) {
  for (const auto& [lives, stored] :
       std::vector<std::pair<int, std::vector<double>>>{{3, {120, 2, 9, 0}}, {1, {120, 3, 0, 0}}}) {
    Arena game(1, fmt::format("store templive {}\nstore tempflesh 9", lives));
    game.put_hero(arena::end);
    // The closing wait lasts 180 steps, so dropping the health after 100 kills him inside it. The
    // level still counts as finished: with lives left he keeps his 9 flesh and loses one life, and
    // on his last life he starts over with 3 lives and no flesh.
    game.run("step 100\nset health_left -80").step_until_room(rooms::level_success);
    EXPECT_EQ(game.carry_over(), stored);
    EXPECT_EQ(game.global().curlevel, 2);
  }
}

TEST(ResultPanel, PicksTheUnlockMessageByLevelAndProgress) {
  // At levels 30 and 36 the frame is the level less 2 when lost and less 1 when won, so 30 gives
  // 28 and 29. A win at 28 follows the same rule with 27, but a loss there shows 40, and levels 12
  // and 27 show 36 either way.
  for (const auto& [level, in_play, on_success] :
       {std::tuple{12, 36, 36}, {27, 36, 36}, {28, 40, 27}, {30, 28, 29}, {36, 34, 35}}) {
    Playtest lost(fmt::format("goto start\nset curlevel {}\ngoto level_fail", level));
    EXPECT_THAT(lost.gui_frames(sprite_character_unlocked), ElementsAre(in_play)) << level;
    // Language 3 draws its message from another sprite, so the two screens check the choice of
    // sprite as well as the frame.
    Playtest won(success_after(level, "set language 3"));
    EXPECT_THAT(won.gui_frames(sprite_character_unlocked_tur), ElementsAre(on_success)) << level;
    EXPECT_EQ(won.gui_frames(level_end_buttons).size(), level == 36 ? 2 : 3);
  }
}

TEST(FailureScreen, AddsTheTimeLeftLocksNextAndRetriesAfresh) {
  Playtest game(
      "set curlevel 18\nset checkpoint 1\nset tscore 100\nset health_left -5\n"
      "set timecount 42.9\nset flesh 12\ngoto level_fail");
  // The first four digits are the 12 flesh. The other five are the total, 100 - 5 + 42.9 = 137.9,
  // cut to 137 and not rounded up.
  EXPECT_THAT(game.gui_frames(sprite_number_small), ElementsAre(0, 0, 1, 2, 0, 0, 1, 3, 7));
  EXPECT_EQ(game.run("press 13\nstep 1").started(sound_click_locked), 1);
  EXPECT_EQ(room_after(game, keys::restart), rooms::level_2b);
  EXPECT_EQ(game.step().global().checkpoint, 0);
  EXPECT_EQ(game.global().flesh, 0);
}

TEST(FailureScreen, IsHeadedInThePlayersLanguageLikeTheOtherFormsOnALargeDisplay) {
  for (int language = 0; language < 4; ++language) {
    Playtest game(fmt::format("goto start\nset language {}\ngoto level_fail", language));
    // The heading has one frame for each language, in the order of the language numbers.
    EXPECT_THAT(game.gui_frames(sprite_failure_heading), ElementsAre(language));
  }
  Playtest small("display 1024 768\ngoto level_fail");
  EXPECT_THAT(small.gui_frames(sprite_failure_heading), ElementsAre());
}

TEST(PausePanel, HoldsTheSoundsAndTakesItsZonesAwayOnResume) {
  Playtest game("goto level_11\nstep 30\ntouch 0 900 50\nstep 1\nlift 0");
  EXPECT_FALSE(game.hears(sound_level_11));
  EXPECT_TRUE(game.hears(sound_paused));
  EXPECT_EQ(game.run("touch 0 1120 700\nstep 1").started(sound_click), 1);
  EXPECT_THAT(game.gui_frames(level_end_buttons), ElementsAre());
  EXPECT_TRUE(game.step().hears(sound_level_11));
  // Five zones are the level's own. More would mean that the panel had left some of its buttons
  // active under the game.
  EXPECT_EQ(game.world().input.zones().size(), 5);
}

TEST(PausePanel, ARefusedChangeOfHeroLeavesTheTrackAlone) {
  // level_41 is level 28, where a change of hero is refused while the saved level is below 37.
  Playtest game("set level 36\ngoto level_41\nstep 30");
  EXPECT_EQ(room_after(game.tap(Key::back), keys::change_hero), std::nullopt);
  EXPECT_TRUE(game.tap(keys::resume).hears(sound_level_11));
}

TEST(PausePanel, LeavingEndsThePausedSoundsAndRestartForgetsTheCheckpoint) {
  Playtest game("set checkpoint 1\ngoto level_13\nstep 30");
  // A second loop joins the track before the pause, so that leaving has to end every held sound
  // and not just the level's music.
  game.world().audio.loop(sound_home);
  EXPECT_EQ(room_after(game.tap(Key::back), keys::restart), rooms::level_13);
  game.step();
  EXPECT_FALSE(game.world().audio.is_playing(sound_home));
  EXPECT_FALSE(game.world().paused());
  EXPECT_EQ(game.global().checkpoint, 0);
}

TEST(PausePanel, TheHurtMusicEndsWhenItLeavesAndResumesAtOnce) {
  // Key 72 starts the way home, which is ordered on the sixth step. Four steps pass here and a
  // fifth with key 77, which resumes the game, so there is just time for him to be hurt before the
  // level is left.
  Playtest game("goto level_11\nstep 200\npress 8\nstep 1\npress 72\nstep 4\npress 77\nstep 1");
  const Point hero = game.world().find<Hero>()->position();
  game.run(fmt::format("place object_samurai1_attacks {} {}\nstep 5", hero.x, hero.y - 100));
  EXPECT_EQ(game.world().room(), rooms::start);
  EXPECT_FALSE(game.hears(sound_damage));
}

}  // namespace
}  // namespace vusk
