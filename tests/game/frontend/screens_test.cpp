/*
 * Starts the whole game or one of its screens with scripted input and checks the room, save
 * values, sounds and pictures that result. The start-up and settings tests build a World through
 * Phone, which records what the game asks of the device. The other screen tests use Playtest or
 * Player, which take a script of touches, keys and stored values and then step the world. Input
 * takes effect only in a step, so the number of steps between a touch and its lift is often the
 * very thing under test.
 */
#include "build_settings.hpp"
#include "game/frontend/carousel.hpp"
#include "game/game.hpp"
#include "game/state/language.hpp"
#include "names/art/menus/best_scores.hpp"
#include "names/art/menus/level_grid.hpp"
#include "names/art/menus/navigation.hpp"
#include "names/art/panels/result.hpp"
#include "names/rooms/chapter_choose.hpp"
#include "names/rooms/character_choose.hpp"
#include "names/rooms/level_34.hpp"
#include "names/rooms/level_4b.hpp"
#include "names/rooms/room_stngs.hpp"
#include "names/rooms/room_tutorial.hpp"
#include "names/rooms/room_tutorial3.hpp"
#include "names/rooms/room_tutorial4.hpp"
#include "names/rooms/room_tutorial6.hpp"
#include "names/rooms/start.hpp"
#include "names/sounds/sound_click_locked.hpp"
#include "names/sounds/sound_player1.hpp"
#include "tests/support/player.hpp"
#include "tools/bake/picture/text_table.hpp"

namespace vusk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// One object plays all five device services, which is why boot passes `this` five times. The world
// goes on calling it after boot, as the link taps in the settings test show, so a Phone has to
// outlive the World it booted.
struct Phone : Notifications, Calendar, Analytics, Browser, SaveMedium {
  void schedule(const Notification& notification) override { pending.push_back(notification); }
  // The id handed out here is simply an index into `pending`, and -1 means that nothing is
  // pending. It holds only until the next cancel, because erasing moves the later reminders down
  // by one.
  int first_pending() override { return pending.empty() ? -1 : 0; }
  void cancel(int id) override { pending.erase(pending.begin() + id); }
  // The clock stands still at day 100, so a reminder's date can be checked exactly: the expected
  // day 102 is two days ahead.
  Date now() override { return Date{std::chrono::days{100}}; }
  void start(const AnalyticsKeys& /*keys*/) override { calls.emplace_back("start"); }
  void log_start_up() override { calls.emplace_back("log"); }
  void open(std::string_view address) override { calls.emplace_back(address); }
  std::shared_ptr<const SavedLookup> load() override { return std::make_shared<SavedMap>(saved); }

  World boot(const Device& device) {
    return start_game(catalog(), device, {this, this, this, this, this});
  }

  std::vector<Notification> pending;
  std::vector<std::string> calls;
  SavedValues saved;
};

TEST(StartUp, ReplacesTheFirstReminderWithOneInThePlayersLanguage) {
  Phone phone;
  // With two reminders waiting, cancelling the first moves "second" to index 0, and the new one is
  // appended at index 1. The size therefore stays 2.
  phone.pending = {{.title = "first"}, {.title = "second"}};
  // The stored language 2 has to win over the device's "tr", which would be 3; the Spanish title
  // below proves that it did.
  phone.saved = {{"language", 2}};
  const World world = phone.boot({.language = "tr", .system = OperatingSystem::ios});
  ASSERT_EQ(phone.pending.size(), 2);
  EXPECT_EQ(phone.pending[0].title, "second");
  EXPECT_EQ(phone.pending[1].title, "¡La Morvassa te necesita!");
  EXPECT_EQ(phone.pending[1].date, Date{std::chrono::days{102}});
  EXPECT_THAT(phone.calls, ElementsAre("start", "log"));
  EXPECT_EQ(world.global.isAndroid, 0);
}

TEST(StartUp, TheReminderCallsTheCrewByTheNameThatTheStoryAndTheEndGiveIt) {
  constexpr PerLanguage<std::string_view> crews{"Vusk", "Vuskue", "Morvassa", "Kelmo Drelsi"};
  const bake::TextTable texts(source_path("assets/texts.tsv"));
  for (std::size_t language = 0; language < language_count; ++language) {
    const std::string crew(crews.at(language));
    Phone phone;
    phone.boot({.language = std::string(language_codes.at(language))});
    ASSERT_EQ(phone.pending.size(), 1);
    EXPECT_THAT(phone.pending[0].title, HasSubstr(crew)) << crew;
    // The same crew name must occur in these texts too, so renaming the crew in one place alone
    // fails here for that language.
    for (const std::string key : {"story_travellers", "story_off_we_go", "homeward"}) {
      EXPECT_THAT(texts.text(key, language_codes.at(language)), HasSubstr(crew)) << key;
    }
  }
}

TEST(StartUp, TakesTheDevicesLanguageForAStoredOneThatIsNone) {
  // Each value misses being a language index in its own way: 4 is one past the last, -1 is below
  // the first, 1.5 is no whole number and 1e300 fits no integer type. The device's "tr" then gives
  // 3, and "de", which the game doesn't have, gives 0.
  for (const double stored : {4.0, -1.0, 1.5, 1e300}) {
    Phone phone;
    phone.saved = {{"language", stored}};
    EXPECT_EQ(phone.boot({.language = "tr"}).global.language, 3);
    EXPECT_EQ(phone.boot({.language = "de"}).global.language, 0);
  }
}

TEST(Splash, LastsFor251StepsUnlessTappedAboveItsBottomStrip) {
  // The touch lands in the bottom strip, so it must not end the splash. Its 10 steps and the 240
  // after it make 250, and the next step is the 251st.
  Playtest game("touch 0 900 900\nstep 10\nlift 0\nstep 240");
  EXPECT_EQ(game.world().next_room(), std::nullopt);
  EXPECT_EQ(game.step().world().next_room(), rooms::start);
}

TEST(Title, ParadesTheHeroesWithEachVoiceOnce) {
  Playtest game("goto start");
  std::vector<std::uint64_t> entrances;
  int voices = 0;
  bool jumped = false;
  for (int i = 0; i < 700; ++i) {
    voices += game.step().started(sound_player1);
    for (const Instance* runner : game.all("object_player1_home")) {
      if (runner->x == -20) entrances.push_back(game.world().steps_run());
      // `i` counts from zero, so this looks at the 80th step, when a negative `vsp` means that the
      // runner is rising. The cast to a reference throws if the runner is no JumpingBody.
      jumped = jumped || (i == 79 && dynamic_cast<const JumpingBody&>(*runner).vsp < 0);
    }
  }
  EXPECT_THAT(entrances, ElementsAre(20, 660));
  EXPECT_EQ(voices, 1);
  EXPECT_TRUE(jumped);
}

TEST(Settings, ClicksByTheNewSoundSettingAndALinkOnlyOnce) {
  Phone phone;
  World world = phone.boot({});
  world.enter(rooms::room_stngs);
  // Presses and releases within one step, then returns how many audio commands that step gave.
  const auto clicks = [&](Key key) {
    world.input.press(key);
    world.input.release(key);
    world.step();
    return world.audio.commands().size();
  };
  // The first tap turns sound off and is already silent; the second turns it on and is already
  // heard. The click follows the setting after the tap, not before it.
  EXPECT_EQ(clicks(keys::sound), 0);
  EXPECT_EQ(clicks(keys::sound), 1);
  EXPECT_EQ(clicks(keys::photo_link), 1);
  EXPECT_EQ(clicks(keys::photo_link), 0);
  // Both taps opened the link, though only the first one clicked.
  EXPECT_EQ(std::ranges::count(phone.calls, build_settings::photo_link), 2);
  // Four taps go once round the four languages and end at 0. The fallback of -1 shows that the 0
  // was really saved.
  for (int i = 0; i < 4; ++i) clicks(keys::language);
  EXPECT_EQ(world.save.read("language", -1), 0);
}

TEST(SmallDisplay, HasItsOwnWindowArrowsAndPlayZone) {
  Playtest game("display 1024 768\ngoto start");
  EXPECT_EQ(game.world().input.zones()[0].box, Box::sized(412, 384, 550, 300));
  EXPECT_THAT(game.run("goto room_credits\npress 68\nstep 1").gui_frames(arrow_buttons_smaller),
              ElementsAre(3, 0));
  EXPECT_THAT(game.run("goto level_success").gui_frames(sprite_window_lev_suc_smaller),
              ElementsAre(0));
}

TEST(Carousel, TurnsTheShortWayRound) {
  // Results run from -180 up to but not including 180, so a half turn is -180 both ways. For 10
  // and 350 the plain difference is -340, and a full turn added makes 20.
  for (const auto& [a, b, difference] : {std::tuple{10.0, 350.0, 20.0},
                                         {190, 0, -170},
                                         {0, 180, -180},
                                         {180, 0, -180},
                                         {-725.5, 0, -5.5}}) {
    EXPECT_EQ(angleDifference(a, b), difference);
  }
}

TEST(Carousel, IsDeafToAChoiceForItsFirstTenSteps) {
  // After 26 steps Space is still ignored and the chapter stays 1; one step later it is taken. The
  // stored position 2 counts from zero, hence chapter 3.
  for (const auto& [steps, taken] : {std::pair{16 + 10, false}, {16 + 11, true}}) {
    Playtest game(
        fmt::format("store chapter_temp 2\ngoto chapter_choose\nstep {}\npress 32\nstep 1", steps));
    EXPECT_EQ(game.global().chapter, taken ? 3 : 1);
  }
}

TEST(HeroScreen, ASwipeTurnsItWithoutChoosing) {
  struct Row {
    Point way;
    int held_steps;
    bool chooses;
    double hero;
  };
  // A swipe counts whether slow or flicked within one step. Moving 39 px is still a tap, and 200
  // px both across and down isn't sideways enough, so both of those choose hero 0.
  for (const Row row : {Row{{200, 0}, 10, false, 1}, Row{{-200, 50}, 1, false, 4},
                        Row{{39, 0}, 10, true, 0}, Row{{200, 200}, 10, true, 0}}) {
    Player player(true, "locale tr\ngoto character_choose\nstep 40\ntouch 0 960 500\nstep 1");
    player.run(fmt::format("touch 0 {} {}\nstep {}\nlift 0\nstep 10", 960 + row.way.x,
                           500 + row.way.y, row.held_steps));
    EXPECT_EQ(player.world().room() == rooms::chapter_choose, row.chooses) << row.way.x;
    // After a swipe nothing is chosen yet, so Space picks the hero in front and shows which way
    // the carousel turned.
    if (!row.chooses) player.use(Key::space);
    EXPECT_EQ(player.global().character, row.hero) << row.way.x;
  }
}

TEST(HeroScreen, ASwipeTurnsItByOneHeroWhereverItStartsAndATapOnAnArrowByOne) {
  // The arrows' zones are the outer sixths of the display, 320 px at 1920; heroes 1 and 4 are the
  // next and the previous of hero 0.
  struct Row {
    int from_x;
    int to_x;
    int hero;
  };
  for (const Row row : {Row{700, 1300, 1},   // across the middle
                        Row{1400, 1850, 1},  // into the right arrow before it is judged
                        Row{960, 1800, 1},   // into the right arrow after
                        Row{1850, 1100, 4},  // from the right arrow to the middle
                        Row{60, 800, 1},     // from the left arrow to the middle
                        Row{700, 60, 4},     // into the left arrow
                        Row{1850, 1850, 1},  // a tap on the right arrow
                        Row{60, 60, 4}}) {   // and on the left one
    Player player(true, "goto character_choose\nstep 40");
    constexpr int moves = 8;
    for (int move = 0; move <= moves; ++move) {
      // The product is taken before the integer division; `move / moves` alone would be 0 until
      // the last touch. From 700 to 1300 the finger goes 700, 775, 850 and so on, and ends exactly
      // on 1300.
      player.run(fmt::format("touch 0 {} 600\nstep 1",
                             row.from_x + (row.to_x - row.from_x) * move / moves));
    }
    player.run("lift 0\nstep 30");
    EXPECT_EQ(player.world().room(), rooms::character_choose) << row.from_x << " " << row.to_x;
    player.use(Key::space);
    EXPECT_EQ(player.global().character, row.hero) << row.from_x << " " << row.to_x;
  }
}

TEST(HeroScreen, ASecondFingerDoesNotMakeASwipeAChoice) {
  Player player(true, "goto character_choose\nstep 40\ntouch 0 960 500\nstep 1");
  player.run("touch 0 1160 500\nstep 40\ntouch 1 960 1070\nstep 2\nlift 1\nlift 0\nstep 10");
  EXPECT_EQ(player.world().room(), rooms::character_choose);
}

TEST(HeroScreen, TwoQuickTapsAreNoSwipe) {
  Player player(true, "goto character_choose\nstep 40");
  // The first tap is on the right arrow and turns to hero 1, the second chooses him. Read as one
  // finger, 1800 to 960 would be a swipe to the left.
  player.run("touch 0 1800 600\nstep 1\nlift 0\ntouch 1 960 600\nstep 1\nlift 1\nstep 10");
  EXPECT_EQ(player.world().room(), rooms::chapter_choose);
  EXPECT_EQ(player.global().character, 1);
}

TEST(LevelChoosers, AnEnterInTheCarouselsFirstStepKeepsItsPosition) {
  Player player(false, "goto start\nset chapter 1\nstore level_temp1 3\ngoto level_choose");
  player.run("press 13\nstep 1");
  EXPECT_EQ(player.world().save.read("level_temp1", 0), 3);
}

TEST(LevelChoosers, PutEachPendingTutorialBeforeItsLevel) {
  struct Row {
    int chapter, position, character;
    Room from_grid, from_carousel;
  };
  // The two choosers can lead to different rooms: level 4 of chapter 3 opens a tutorial from the
  // grid, but starts at once from the carousel.
  for (const Row row : {Row{1, 1, 0, rooms::room_tutorial, rooms::room_tutorial},
                        Row{3, 4, 0, rooms::room_tutorial, rooms::level_34},
                        Row{2, 4, 2, rooms::room_tutorial3, rooms::room_tutorial3},
                        Row{1, 9, 3, rooms::room_tutorial6, rooms::room_tutorial6},
                        Row{2, 9, 3, rooms::room_tutorial6, rooms::room_tutorial4},
                        Row{4, 9, 0, rooms::room_tutorial6, rooms::level_4b}}) {
    const std::string chosen =
        fmt::format("goto start\nset chapter {0}\nset character {1}\nstore level_temp{0} {2}\n",
                    row.chapter, row.character, row.position % 9);
    Player grid(true, chosen + "goto level_select");
    EXPECT_EQ(grid.use(digit_key(row.position)).world().room(), row.from_grid);
    grid.read_through();
    EXPECT_EQ(grid.world().room(), (Level{row.chapter, row.position}.room()));
    Player carousel(true, chosen + "goto level_choose");
    EXPECT_EQ(carousel.use(Key::enter).world().room(), row.from_carousel);
  }
}

TEST(LevelChoosers, ShowTheBestScoreAndRefuseALockedLevel) {
  Player player(
      false,
      "store level 1\nstore highscore11 123.5\ngoto start\nset chapter 1\ngoto level_select");
  // Only level 1 is open, which leaves eight of the nine numbers locked.
  EXPECT_EQ(player.use(digit_key(2)).gui_frames(level_numbers_locked).size(), 8);
  // The score 123.5 is shown as 00123: padded to five digits, its fraction cut off.
  EXPECT_THAT(player.use(keys::best_scores).gui_frames(sprite_number_opak_smallest),
              ElementsAre(0, 0, 1, 2, 3));
  EXPECT_THAT(player.gui_frames(sprite_no_best_score), ElementsAre());
  EXPECT_THAT(player.use(keys::next_page).gui_frames(sprite_number_opak_smallest), ElementsAre());
  EXPECT_THAT(player.gui_frames(sprite_no_best_score), ElementsAre(0));
  EXPECT_EQ(player.run("press 13\nstep 1").started(sound_click_locked), 1);
  EXPECT_EQ(player.world().next_room(), std::nullopt);
}

}  // namespace
}  // namespace vusk
