// A slip in an enemy's row stops the build, and the compiler's message names what is wrong.
#include "names/art/enemies/gladiator.hpp"
#include "tests/support/playtest.hpp"

namespace vusk {
namespace {

/// What the compiler says of a file that holds the row, and whether it compiled.
std::pair<bool, std::string> compile(const std::string& row) {
  const std::string includes =
      "#include \"game/enemies/chaser.hpp\"\n#include \"names/art/enemies/gladiator.hpp\"\n";
  const ScratchFile source("row.cpp", includes + row + "\n");
  // LC_ALL=C keeps the compiler's words the same on any machine, -fsyntax-only leaves no object
  // file behind, and 2>&1 brings the errors into the output that is searched.
  const std::string command =
      fmt::format("LC_ALL=C '{}' -std=c++20 -fsyntax-only -I'{}' -I'{}' '{}' 2>&1", VUSK_CXX,
                  VUSK_SOURCE_DIR, VUSK_ASSET_HEADERS, source.path.string());
  const Ran ran = run_command(command);
  return {ran.status == 0, ran.output};
}

TEST(RowSlips, ARowThatLeavesOutAPictureNamesTheFieldAndTheRow) {
  const auto [compiled, said] = compile(R"(inline constexpr vusk::ChaserKind object_runner{
    .chapter = 2,
    .walk = vusk::sprite_gladiator_walks,
    .movespeed = 3,
    .death = {.sprite = vusk::sprite_gladiator_dying},
};)");
  EXPECT_FALSE(compiled);
  // The 5 is the four letters of idle and the closing null, so a renamed field changes the number
  // too.
  EXPECT_THAT(said, testing::HasSubstr(R"(FieldName<5>{"idle"})"));
  EXPECT_THAT(said, testing::HasSubstr("row.cpp:8:"));
  EXPECT_THAT(said, testing::HasSubstr("a row of data leaves out a picture that it needs"));
}

TEST(RowSlips, AChapterOutsideOneToFourOrNoneStopsTheRow) {
  const std::string row = R"(inline constexpr vusk::ChaserKind object_runner{
    .chapter = {},
    .walk = vusk::sprite_gladiator_walks,
    .idle = vusk::sprite_gladiator_idle,
    .death = {.sprite = vusk::sprite_gladiator_dying},
};)";
  // Edits a copy, so each case starts from the row with its blank still in place. The blank must
  // match the text in the row exactly, or find has nothing to replace.
  const auto with_chapter = [&](std::string_view chapter) {
    std::string slip = row;
    constexpr std::string_view blank = ".chapter = {},";
    return slip.replace(slip.find(blank), blank.size(), chapter);
  };
  for (const auto& [chapter, message] :
       {std::pair{".chapter = 5,", "EraChapter::a_rows_chapter_is_1_to_4()"},
        {"", "an enemy's row gives the .chapter of its era, 1 to 4"}}) {
    const auto [compiled, said] = compile(with_chapter(chapter));
    EXPECT_FALSE(compiled) << chapter;
    EXPECT_THAT(said, testing::HasSubstr("row.cpp:8:"));
    EXPECT_THAT(said, testing::HasSubstr(message));
  }
  // The same row compiles with a valid chapter, which proves that the failures above come from the
  // chapter and not from some other slip in the row.
  const auto [compiled, said] = compile(with_chapter(".chapter = 4,"));
  EXPECT_TRUE(compiled) << said;
}

}  // namespace
}  // namespace vusk
