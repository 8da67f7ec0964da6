// The roads through the screens, from end to end.
#include <array>

#include "game/state/language.hpp"
#include "names/art/menus/credits.hpp"
#include "names/art/panels/result.hpp"
#include "names/music/sound_prev_game.hpp"
#include "names/rooms/chapter_choose.hpp"
#include "names/rooms/character_choose.hpp"
#include "names/rooms/level_28.hpp"
#include "names/rooms/level_48.hpp"
#include "names/rooms/level_4b.hpp"
#include "names/rooms/level_fail.hpp"
#include "names/rooms/level_success.hpp"
#include "names/rooms/room_congratulations.hpp"
#include "names/rooms/room_stngs.hpp"
#include "names/rooms/room_tutorial2.hpp"
#include "names/rooms/start.hpp"
#include "tests/support/player.hpp"

namespace vusk {
namespace {

// The order is that of the language numbers 0 to 3, which the tests also expect as the frame of a
// translated sprite.
constexpr PerLanguage<const char*> locales{"en", "pt", "es", "tr"};

// The health is set to zero again each time the condition is asked, since one death is not enough:
// the next life has to be lost too, until the fail screen comes.
void lose_every_life(Player& player) {
  player.step_until([&] {
    player.global().health_left = 0;
    return player.world().room() == rooms::level_fail;
  });
}

void skip_to_level_end(Player& player) {
  // The level's hero may not exist yet after a change of room, and hero() is of use only once he
  // does.
  player.step_until([&] { return player.world().find<Hero>() != nullptr; });
  player.hero().move_to(player.the("object_level_end").position() - Point{10, 0});
  // He stands 10 px before the end and walks into it while the key is held. The release matters,
  // as a held key would carry over into the next screen.
  player.step().run("press 39\nstep 6\nrelease 39");
}

using FirstPlay = testing::TestWithParam<std::tuple<bool, int>>;

// One long play, so each step needs the screen that the one before it left. It runs by keys and by
// touch in four languages, eight times in all.
TEST_P(FirstPlay, RunsFromTheSplashThroughEveryPanel) {
  const auto [by_touch, language] = GetParam();
  Player player(by_touch, fmt::format("locale {}", locales.at(language)));
  player.use(keys::leave_splash).use(keys::play);
  EXPECT_EQ(player.read_through(), 22);
  player.use(Key::right).use(Key::space).use(Key::left).use(Key::space).use(digit_key(8));
  EXPECT_EQ(player.world().room(), rooms::room_tutorial2);
  // The music of the opening screens plays on through the tutorial and must stop when the level
  // starts.
  EXPECT_TRUE(player.hears(sound_prev_game));
  EXPECT_EQ(player.read_through(), 5);
  EXPECT_EQ(player.world().room(), rooms::level_48);
  EXPECT_FALSE(player.hears(sound_prev_game));

  player.use(Key::back);
  EXPECT_THAT(player.gui_frames(sprite_score_text), testing::ElementsAre(language));
  player.use(keys::resume);
  lose_every_life(player);
  // Restarting after a loss leads back to the level that was lost, not to the choice of levels.
  player.use(keys::restart).step_until_room(rooms::level_48);
  skip_to_level_end(player);
  player.step_until_room(rooms::level_success);
  player.use(Key::enter).step_until_room(rooms::level_4b);
  skip_to_level_end(player);
  player.step_until_room(rooms::room_congratulations);
  player.use(Key::enter).use(Key::enter).step_until_room(rooms::start);
  EXPECT_EQ(player.saved("level"), 37);

  player.use(keys::exit);
  EXPECT_TRUE(player.world().has_ended());
}

INSTANTIATE_TEST_SUITE_P(Roads, FirstPlay, testing::Combine(testing::Bool(), testing::Range(0, 4)),
                         [](const auto& road) {
                           // Gives names such as touch_pt. The names must differ within the suite,
                           // and input and language together make them so.
                           return fmt::format("{}_{}", std::get<0>(road.param) ? "touch" : "keys",
                                              locales.at(std::get<1>(road.param)));
                         });

TEST(Choices, SurviveARestartOfTheGame) {
  // This file is all that the two players share. The first is still alive when the second starts,
  // so the choices must be on disk by then and cannot wait for the first to close.
  const ScratchFile save("game_variables.ini");
  const std::string device = "save " + save.path.string();
  Player first(true, device);
  first.use(keys::leave_splash).use(keys::settings).use(keys::music).use(keys::language);
  first.use(Key::back).use(keys::play).use(keys::skip).step_until_room(rooms::character_choose);
  first.step(150);
  first.use(Key::left).use(Key::space).use(Key::right).use(Key::space).use(keys::best_scores);
  first.use(keys::previous_page).use(keys::previous_page).use(Key::enter).read_through();
  ASSERT_EQ(first.world().room(), rooms::level_28);

  Player again(true, device);
  again.use(keys::leave_splash).use(keys::play).step(30);
  // The three checks cover what was chosen before: the menu is in the second language, the
  // tutorial does not come again, and the music stays off.
  EXPECT_EQ(again.count("menu_character_por"), 1);
  EXPECT_EQ(again.count("controller_game_tutorial_por"), 0);
  EXPECT_FALSE(again.hears(sound_prev_game));
  // Unlike the first player, this one turns no pages and moves no selection. It reaches the same
  // level with the same hero only because both choices were kept.
  again.use(Key::space).use(Key::space).use(keys::best_scores).use(Key::enter).step();
  EXPECT_EQ(again.world().room(), rooms::level_28);
  EXPECT_EQ(again.count("object_player5_rise"), 1);
}

TEST(BackKey, LeadsBackOneScreenAtATime) {
  for (const bool by_touch : {true, false}) {
    Player player(by_touch, "goto level_choose");
    // The rooms stand in the order in which Back passes them, each press starting from the room
    // before.
    for (const Room room : {rooms::chapter_choose, rooms::character_choose, rooms::start}) {
      EXPECT_EQ(player.use(Key::back).world().room(), room);
    }
    EXPECT_FALSE(player.hears(sound_prev_game));
    player.use(keys::settings).use(keys::credits);
    EXPECT_THAT(player.gui_frames(sprite_credits), testing::ElementsAre(0));
    // Going back from page 0 wraps round to the last one, 6.
    EXPECT_THAT(player.use(keys::previous_page).gui_frames(sprite_credits),
                testing::ElementsAre(6));
    // Back from the credits leads to the settings they were opened from, not straight to the start
    // screen.
    EXPECT_EQ(player.use(Key::back).step(10).world().room(), rooms::room_stngs);
  }
}

}  // namespace
}  // namespace vusk
