/*
 * Takes the census of one small map, loaded by a script's goto, and compares it with distances
 * worked out by hand. The same census taken twice stands for two levels of a game, to show which
 * meetings count as the first. The roles behind the counts are tested apart, on objects taken
 * straight from the rules.
 */
#include "tools/solve/census.hpp"

#include "tests/support/playtest.hpp"

namespace vusk {
namespace {

Census census_of_test_map() {
  Playtest game("goto " + source_path("tests/maps/census.tmx").string());
  return census_of(game.world().map());
}

TEST(Census, CountsEnemiesAndHazardClustersOnTheWay) {
  const Census census = census_of_test_map();
  EXPECT_DOUBLE_EQ(census.screens, 2);
  // Two hazard pieces 150 px apart are one; the hazard past the end is never met.
  EXPECT_THAT(census.threats, testing::ElementsAre(700, 1100, 1500, 2600, 3200, 3500));
  // Six threats on two screens make 3 a screen.
  EXPECT_DOUBLE_EQ(census.threats_per_screen(), 3);
  // Four lie within 1,920 px of 700, though no screen counted from the start holds more than three.
  EXPECT_EQ(census.busiest_screen(), 4);
  EXPECT_DOUBLE_EQ(census.pickups_per_screen(), 3);
}

// The list is changed in place and its order matters: the earlier census keeps a kind and the
// later one loses it. The nearest distance passes over the threats at 1100 and 1500: from 700 it
// is 2600 - 700 = 1900.
TEST(Census, ReportsOnlyTheFirstMeetingOfEachKindInTheGame) {
  std::vector<Census> censuses{census_of_test_map(), census_of_test_map()};
  keep_first_meetings(censuses);
  ASSERT_EQ(censuses[0].meetings.size(), 2);
  const Meeting& alone = censuses[0].meetings[0];
  const Meeting& crowded = censuses[0].meetings[1];
  EXPECT_EQ(alone.kind, "object_caveman1");
  EXPECT_EQ(alone.x, 700);
  EXPECT_EQ(alone.nearest_px, 1900);
  EXPECT_TRUE(alone.alone());
  EXPECT_EQ(crowded.kind, "object_caveman2");
  EXPECT_EQ(crowded.nearest_px, 600);
  EXPECT_FALSE(crowded.alone());
  EXPECT_TRUE(censuses[1].meetings.empty()) << "both kinds were met in the first";
}

TEST(Census, KnowsWhatAnObjectIsByItsClass) {
  Playtest game;
  const std::vector<std::pair<std::string_view, Role>> table{
      {"object_caveman1", Role::enemy},
      {"object_tech_alien1_following_attacks", Role::enemy},
      {"object_crocodile1_walks", Role::creature},
      {"object_mechanics", Role::hazard},
      {"object_bomb1_controller", Role::hazard},
      {"object_tech_bullet", Role::shot},
      {"object_grenade1_idle", Role::shot},
      {"object_health", Role::pickup},
      {"object_level_end", Role::level_end},
      {"object_firelight", Role::other},
      {"object_checkpoint", Role::other}};
  // Each name must be one that the rules know, since the result is dereferenced at once.
  for (const auto& [name, role] : table) {
    EXPECT_EQ(role_of(*game.world().rules().object_named(name)), role) << name;
  }
}

}  // namespace
}  // namespace vusk
