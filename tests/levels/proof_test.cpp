// After a change to a level or a rule, build/bin/vusk-solve writes the proofs anew.
#include "tools/solve/proof.hpp"

#include <optional>

#include "tests/support/playtest.hpp"
#include "tools/solve/move.hpp"

namespace vusk {
namespace {

/// A proof may only do what a player can.
void expect_fair_play(const std::string& script) {
  std::istringstream lines(script.substr(script.find('\n', script.find("goto "))));
  for (std::string text; std::getline(lines, text);) {
    ScriptLine line(text);
    if (!line.has_more()) continue;
    const std::string command = line.word();
    EXPECT_THAT(command, testing::AnyOf("press", "release", "step", "expect"));
    EXPECT_TRUE(command != "step" || line.real() >= steps_per_move) << text;
  }
}

using Proof = testing::TestWithParam<Level>;

TEST_P(Proof, EveryHeroWinsWithoutLosingALife) {
  for (const Attempt& attempt : attempts_at({GetParam()})) {
    SCOPED_TRACE(
        fmt::format("tests/proofs/{}: after a change to the level or the rules, "
                    "build/bin/vusk-solve {} writes it anew",
                    attempt.file_name(), attempt.course.name()));
    const std::string script = read_text(source_path("tests/proofs/" + attempt.file_name()));
    expect_fair_play(script);
    std::optional<Playtest> game;
    try {
      game.emplace(script);
    } catch (const std::exception& error) {  // Such as a failed `expect`, which names its line.
      ADD_FAILURE() << error.what();
      continue;
    }
    EXPECT_EQ(game->world().room(),
              GetParam().is_last() ? rooms::room_congratulations : rooms::level_success);
    EXPECT_EQ(game->world().rooms_entered(), 3) << "the splash, the level once, and the result";
    EXPECT_GE(game->global().health_left, fatal_health);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, Proof, testing::ValuesIn(all_levels()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace vusk
