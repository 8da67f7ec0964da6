// A map of one's own, outside the game's levels, is proved, measured and framed by its path.
#include "names/rooms/level_success.hpp"
#include "tests/support/playtest.hpp"

namespace vusk {
namespace {

/// vusk-solve with these arguments, and what it printed.
Ran solve(const std::string& arguments) {
  return run_command(fmt::format("'{}' {} 2>&1", VUSK_SOLVE, arguments));
}

TEST(OwnMap, IsProvedMeasuredAndFramedAsAnOrdinaryLevel) {
  const ScratchFile proofs("proofs");
  const std::string map = source_path("tests/maps/census.tmx").string();
  const std::string out = fmt::format("--out '{}' '{}'", proofs.path.string(), map);

  const Ran proved = solve(out);
  ASSERT_EQ(proved.status, 0) << proved.output;
  for (const std::string file : {"census_hero1", "census_hero2", "census_hero3", "census_hero4",
                                 "census_hero5", "from_checkpoint/census_hero4"}) {
    EXPECT_THAT(proved.output, testing::HasSubstr(file + ".replay: won in ")) << proved.output;
    const std::string script = read_text(proofs.path / (file + ".replay"));
    EXPECT_THAT(script, testing::HasSubstr("goto " + map + "\n"));
    EXPECT_EQ(Playtest(script).world().room(), rooms::level_success) << file;
  }

  const Ran measured = solve("--measure " + out);
  ASSERT_EQ(measured.status, 0) << measured.output;
  // Every kind in it is met for the first time, and every proof is found and wins.
  EXPECT_THAT(measured.output,
              testing::ContainsRegex("\ncensus +2.0 +3.0 +4 +3.0 .* [0-9]+% +[0-9]+  "
                                     "object_caveman2 600\n"));

  const Ran framed = solve("--framing " + out);
  ASSERT_EQ(framed.status, 0) << framed.output;
  EXPECT_THAT(framed.output, testing::ContainsRegex("\ncensus .* 6  \n"));
}

TEST(OwnMap, ThatIsNotThereOrNamedLikeALevelIsRefused) {
  EXPECT_THAT(solve("no_such_level.tmx").output,
              testing::HasSubstr("no_such_level.tmx: there is no such map"));
  EXPECT_THAT(solve(source_path("assets/rooms/level_11.tmx").string()).output,
              testing::HasSubstr("level_11.tmx: a map is named after its file, and level_11 is a "
                                 "level's; name the level to prove it, or give the map a name of "
                                 "its own"));
  EXPECT_THAT(solve("level_99").output,
              testing::HasSubstr("level_99 is not a level: name a level's room, such as "
                                 "level_11, or give the path of a map, ending in .tmx"));
}

}  // namespace
}  // namespace vusk
