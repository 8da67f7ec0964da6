/*
 * Tests the parts that judge how hard a level is by playing it with imperfect or recorded keys. A
 * fixed rhythm is played to see how far it gets, and a script is turned into key changes, which
 * can be shaken in time or played to see whether they win. Key changes count their steps from the
 * entry into the level, so they fit a world that was just entered.
 */
#include "tools/solve/difficulty.hpp"

#include "tests/support/arena.hpp"
#include "tools/solve/proof.hpp"

namespace vusk {
namespace {

TEST(CarelessPlayer, GetsAsFarAsHisRhythmTakesHim) {
  // The arena's block is too high for hero 4's one jump, but not for two. A beat shorter than his
  // jump would press again in the air.
  const double at_block = (arena::block_left - arena::start.x) / (arena::end.x - arena::start.x);
  struct Row {
    Rhythm rhythm;
    double reached;
  };
  for (const Row row :
       {Row{{8}, at_block}, Row{{12, 0, 5}, at_block}, Row{{6, 3}, 1}, Row{{10, 3, 2}, 1}}) {
    Arena game(weakest_hero);
    EXPECT_NEAR(reach_of(game.world(), row.rhythm).share, row.reached, 0.02)
        << row.rhythm.beat_moves << ", " << row.rhythm.air_jump_after;
  }
}

// The press of 37 comes before the goto and is left out. Steps add up from there: right goes down
// at 18, and up goes down and comes up at 18 + 6 = 24, which makes three changes.
TEST(KeyChanges, AreReadFromAScriptAfterItsGoto) {
  const auto keys = key_changes_of(
      "set character 3\npress 37\ngoto level_11\nstep 18\npress 39\nstep 6\npress 38\n"
      "release 38\nstep 6\nexpect room level_success\n");
  ASSERT_EQ(keys.size(), 3);
  EXPECT_EQ(keys[0].step, 18);
  EXPECT_EQ(keys[0].key, Key::right);
  EXPECT_TRUE(keys[0].down);
  EXPECT_EQ(keys[2].step, 24);
  EXPECT_EQ(keys[2].key, Key::up);
  EXPECT_FALSE(keys[2].down);
}

TEST(ShakenKeys, StayNearTheirStepsAndInTheirOrder) {
  // With shifts of up to 3, the press at 10 and the release at 16 could both land on 13, and those
  // at 30 and 31 could swap. The two releases at 16 are of different keys and may share a step.
  const std::vector<KeyChange> keys{{0, Key::right, true}, {10, Key::up, true},
                                    {16, Key::up, false},  {16, Key::right, false},
                                    {30, Key::up, true},   {31, Key::up, false}};
  constexpr int most = 3;
  bool any_moved = false;
  for (unsigned seed = 1; seed <= 50; ++seed) {
    const std::vector<KeyChange> shaken_keys = shaken(keys, most, seed);
    ASSERT_EQ(shaken_keys.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << ", change " << i);
      EXPECT_EQ(shaken_keys[i].key, keys[i].key);
      EXPECT_LE(std::abs(shaken_keys[i].step - keys[i].step), most);
      any_moved = any_moved || shaken_keys[i].step != keys[i].step;
      if (i == 0) continue;
      EXPECT_GE(shaken_keys[i].step, shaken_keys[i - 1].step);
      EXPECT_TRUE(keys[i].key != keys[i - 1].key || shaken_keys[i].step > shaken_keys[i - 1].step)
          << "a key must come up after it went down";
    }
  }
  // Without this, a function that returned the keys unchanged would pass.
  EXPECT_TRUE(any_moved);
}

TEST(ProofKeys, WinOnlyIfTheyReachTheEnd) {
  const Attempt attempt{{*Level::numbered(1)}, weakest_hero};
  const auto proof = key_changes_of(read_text(source_path("tests/proofs/" + attempt.file_name())));
  // Each call gets a newly entered world, so the half proof cannot profit from the steps of the
  // whole one.
  EXPECT_TRUE(keys_win(entered(catalog(), attempt), proof));
  EXPECT_FALSE(keys_win(entered(catalog(), attempt), std::span(proof).first(proof.size() / 2)));
}

}  // namespace
}  // namespace vusk
