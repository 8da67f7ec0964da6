// Wherever the camera can go in a level, its backgrounds alone fill the view.
#include <algorithm>

#include "runtime/canvas.hpp"
#include "runtime/draw_stage.hpp"
#include "tests/support/playtest.hpp"

namespace vusk {
namespace {

constexpr int row_spacing_px = 4;
constexpr int camera_spacing_px = 16;

/// Where, in a row of the display, the backdrop's pictures leave a gap; none if they fill it.
std::optional<double> gap_in_row(const Catalog& catalog, const std::vector<DrawCommand>& backdrop,
                                 double y, double width) {
  std::vector<std::pair<double, double>> spans;
  for (const DrawCommand& command : backdrop) {
    const auto* picture = std::get_if<Picture>(&command);
    if (picture == nullptr) continue;
    const Box box = drawn_box(catalog, *picture);
    if (box.top <= y && y < box.bottom) spans.emplace_back(box.left, box.right);
  }
  std::ranges::sort(spans);
  double covered = 0;
  for (const auto& [left, right] : spans) {
    if (left > covered) return covered;
    covered = std::max(covered, right);
  }
  return covered < width ? std::optional(covered) : std::nullopt;
}

/// Puts the view's corner at a point, whatever the camera's framing of the feet: it finds where
/// the view stands from feet in the middle of the room first.
void show(World& world, Point corner) {
  const Point middle{world.map().size.width / 2, world.map().size.height / 2};
  world.camera.jump_to(middle);
  const Point framing = Point{world.camera.view().left, world.camera.view().top} - middle;
  world.camera.jump_to(corner - framing);
}

struct Backdrop : testing::TestWithParam<Level> {};

TEST_P(Backdrop, FillsTheViewWhereverTheCameraGoes) {
  Playtest game(fmt::format("goto {}", GetParam().room().name));
  World& world = game.world();
  const Size room = world.map().size;
  const Size display = world.device().display;
  const double lowest = room.height - display.height;
  std::vector<double> tops;
  for (double top = -world.camera.headroom(); top < lowest; top += camera_spacing_px) {
    tops.push_back(top);
  }
  tops.push_back(lowest);
  for (const double left : {0.0, (room.width - display.width) / 2, room.width - display.width}) {
    for (const double top : tops) {
      show(world, {left, top});
      ASSERT_EQ(world.camera.view().top, top);
      DrawList list;
      draw_stage(world, list);
      for (int y = 0; y < display.height; y += row_spacing_px) {
        const auto gap = gap_in_row(world.catalog(), list.backdrop, y, display.width);
        ASSERT_FALSE(gap) << "with the view at x " << left << ", y " << top << ", the row " << y
                          << " of the view shows bare sky from x " << *gap;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, Backdrop, testing::ValuesIn(all_levels()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace vusk
