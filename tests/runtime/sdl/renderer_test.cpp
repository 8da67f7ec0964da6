/*
 * Checks blit() and the Renderer by the pixels they leave in memory, with no window. A world is
 * drawn into a DrawList, the Renderer paints that list on a Sheet at some scale, and the test
 * reads the pixels back. The tests of loading first prepare the foreseen pictures, then require
 * pages_loaded() to stay the same while frames are painted.
 */
#include "runtime/sdl/renderer.hpp"

#include "game/foresight.hpp"
#include "runtime/draw_stage.hpp"
#include "runtime/raster/blit.hpp"
#include "tests/support/playtest.hpp"

namespace vusk {
namespace {

using testing::ElementsAre;

constexpr Pixel red = 0xffff0000;
constexpr Pixel blue = 0xff0000ff;
// Colours are already multiplied by their alpha: over black this gives 0x80 in each channel, not
// 0x40.
constexpr Pixel half_white = 0x80808080;

// The surface points into the vector's memory, so pixels must be declared first and must not be
// resized afterwards. A copied Sheet would still paint on the pixels of the one it came from.
struct Sheet {
  Sheet(int width, int height, Pixel colour)
      : pixels(static_cast<std::size_t>(width) * height, colour),
        surface{pixels.data(), width, height, width} {}

  std::vector<Pixel> pixels;
  Surface surface;
};

TEST(Blit, CopiesBlendsFadesMirrorsAndClipsAboutTheOrigin) {
  std::array<Pixel, 4> picture{red, blue, 0, half_white};
  const Bitmap bitmap({picture.data(), 4, 1, 4}, {-1, 0}, {1, 1});
  Sheet sheet(5, 2, 0xff000000);
  blit(sheet.surface, sheet.surface.rect(), bitmap, {1, 0});
  // Mirrored about (4, 2), pixel i of the picture lands in column 4 - i of row 1: blue in 3, the
  // half white in 1. Red would land in 4, which the clip leaves out.
  blit(sheet.surface, {0, 0, 4, 2}, bitmap, {4, 2, true, true});
  EXPECT_THAT(sheet.pixels, ElementsAre(red, blue, 0xff000000, 0xff808080, 0xff000000,  //
                                        0xff000000, 0xff808080, 0xff000000, blue, 0xff000000));
  Sheet faded(3, 1, 0xff000000);
  blit(faded.surface, faded.surface.rect(), bitmap, {.x = 1, .opacity = full_weight / 2});
  EXPECT_THAT(faded.pixels, ElementsAre(0xff7f0000, 0xff00007f, 0xff000000));
}

TEST(Renderer, LeavesNoSeamInTheBackdropOrTheGroundAtAnyScale) {
  Playtest game("set checkpoint 1\ngoto level_11\npress 39\nstep 37");
  DrawList frame;
  draw_stage(game.world(), frame);
  for (const double scale : {2.0 / 3, 0.5371, 1.13}) {
    Renderer renderer(catalog(), scale);
    Sheet sheet(whole_part(1920 * scale), whole_part(1080 * scale), 0);
    renderer.paint(frame, sheet.surface);
    // The sheet starts clear, so a seam keeps a low alpha. The bound of 250 leaves room for
    // rounding.
    EXPECT_EQ(std::ranges::count_if(sheet.pixels, [](Pixel it) { return alpha_of(it) < 250; }), 0);

    // The ground alone: its bottom row is solid wherever there is a wall.
    DrawList ground = frame;
    // The backdrop would hide a gap in the ground.
    ground.backdrop.clear();
    std::ranges::fill(sheet.pixels, 0);
    renderer.paint(ground, sheet.surface);
    for (int x = 0; x < sheet.surface.width; ++x) {
      const auto is_walled = [&](double dx) {
        return game.world().is_walled(
            Box::sized(frame.view.left + x / scale + dx, frame.view.bottom - 2, 1, 1));
      };
      // Skips columns within 8 px of a wall's end, measured in the world and not on the sheet.
      if (!is_walled(-8) || !is_walled(8)) continue;
      ASSERT_GE(alpha_of(sheet.surface.row(sheet.surface.height - 1)[x]), 250)
          << x << " at " << scale;
    }
  }
}

TEST(Renderer, JoinsTilesThatLieOnHalfPixels) {
  const Sprite sky = catalog().sprite_named("jungle_sky").value();
  DrawList frame;
  // The tiles lie one width apart at half a pixel, so the column where they meet must not be
  // rounded away from both.
  for (const double x : {10.5 - catalog()[sky].bounds.width(), 10.5}) {
    frame.backdrop.emplace_back(Picture{sky, 0, {x, 1}});
  }
  Sheet sheet(20, 1, 0);
  Renderer(catalog(), 1).paint(frame, sheet.surface);
  EXPECT_THAT(sheet.pixels, testing::Each(testing::Ne(0)));
}

TEST(Renderer, LoadsNothingWhileALevelIsPlayedAndPaused) {
  for (const char* proof :
       {"level_18_hero4", "level_38_hero2", "level_45_hero5", "level_3b_hero6"}) {
    std::istringstream script(read_text(source_path(fmt::format("tests/proofs/{}.replay", proof))));
    Playtest game("locale tr\nstore tempfire 99");
    std::string line;
    while (std::getline(script, line) && !line.starts_with("step")) game.run(line);

    Renderer renderer(catalog(), 0.1);
    Sheet sheet(192, 108, 0);
    DrawList frame;
    draw_stage(game.world(), frame);
    foresee_pictures(game.world(), frame);
    renderer.prepare(frame);
    const std::size_t pages = renderer.pages_loaded();
    const auto paint = [&](const World& world) {
      draw_stage(world, frame);
      renderer.paint(frame, sheet.surface);
    };
    // The set-up loop stopped at the first line that starts with "step", so that line is still to
    // be run. Each turn paints, runs the line and reads the next. A failed read matters only if
    // the level is still on.
    for (const Room level = game.world().room(); game.world().room() == level;
         std::getline(script, line)) {
      paint(game.world());
      // A copy takes the turns that the proof does not: it shoots, pauses, and dies.
      World other = game.world();
      for (const Key key : {Key::space, Key::back, Key::back}) {
        other.input.press(key);
        other.input.release(key);
        // Health is 1 in play and 0 while paused, so the copy can get through the shot and into
        // the pause before it dies.
        other.global.health_left = other.paused() ? 0 : 1;
        other.step();
        // The pages were prepared for this level, so a copy that has left it is not painted.
        if (other.room() == level) paint(other);
      }
      ASSERT_TRUE(script) << proof << " does not end its level";
      game.run(line);
    }
    EXPECT_EQ(renderer.pages_loaded(), pages) << proof;
  }
}

TEST(Renderer, LoadsNothingWhileACarouselTurns) {
  for (const char* room : {"character_choose", "chapter_choose"}) {
    Playtest game(fmt::format("set language 2\ngoto {}", room));
    Renderer renderer(catalog(), 0.1);
    Sheet sheet(192, 108, 0);
    DrawList frame;
    foresee_pictures(game.world(), frame);
    renderer.prepare(frame);
    const auto pages_after = [&](const char* script) {
      game.run(script);
      draw_stage(game.world(), frame);
      renderer.paint(frame, sheet.surface);
      return renderer.pages_loaded();
    };
    // Counted after a first paint, so that only what the six turns load can fail the test.
    const std::size_t pages = pages_after("step 30");
    for (int turn = 0; turn < 6; ++turn) {
      EXPECT_EQ(pages_after("press 39\nrelease 39\nstep 30"), pages) << room;
    }
  }
}

TEST(Renderer, PaintsTheStorysSkipButtonAlikeOnEveryPanelInEveryLanguage) {
  // 24 px about the middle of the button, at (1820, 1020) in the corner, painted at half size.
  constexpr int left = 898;
  // The middle of the button, (1820, 1020), is (910, 510) at half size. Less half of the 24 px
  // side, that gives 898 and 498.
  constexpr int top = 498;
  constexpr int side = 24;
  // The panels' pictures are baked with palettes of their own, so a colour may shift a little.
  constexpr int shift = 32;
  const auto channels_near = [](Pixel a, Pixel b) {
    for (unsigned bits = 0; bits < 32; bits += 8) {
      // Signed, so that the difference may fall below 0. Channels of 0x80 and 0xa0 differ by 32
      // and still pass.
      const int difference =
          static_cast<int>((a >> bits) & 0xffU) - static_cast<int>((b >> bits) & 0xffU);
      if (std::abs(difference) > shift) return false;
    }
    return true;
  };
  Renderer renderer(catalog(), 0.5);
  Sheet sheet(960, 540, 0);
  std::vector<Pixel> first;
  for (const char* language : {"en", "pt", "es", "tr"}) {
    Playtest game(fmt::format("locale {}\ngoto room_story", language));
    for (int panel = -1; panel <= 20; ++panel) {
      DrawList frame;
      draw_stage(game.world(), frame);
      std::ranges::fill(sheet.pixels, 0);
      renderer.paint(frame, sheet.surface);
      std::vector<Pixel> patch;
      for (int y = top; y < top + side; ++y) {
        const Pixel* row = sheet.surface.row(y);
        patch.insert(patch.end(), row + left, row + left + side);
      }
      // Every later patch is compared with this one and not with its neighbour, so small shifts
      // cannot add up unseen.
      if (first.empty()) first = patch;
      EXPECT_TRUE(std::ranges::equal(patch, first, channels_near))
          << language << " at panel " << panel;
      game.tap(Key::enter);
    }
  }
}

}  // namespace
}  // namespace vusk
