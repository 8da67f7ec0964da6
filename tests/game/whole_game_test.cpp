/*
 * Plays the whole game by input from an empty save, then opens that save with a second player to
 * see that the progress lasted. Each level is played with the moves of its recorded proof, which
 * must begin just as the level's room has been ordered, so go_on and read_tutorial both stop at
 * that step.
 */
#include "names/rooms/level_1b.hpp"
#include "names/rooms/level_success.hpp"
#include "names/rooms/room_congratulations.hpp"
#include "names/rooms/start.hpp"
#include "tests/support/player.hpp"

namespace vusk {
namespace {

/// The keys of a level's proof, without its set-up and its expectations of a fresh run.
std::string moves_through(Level level) {
  const std::string proof = read_text(source_path(
      fmt::format("tests/proofs/{}_hero{}.replay", level.room().name, level.is_bonus() ? 6 : 1)));
  // Keeps the text from the first step up to the first expectation. A proof without a step makes
  // substr throw.
  const std::size_t first = proof.find("step ");
  return proof.substr(first, proof.find("expect ") - first);
}

/// Presses Enter, and stops in the step that orders the next room, so that a proof can follow.
void go_on(Player& player) {
  player.run("press 13\nrelease 13");
  player.step_until([&] { return player.world().next_room().has_value(); });
}

void read_tutorial(Player& player, int pages) {
  player.step();
  // The last page is left to go_on, so 13 pages take 12 presses here and one there.
  for (int page = 1; page < pages; ++page) player.use(Key::enter);
  go_on(player);
}

TEST(WholeGame, IsPlayedFromAnEmptySaveToTheEndByInputAlone) {
  const ScratchFile save("game_variables.ini");
  Player player(false, "save " + save.path.string());
  player.step_until_room(rooms::start);
  player.use(keys::play).read_through();
  player.use(Key::space).use(Key::space).use(digit_key(1));
  read_tutorial(player, 13);

  for (const Level level : all_levels()) {
    if (level.room() == rooms::level_1b) read_tutorial(player, 12);
    ASSERT_EQ(player.world().next_room(), level.room());
    player.run(moves_through(level));
    if (level.is_last()) {
      ASSERT_EQ(player.world().room(), rooms::room_congratulations);
      player.use(Key::enter);
    }
    ASSERT_EQ(player.world().room(), rooms::level_success) << level.room().name;
    go_on(player);
  }
  EXPECT_EQ(player.step().world().room(), rooms::start);

  Player next_day(false, "save " + save.path.string());
  next_day.step_until_room(rooms::start);
  // One more than the 36 levels, which marks the last one as finished too.
  EXPECT_EQ(next_day.global().level, 37);
  for (const Level level : all_levels()) EXPECT_GT(next_day.saved(level.highscore_key()), 0);
}

}  // namespace
}  // namespace vusk
