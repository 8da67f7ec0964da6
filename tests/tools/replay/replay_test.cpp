/*
 * Runs replay scripts of one command a line and looks at what they leave behind. A script that
 * fails must throw a ReplayError, which tells a bad line from a failed expectation and gives its
 * number. A script that succeeds leaves a world that can be dumped as JSON, and the last test
 * compares such dumps to hold a world and its copy to the same course.
 */
#include <nlohmann/json.hpp>

#include "tests/support/arena.hpp"
#include "tools/replay/dump.hpp"

namespace vusk {
namespace {

using nlohmann::json;
using Cause = ReplayError::Cause;

TEST(Replay, StopsAtABadLineOrAFailedExpectationWithItsNumber) {
  // Has its controller_pause and its level end, so that the goto in the last row fails over the
  // checkpoint.
  const ScratchFile no_checkpoint("level.tmx", R"(
      <map width="9" height="9" tilewidth="32" tileheight="32"><objectgroup>
      <object type="controller_11" x="0" y="0"/><object type="controller_pause" x="0" y="0"/>
      <object type="object_level_end" x="0" y="0"/></objectgroup></map>)");
  struct Row {
    std::string line;
    Cause cause;
    std::string message;
  };
  // On Linux every write to /dev/full fails for want of space, so the screenshot row meets a
  // failed write without filling a disk.
  for (const Row& row :
       {Row{"expect room start", Cause::failed_expectation, "found generic"},
        Row{"expect health_left 99", Cause::failed_expectation, "found 100"},
        Row{"jump", Cause::bad_line, "jump"}, Row{"step -1", Cause::bad_line, "-1"},
        Row{"step 1 2", Cause::bad_line, "too many"}, Row{"press 256", Cause::bad_line, "256"},
        Row{"set health 1", Cause::bad_line, "global.health"},
        Row{"place object_flesh 1 nan", Cause::bad_line, "nan"},
        Row{"display 800 600", Cause::bad_line, "before"},
        Row{"goto nowhere", Cause::bad_line, "nowhere.tmx"},
        Row{"screenshot /dev/full", Cause::bad_line, "No space"},
        Row{"goto " + no_checkpoint.path.string(), Cause::bad_line, "object_checkpoint"}}) {
    try {
      // The comment and the blank line count too, which makes the row's line number 3. The script
      // runs within the constructor, so the next statement is reached only if nothing was thrown.
      const Playtest game("step 1  # A comment.\n\n" + row.line);
      ADD_FAILURE() << row.line;
    } catch (const ReplayError& error) {
      EXPECT_EQ(error.cause, row.cause) << row.line;
      EXPECT_THAT(error.what(),
                  testing::AllOf(testing::StartsWith("line 3:"), testing::HasSubstr(row.message)));
    }
  }
}

TEST(Replay, DumpsTheStateAsTheLastStepDrewIt) {
  Arena game;
  game.run("store answer 42.5\nplace object_dino4 2600.5 1100 mirrored\npress 38\nstep 1\ntrace 1");
  // Const matters here: indexing a mutable json by a missing key adds a null, and the checks
  // against nullptr would then pass.
  const json dump = json::parse(game.output());
  EXPECT_EQ(dump["room"], "arena");
  EXPECT_EQ(dump["next_room"], nullptr);
  EXPECT_EQ(dump["global"]["lives_left"], 3);
  EXPECT_EQ(dump["save"]["answer"], 42.5);
  EXPECT_EQ(dump["view"][0], 1347);  // Looking ahead of the hero at x 2000.
  EXPECT_EQ(dump["instances"][0]["sprite"], nullptr);
  // The objects are compared whole, so the id, which the expected text leaves out, is erased from
  // a copy first.
  json dino = dump["instances"].back();
  dino.erase("id");
  EXPECT_EQ(dino, json::parse(R"({"object": "object_dino4", "x": 2600.5, "y": 1100,
                                  "sprite": "sprite_dino4_idle", "frame": 0.125, "facing": -1})"));
  EXPECT_EQ(dump["zones"][3], json::parse(R"({"key": 38, "box": [1080, 765, 840, 315]})"));
  EXPECT_THAT(dump["gui"],
              testing::Contains(json::parse(
                  R"({"sprite": "druvan_hearth_score", "frame": 0, "x": 75, "y": 37.5})")));
  EXPECT_EQ(dump["buttons"], json::parse(R"({"left": 0.28, "right": 0.28, "jump": 0.28,
                                              "fire": 0})"));
  EXPECT_EQ(dump["started"], json::array({"sound_jump"}));
}

TEST(CopiedGame, GoesOnAlikeByItselfAndLeavesTheSaveFileAlone) {
  const ScratchFile save("game_variables.ini");
  Playtest game(fmt::format("save {}\ngoto level_35\npress 39\nstep 100", save.path.string()));
  const std::string saved_before = read_text(save.path);
  const auto play_on = [](World& world) {
    world.global.health_left = 0;
    for (int i = 0; i < 600; ++i) world.step();
    return dump_world(world);
  };
  const auto before = dump_world(game.world());
  World copy = game.world();
  // The copy has to play first. The original writes the save file in the same 600 steps, as the
  // last check shows, and that is what gives the check of the untouched file its meaning.
  const auto copy_after = play_on(copy);
  EXPECT_EQ(dump_world(game.world()), before);
  EXPECT_EQ(read_text(save.path), saved_before);
  EXPECT_EQ(play_on(game.world()), copy_after);
  EXPECT_NE(read_text(save.path), saved_before);
}

}  // namespace
}  // namespace vusk
