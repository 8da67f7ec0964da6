// Seeded random keys and fingers from every room: two minutes each, over an hour and a half in all.
#include "names/art/hud/readouts.hpp"
#include "names/rooms/level_fail.hpp"
#include "runtime/draw_stage.hpp"
#include "runtime/time.hpp"
#include "tests/support/player.hpp"

namespace vusk {
namespace {

std::vector<std::string> all_rooms() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(source_path("assets/rooms"))) {
    if (entry.path().extension() == ".tmx") names.push_back(entry.path().stem().string());
  }
  // A directory is listed in no set order, and sorting keeps the order of the tests the same
  // everywhere.
  std::ranges::sort(names);
  return names;
}

void act_at_random(World& world, Random& random) {
  // The characters stand for key codes: \b is back, \r is Enter, and %, & and ' are 37, 38 and 39,
  // the left, up and right arrows.
  constexpr std::string_view any_key = "\b\r %&'123456789ABCDEFGHLMPRS";
  const auto one_in = [&](double odds) { return random.below(odds) < 1; };
  const auto toggle = [&](Key key, double odds_down) {
    // Odds are given as one in so many, so 1.2 leaves the key down five times in six, 2 every
    // other time and 3 one time in three.
    one_in(odds_down) ? world.input.press(key) : world.input.release(key);
  };
  // Mostly what moves a hero on, so that the far parts of a level are reached too.
  if (one_in(20)) toggle(Key::right, 1.2);
  if (one_in(6)) toggle(one_in(4) ? Key::space : Key::up, 2);
  if (one_in(25)) toggle(static_cast<Key>(any_key[whole_part(random.below(any_key.size()))]), 3);
  if (one_in(90)) {
    // Points reach up to 100 px beyond each edge, so touches off the display are tried too.
    world.input.touch(whole_part(random.below(3)), {random.below(world.global.ww + 200) - 100,
                                                    random.below(world.global.hh + 200) - 100});
  }
  // Lifts come far more often than touches, so fingers rarely stay down for long, and a finger
  // that is not down is lifted as well.
  if (one_in(10)) world.input.lift(whole_part(random.below(3)));
}

using RandomPlay = testing::TestWithParam<std::string>;

TEST_P(RandomPlay, NeverBreaksTheGameOrMakesItGrow) {
  constexpr std::array displays{"1920 1080", "1024 600", "2520 1080", "1920 1440"};
  // The room's name decides the whole run, its display, hero and chapter included. A seed of 7
  // would give the display 1920 1440, hero 2 and chapter 4.
  const std::uint64_t seed = std::hash<std::string>{}(GetParam());
  Playtest game(
      fmt::format("display {}\nstore tempfire 99\ngoto start\nset character {}\nset chapter {}\n"
                  "set selectlevel 11\ngoto {}",
                  displays.at(seed % 4), seed % 5, seed % 4 + 1, GetParam()));
  World& world = game.world();
  Random random(seed);
  DrawList frame;
  for (int step = 0; step < 120 * steps_per_second; ++step) {
    act_at_random(world, random);
    world.step();
    // Drawing and counting on every 30th step keeps the long run affordable, and growth that lasts
    // is still caught.
    if (step % 30 != 0) continue;
    draw_stage(world, frame);
    // The bound follows the current map, because the random keys may lead from room to room.
    ASSERT_LT(world.instances().active().size(), world.map().placements.size() + 100);
    ASSERT_LT(world.audio.voices().size(), 32);
    ASSERT_LT(world.input.zones().size(), 12);
    ASSERT_LE(
        std::ranges::count_if(world.audio.voices(), [](const Voice& voice) { return voice.loops; }),
        3);
  }
  // Checked once at the end: playing on may change saved values but must not keep adding new
  // names.
  EXPECT_LT(world.save.values().size(), 80);
}

INSTANTIATE_TEST_SUITE_P(From, RandomPlay, testing::ValuesIn(all_rooms()),
                         [](const auto& room) { return room.param; });

TEST(AbsurdSave, StillLeadsToALevelThatCanBePlayed) {
  // These are close to the limits of a double, a fraction, a negative, and 2 to the power of 32,
  // which no longer fits in 32 bits.
  for (const char* value : {"1e308", "-1e308", "0.5", "-1", "4294967296"}) {
    SCOPED_TRACE(value);
    std::string text = "[variables]\n";
    for (const char* key :
         {"music", "sound", "language", "level", "temphealth", "templive", "tempflesh", "tempfire",
          "story", "tutorial", "character_temp", "chapter_temp", "level_temp1", "highscore11"}) {
      text += fmt::format("{}={}\n", key, value);
    }
    const ScratchFile save("game_variables.ini", text);
    Player player(false, "save " + save.path.string());
    player.use(keys::leave_splash).use(keys::play).use(Key::space).use(Key::space);
    player.use(keys::best_scores).use(Key::back).use(Key::space).use(digit_key(1));
    // Only as long as the hero takes to rise, so that nothing in the level comes near him.
    const auto risen = [&] {
      const Hero* hero = player.world().find<Hero>();
      // While he is still rising there may be no Hero to find, so the null check has to come
      // first.
      return hero != nullptr && hero->grounded;
    };
    // Some of these saves may end the run at once. The failure screen is therefore accepted too,
    // and its restart must then give a hero who can play.
    player.step_until([&] { return risen() || player.world().room() == rooms::level_fail; });
    if (player.world().room() == rooms::level_fail) player.use(keys::restart).step_until(risen);
    const double x = player.hero().x;
    EXPECT_GT(player.run("press 39\nstep 10").hero().x, x) << "the hero does not run";
    EXPECT_FALSE(player.gui_frames(druvan_hearth_score).empty()) << "the HUD is not drawn";
  }
}

}  // namespace
}  // namespace vusk
