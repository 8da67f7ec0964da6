/*
 * Checks that the files of names follow their sources and are rewritten no more than needed. The
 * fixture writes the sources and generates the names once, so each test starts from a finished
 * first run. A test then changes or removes sources, generates again and looks at the contents,
 * dates or existence of the files.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/support/scratch_file.hpp"
#include "tools/bake/common/files.hpp"
#include "tools/bake/common/names.hpp"

namespace vusk::bake {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

/// Sources of two sheets, a sound and a room, and the names written from them.
struct Names : testing::Test {
  Names() {
    draw("enemies/ant", {"sprite_ant_walks"});
    draw("enemies/bee", {"sprite_bee_flies"});
    write_if_changed(assets / "paths.json", "{}");
    write_if_changed(assets / "sounds/sound_buzz.jsonc", "{}");
    write_if_changed(assets / "rooms/hive.tmx", "<map/>");
    write_names(assets, names);
  }

  // Replaces the whole sheet, so a second call for the same sheet must list again the sprites that
  // are to stay.
  void draw(const std::string& sheet, const std::vector<std::string>& sprites) const {
    std::string content;
    for (const std::string& sprite : sprites) {
      content += fmt::format(R"(<v:sprite name="{}"><circle r="2"/></v:sprite>)", sprite);
    }
    write_if_changed(assets / "art" / (sheet + ".svg"),
                     R"(<svg xmlns:v="urn:vusk:art">)" + content + "</svg>");
  }

  /// Dates every file of names back, so that a file that is written again shows it.
  void date_back() const {
    for (const fs::path& file : written()) fs::last_write_time(file, long_ago);
  }

  std::vector<fs::path> written() const {
    std::vector<fs::path> files = files_below(names, ".hpp");
    // The search above takes only headers, so the one source file is added by hand.
    files.push_back(names / "numbers.cpp");
    return files;
  }

  // Declared first because the folders below are derived from its path. It is given no content, so
  // no file is made and `assets` is free to become a folder; `names` lies beside it, and both go
  // with the scratch folder.
  ScratchFile scratch{"assets"};
  fs::path assets = scratch.path;
  fs::path names = scratch.path.parent_path() / "names";
  fs::file_time_type long_ago = fs::file_time_type::clock::now() - std::chrono::hours(24);
};

TEST_F(Names, ASourceHasAHeaderOfItsOwnWithoutNumbers) {
  EXPECT_THAT(read_file(names / "art/enemies/ant.hpp"),
              HasSubstr("constexpr Named<Sprite> sprite_ant_walks{baked::sprite_ant_walks};"));
  EXPECT_THAT(read_file(names / "sounds/sound_buzz.hpp"),
              HasSubstr("constexpr Named<Sound> sound_buzz{baked::sound_buzz};"));
  EXPECT_THAT(read_file(names / "rooms/hive.hpp"), HasSubstr(R"(Room hive{"hive"};)"));
  // The ant has 0 and the bee 1: numbers run on across sheets and appear here, not in the headers.
  EXPECT_THAT(read_file(names / "numbers.cpp"),
              HasSubstr("extern const Sprite sprite_bee_flies{1};"));
}

/// A build recompiles the files that include a header only when the header's date changes.
TEST_F(Names, ANewSpriteRewritesOnlyItsSheetAndTheNumbers) {
  // The new sprite is listed last in the later sheet but takes number 0, which shifts the others.
  // The ant's header must keep its date all the same, as it holds no number. Dating back has to
  // come before the second `write_names`, or a rewrite could not be told from the first run.
  date_back();
  draw("enemies/bee", {"sprite_bee_flies", "sprite_aardvark"});
  write_names(assets, names);
  for (const fs::path& file : written()) {
    const bool changes = file.filename() == "bee.hpp" || file.filename() == "numbers.cpp";
    EXPECT_EQ(fs::last_write_time(file) != long_ago, changes) << file;
  }
  EXPECT_THAT(read_file(names / "art/enemies/bee.hpp"), HasSubstr("sprite_aardvark"));
  EXPECT_THAT(read_file(names / "numbers.cpp"),
              HasSubstr("extern const Sprite sprite_aardvark{0};"));
}

TEST_F(Names, TheHeaderOfASourceThatIsGoneGoesWithIt) {
  fs::remove(assets / "art/enemies/bee.svg");
  fs::remove(assets / "rooms/hive.tmx");
  write_names(assets, names);
  EXPECT_FALSE(fs::exists(names / "art/enemies/bee.hpp"));
  EXPECT_FALSE(fs::exists(names / "rooms/hive.hpp"));
  EXPECT_TRUE(fs::exists(names / "art/enemies/ant.hpp"));
  EXPECT_THAT(read_file(names / "numbers.cpp"), Not(HasSubstr("sprite_bee_flies")));
}

}  // namespace
}  // namespace vusk::bake
