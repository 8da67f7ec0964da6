/*
 * Bakes small sheets written in the tests and checks the sprite index, the pictures, the names and
 * the messages of refused drawings. The fixture keeps the sheet, the table of texts and the baked
 * output in one scratch folder, and a test alternates between drawing a sheet and baking it. The
 * palette test needs no files and works on an image in memory.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "tests/support/scratch_file.hpp"
#include "tools/bake/common/files.hpp"
#include "tools/bake/common/names.hpp"
#include "tools/bake/picture/bake_pictures.hpp"
#include "tools/bake/picture/palette.hpp"

namespace vusk::bake {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct Pictures : testing::Test {
  void draw(const std::string& content) const {
    write_if_changed(assets / "art/sheet.svg",
                     R"(<svg xmlns:v="urn:vusk:art">)" + content + "</svg>");
  }

  // Bakes into the same folder at each call, so a second bake in a test finds the results of the
  // first. Sprites are then looked up by their position in the index.
  json bake() const {
    bake_pictures(assets, output);
    return json::parse(read_file(output / "sprites.json"));
  }

  // Each row is a key and its text in English, Portuguese, Spanish and Turkish, parted by tabs.
  // The Turkish greeting brings in letters outside Latin-1, and `snow` consists of a single
  // character, U+96EA, that the bake is expected to refuse.
  ScratchFile texts{"texts.tsv", "hello\tHello\tOlá\tHola\tSelam ğüşİı\nsnow\t雪\t雪\t雪\t雪\n"};
  fs::path assets = texts.path.parent_path();
  fs::path output = assets / "baked";
};

// The motion has keys at 0 and 2 and a length of 4, so frame 1 is halfway up and frame 3 halfway
// back to the first key: the block is moved by 0, -20, -40 and -20. Its top at -20 is -10 from the
// origin, and one pixel of margin makes that -11, hence -11, -31, -51 and -31. The bounds cover
// all frames, while the mask stays as written, already relative to the origin.
TEST_F(Pictures, APuppetIsPosedBetweenItsKeysAndTrimmedAboutItsOrigin) {
  draw(R"(<rect id="block" v:part="block" x="-5" y="-20" width="10" height="20"/>
          <v:motion id="hop" length="4"><v:key at="0" block=""/><v:key at="2" block="y-40"/></v:motion>
          <v:sprite name="hopper" frames="4" origin="0 -10" mask="-5 -10 5 10">
            <use href="#block" v:motion="#hop"/>
          </v:sprite>)");
  const json hopper = bake()[0];
  std::vector<int> tops;
  // Entry 6 of a frame is the top edge of its picture, measured from the origin.
  for (const json& frame : hopper["frames"]) tops.push_back(frame[6]);
  EXPECT_THAT(tops, testing::ElementsAre(-11, -31, -51, -31));
  EXPECT_EQ(hopper["bounds"], json({-6, -51, 6, 11}));
  EXPECT_EQ(hopper["mask"], json({-5, -10, 5, 10}));
}

TEST_F(Pictures, ASpriteCanBeDrawnInsideAnother) {
  draw(R"(<v:sprite name="tree" mask="0 0 1 1"><rect width="10" height="20"/></v:sprite>
          <v:sprite name="wood"><use href="#tree" x="100"/></v:sprite>)");
  // The tree spans 0 to 10 by 0 to 20; moved by 100 and given a pixel of margin on each side, it
  // becomes 99 to 111 by -1 to 21.
  EXPECT_EQ(bake()[1]["bounds"], json({99, -1, 111, 21}));
}

TEST_F(Pictures, OnlyWhatChangedIsBakedAgain) {
  const auto draw_with = [&](int radius) {
    draw(fmt::format(
        R"(<circle id="ball" r="{}"/><v:sprite name="ball"><use href="#ball"/></v:sprite>
                        <v:sprite name="dot"><circle r="2"/></v:sprite>)",
        radius));
  };
  draw_with(10);
  bake();
  // The marker is no picture, so it survives the second bake only if this file is not written
  // again. Both sprites share a sheet, which shows that the check is made for each sprite and not
  // for the whole file.
  write_if_changed(output / "pictures/dot.0.png", "left alone");
  draw_with(20);
  // The right edge: the new radius of 20 and one pixel of margin.
  EXPECT_EQ(bake()[0]["bounds"][2], 21);
  EXPECT_EQ(read_file(output / "pictures/dot.0.png"), "left alone");
}

TEST_F(Pictures, TheNamesSayInWhichLanguageEachFrameIsDrawn) {
  draw(R"(<v:sprite name="sprite_banner"><v:each lang="en en pt es tr">
            <v:frame><text v:text="hello" v:box="300 60"/></v:frame></v:each></v:sprite>
          <v:sprite name="sprite_english"><v:each lang="en en"><v:frame/></v:each></v:sprite>)");
  write_if_changed(assets / "paths.json", "{}");
  write_names(assets, assets / "names.hpp");
  const std::string names = read_file(assets / "names.hpp");
  EXPECT_THAT(
      names,
      testing::HasSubstr(
          R"(std::array<std::string_view, 5> sprite_banner{"en", "en", "pt", "es", "tr"};)"));
  // A sprite whose frames are all in one language gets no list.
  EXPECT_THAT(names, testing::Not(testing::HasSubstr("> sprite_english{")));
}

// With room for three colours, the clear, red and pink areas keep theirs exactly. The two single
// pixels between them have to give way: the almost transparent white becomes clear, and {240, 30,
// 30} becomes the red it is closest to.
TEST(Palette, FlatAreasStayExactAndEdgesTakeTheNearestColour) {
  const Colour clear{};
  const Colour red{250, 10, 10, 255};
  const Colour pink{255, 200, 200, 255};
  Image image{.width = 8, .height = 1};
  image.pixels = {clear, clear, {255, 255, 255, 9}, red, red, {240, 30, 30, 255}, pink, pink};
  const IndexedPixels reduced = reduce_colours(image, 3);
  std::vector<Colour> seen;
  for (const std::uint8_t index : reduced.indices) seen.push_back(reduced.palette.at(index));
  EXPECT_THAT(seen, testing::ElementsAre(clear, clear, clear, red, red, red, pink, pink));
}

TEST_F(Pictures, AFaultIsRefusedWithTheSpritesName) {
  const auto text = [](const char* key, const char* box) {
    return fmt::format(R"(<text font-size="40" v:with="lang=tr" v:text="{}" v:box="{}"/>)", key,
                       box);
  };
  draw(R"(<v:sprite name="sign">)" + text("hello", "200 100") + "</v:sprite>");
  // The same text in a large enough box bakes, so the refusals below come from what each row
  // changes and not from the way the text is set up.
  EXPECT_NO_THROW(bake());
  for (const auto& [content, cause] : std::vector<std::pair<std::string, std::string>>{
           {text("hello", "100 40"), "does not fit"},
           {text("goodbye", "200 100"), "no text 'goodbye'"},
           {text("snow", "200 100"), "U+96EA"},
           {R"(<use href="other.svg#thing"/>)", "does not exist"},
           {R"(<circle r="$size"/>)", "$size"},
           {R"(<circle r="5" v:shadow="auto"/>)", "v:shadow"}}) {
    draw(R"(<v:sprite name="sign">)" + content + "</v:sprite>");
    // The message must hold both the sprite's name and the cause; the rest of its wording is left
    // open.
    EXPECT_THAT([&] { bake(); }, testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                                     testing::HasSubstr("sign"), testing::HasSubstr(cause))));
  }
}

TEST_F(Pictures, ADrawingPastWhatCanBeBakedIsRefusedWithTheElementToBlame) {
  const auto sprite_using = [](const std::string& reference) {
    return fmt::format(R"(<v:sprite name="x"><use href="{}"/></v:sprite>)", reference);
  };
  const auto repeated = [](const std::string& text, int times) {
    std::string all;
    for (int time = 0; time < times; ++time) all += text;
    return all;
  };
  // A chain of 1000 groups, each using the next. Every link adds two levels, the group and its
  // `use`: counting the sprite's own `use` as 1, the `use` in #a127 is level 257, the first past
  // the limit of 256. The sheet below adds an empty #a1000, so the last reference is not a missing
  // one.
  std::string chain;
  for (int link = 0; link < 1000; ++link) {
    chain += fmt::format(R"(<g id="a{}"><use href="#a{}"/></g>)", link, link + 1);
  }
  // One case: the content of x.svg, that of y.svg if the case needs a second sheet, and the
  // complete message expected.
  struct Row {
    std::string sheet;
    std::string other_sheet;
    std::string fault;
  };
  for (const Row& row : std::vector<Row>{
           {R"(<g id="s"><use href="#s"/></g>)" + sprite_using("#s"), "",
            "enemies/x.svg: #s uses itself"},
           {sprite_using("#x"), "", "enemies/x.svg: #x uses itself"},
           {R"(<g id="a"><use href="#b"/></g><g id="b"><circle r="2"/><use href="#a"/></g>)" +
                sprite_using("#a"),
            "", "enemies/x.svg: #a uses itself through #b"},
           {R"(<g id="a"><use href="y.svg#b"/></g>)" + sprite_using("#a"),
            R"(<g id="b"><use href="x.svg#a"/></g>)",
            "enemies/x.svg: #a uses itself through enemies/y.svg#b"},
           {fmt::format(R"(<v:sprite name="x">{}<circle r="2"/>{}</v:sprite>)",
                        repeated("<g>", 100'000), repeated("</g>", 100'000)),
            "", "enemies/x.svg: a <g> in #x is nested over 256 deep"},
           {chain + R"(<g id="a1000"/>)" + sprite_using("#a0"), "",
            "enemies/x.svg: a <use> in #a127 is nested over 256 deep"},
           {R"(<v:sprite name="x"><rect width="60000" height="2"/></v:sprite>)", "",
            "enemies/x.svg: x, frame 0: it is 60048 x 50 px, and no picture may be over 8192 x "
            "8192"}}) {
    write_if_changed(assets / "art/enemies/x.svg",
                     R"(<svg xmlns:v="urn:vusk:art">)" + row.sheet + "</svg>");
    // Clears away the second sheet of an earlier row; removing a file that is not there is no
    // error.
    fs::remove(assets / "art/enemies/y.svg");
    if (!row.other_sheet.empty()) {
      write_if_changed(assets / "art/enemies/y.svg",
                       R"(<svg xmlns:v="urn:vusk:art">)" + row.other_sheet + "</svg>");
    }
    // A plain string is compared with the whole message, so a change of wording in the bake has to
    // be made here too.
    EXPECT_THAT([&] { bake(); }, testing::ThrowsMessage<std::runtime_error>(row.fault));
  }
  // Drawn inside itself only while it is shown, it ends.
  write_if_changed(assets / "art/enemies/x.svg",
                   R"(<svg xmlns:v="urn:vusk:art"><g id="s" v:unless="deep"><circle r="2"/>)"
                   R"(<use href="#s" v:show="deep"/></g>)" +
                       sprite_using("#s") + "</svg>");
  // Counterpart of the first row, where a group that uses itself without any condition is refused.
  EXPECT_NO_THROW(bake());
}

}  // namespace
}  // namespace vusk::bake
