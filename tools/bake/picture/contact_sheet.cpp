/*
 * Draws the sprites whose names match the given patterns as captioned cells on a single PNG. Each
 * sprite's cells are painted in parallel, from frames spread evenly over its animation. Layout
 * starts when all cells are painted, because it needs their sizes; it stores each position in the
 * cell itself before pasting them onto a page of the size that results.
 */
#include "tools/bake/picture/contact_sheet.hpp"

#include <fmt/core.h>
#include <fnmatch.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "runtime/parallel.hpp"
#include "tools/bake/picture/rasterise.hpp"
#include "tools/bake/picture/studio.hpp"

namespace vusk::bake {
namespace {

constexpr double caption_px = 18;
constexpr double padding_px = 4;
constexpr double largest_cell_px = 1900;

bool is_wanted(const SpriteSource& sprite, const ContactSheet& wanted) {
  return std::ranges::any_of(wanted.patterns, [&](const std::string& pattern) {
    return fnmatch(pattern.c_str(), sprite.name.c_str(), 0) == 0 ||
           fnmatch(pattern.c_str(), sprite.sheet.c_str(), 0) == 0;
  });
}

std::string rectangle(const Box& box, const char* attributes) {
  return fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" {}/>)", box.left, box.top,
                     box.width(), box.height(), attributes);
}

// The cross sits at (0, 0) because composed frames have their origin there.
std::string body_marks(const SpriteSource& sprite) {
  return rectangle(sprite.mask.value_or(Box{}), R"(fill="none" stroke="#04f")") +
         R"(<path d="M-8 0H8M0-8V8" stroke="#f00" stroke-width="2"/>)";
}

/// One frame on a plain ground, under a caption.
Image paint_cell(const std::string& elements, const Box& box, const std::string& caption,
                 double scale) {
  constexpr double letter_px = 6.5;
  // Keeps wide drawings within the limit: a box 950 wide at scale 4 is drawn at 2, which makes
  // 1900 pixels. The inner maximum avoids dividing by a width of zero.
  scale = std::min(scale, largest_cell_px / std::max(box.width(), 1.0));
  // At least as wide as the estimated caption, so ten letters claim 65 pixels, and rounded up to
  // whole pixels.
  const Box cell{
      0, 0,
      std::ceil(std::max(box.width() * scale, letter_px * static_cast<double>(caption.size()))),
      std::ceil(box.height() * scale + caption_px)};
  return rasterise(
      fmt::format(R"({}<text y="13" font-family="Dosis" font-weight="800" font-size="13">{}</text>)"
                  R"(<svg y="{}" width="{}" height="{}" viewBox="{} {} {} {}">{}</svg>)",
                  rectangle(cell, R"(fill="#a9cfe0")"), caption, caption_px, box.width() * scale,
                  box.height() * scale, box.left, box.top, box.width(), box.height(), elements),
      cell);
}

std::vector<Image> paint_cells(const Studio& studio, const SpriteSource& sprite,
                               const ContactSheet& wanted) {
  const std::vector<std::string> composed = studio.compose_frames(sprite);
  const std::size_t count = std::min<std::size_t>(composed.size(), wanted.most_frames);
  // Ten frames in four cells give frames 0, 2, 5 and 7; with a cell for every frame, each is shown
  // once.
  const auto frame_in = [&](std::size_t cell) { return cell * composed.size() / count; };
  std::vector<Image> frames;
  // These are painted just to find the bounds, so a sprite that has a box skips it.
  for (std::size_t i = 0; i < count && !sprite.box; ++i) {
    frames.push_back(paint_frame(sprite, sprite.frames[frame_in(i)], composed[frame_in(i)]));
  }
  const Box bounds = bounds_of(sprite, frames);
  std::vector<Image> cells;
  for (std::size_t i = 0; i < count; ++i) {
    const FrameSource& frame = sprite.frames[frame_in(i)];
    // The marks come after the drawing and so lie on top of it. The first cell is captioned with
    // the sprite's name, later ones with their frame number.
    cells.push_back(paint_cell(composed[frame.index] + (wanted.bodies ? body_marks(sprite) : ""),
                               frame.box.value_or(bounds),
                               i == 0 ? sprite.name : std::to_string(frame.index), wanted.scale));
  }
  return cells;
}

/// Sets the cells in rows, like words on a page.
Image lay_out(std::vector<std::vector<Image>>& sprites, int width) {
  constexpr int gap = static_cast<int>(padding_px);
  int x = 0;
  int y = 0;
  int bottom = 0;
  int right = 0;
  for (std::vector<Image>& cells : sprites) {
    for (Image& cell : cells) {
      // On a page 200 wide, cells of 90 start at 0 and 94, and the third goes to a new row, as 188
      // + 90 is too much. The test for x > 0 lets a cell wider than the page stand alone without
      // leaving an empty row above it.
      if (x > 0 && x + cell.width > width) {
        x = 0;
        y = bottom + gap;
      }
      cell.left = x;
      cell.top = y;
      x += cell.width + gap;
      right = std::max(right, x);
      bottom = std::max(bottom, y + cell.height);
    }
  }
  // The size is known once all cells are placed, hence the second pass. A cell wider than asked
  // widens the page.
  Image page{right, bottom};
  std::ranges::fill(page.pixels, Colour{255, 255, 255, 255});
  for (const std::vector<Image>& cells : sprites) {
    for (const Image& cell : cells) paste(cell, page, cell.left, cell.top);
  }
  return page;
}

}  // namespace

void write_contact_sheet(const std::filesystem::path& assets, const ContactSheet& wanted,
                         const std::filesystem::path& file) {
  Studio studio(assets);
  std::vector<SpriteSource>& sprites = studio.sprites;
  std::erase_if(sprites, [&](const SpriteSource& sprite) { return !is_wanted(sprite, wanted); });
  if (sprites.empty()) throw std::runtime_error("no sprite or sheet has such a name");
  // Brings sprites of one sheet together and, being stable, keeps their order within it.
  std::ranges::stable_sort(sprites, {}, &SpriteSource::sheet);
  std::vector<std::vector<Image>> cells(sprites.size());
  parallel_for(sprites.size(),
               [&](std::size_t i) { cells[i] = paint_cells(studio, sprites[i], wanted); });
  write_png(lay_out(cells, wanted.width_px), file);
}

}  // namespace vusk::bake
