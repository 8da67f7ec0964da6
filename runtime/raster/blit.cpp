/*
 * Draws bitmaps and plain colour into the clipped part of a surface. blit walks the stored runs,
 * cuts them to the clip and leaves it to draw_run whether to copy, blend or dim them. blit_zoomed
 * instead resamples for every target pixel: it mixes two bitmap rows into a buffer of wide pixels,
 * then two neighbours in that buffer.
 */
#include "runtime/raster/blit.hpp"

#include <iterator>

namespace vusk {
namespace {

void draw_run(auto from, int count, Pixel* to, bool opaque, unsigned opacity) {
  // Tested before opaque, since a dimmed run lets the target show through even if its own pixels
  // are opaque.
  if (opacity < full_weight) {
    std::transform(from, from + count, to, to,
                   [opacity](Pixel top, Pixel under) { return over(dimmed(top, opacity), under); });
  } else if (opaque) {
    std::copy_n(from, count, to);
  } else {
    std::transform(from, from + count, to, to, over);
  }
}

/// Between two neighbours along an axis.
struct Sample {
  int before;
  unsigned weight_of_next;
};

Sample sample_at(double position) {
  const int before = whole_part(position);
  // 1.25 gives 1 and a weight of 64. whole_part may round 2.999995 up to 3, and the max keeps that
  // tiny negative rest from becoming a huge unsigned weight.
  return {before,
          static_cast<unsigned>(whole_part(std::max(position - before, 0.0) * full_weight))};
}

/// Adds a row to `sums`, whose first pixel lies one to the left of the bitmap.
void add_row(const Bitmap& bitmap, int y, unsigned weight, std::vector<WidePixel>& sums) {
  // A row outside the bitmap adds nothing and so counts as transparent, which softens the top and
  // bottom edges.
  if (y < bitmap.rect().top || y >= bitmap.rect().bottom) return;
  for (const Bitmap::Run& run : bitmap.runs(y)) {
    WidePixel* to = &sums[run.left - bitmap.rect().left + 1];
    const Pixel* from = bitmap.pixels(run);
    for (int x = 0; x < run.right - run.left; ++x) to[x] += widened(from[x]) * weight;
  }
}

}  // namespace

void fill(const Surface& target, const Rect& clip, Pixel colour) {
  if (clip.is_empty()) return;
  for (int y = clip.top; y < clip.bottom; ++y) {
    std::fill_n(target.row(y) + clip.left, clip.width(), colour);
  }
}

void blit(const Surface& target, const Rect& clip, const Bitmap& bitmap, const Stamp& stamp) {
  const Rect& rect = bitmap.rect();
  // Upside down, row r lands on stamp.y - 1 - r. With stamp.y 100 and rows -10 to 2, drawing
  // starts at 98, which shows row 1, the last.
  const int top = stamp.y + (stamp.upside_down ? -rect.bottom : rect.top);
  for (int y = std::max(top, clip.top); y < std::min(top + rect.height(), clip.bottom); ++y) {
    for (const Bitmap::Run& run : bitmap.runs(stamp.upside_down ? stamp.y - 1 - y : y - stamp.y)) {
      const int length = run.right - run.left;
      const int begins = stamp.x + (stamp.mirrored ? -run.right : run.left);
      const int left = std::max(begins, clip.left);
      const int count = std::min(begins + length, clip.right) - left;
      if (count <= 0) continue;
      const Pixel* pixels = bitmap.pixels(run);
      Pixel* to = target.row(y) + left;
      if (stamp.mirrored) {
        // Reads the run from its right end and skips what the clip cuts off. A run from 3 to 8 at
        // x 50 begins at 42; a clip from 44 skips its last two pixels.
        draw_run(std::reverse_iterator(pixels + length) + (left - begins), count, to, run.opaque,
                 stamp.opacity);
      } else {
        draw_run(pixels + (left - begins), count, to, run.opaque, stamp.opacity);
      }
    }
  }
}

void blit_zoomed(const Surface& target, const Rect& clip, const Bitmap& bitmap, Point at,
                 double zoom, unsigned opacity) {
  const Rect& rect = bitmap.rect();
  const Rect area =
      clip.cut_to({whole_part(at.x + rect.left * zoom), whole_part(at.y + rect.top * zoom),
                   whole_part(at.x + rect.right * zoom), whole_part(at.y + rect.bottom * zoom)});
  // A zoom of 0 makes opposite edges meet, so it ends here, before the divisions by zoom.
  if (area.is_empty()) return;
  std::vector<Sample> columns(area.width());
  for (int x = 0; x < area.width(); ++x) {
    // An index into sums, which has a blank pixel at both ends. At zoom 2, with both origins 0,
    // the first pixel gives 0.75: one quarter blank, three quarters picture. The clamp keeps the
    // right neighbour inside sums.
    const double source = (area.left + x + 0.5 - at.x) / zoom - 0.5 - rect.left + 1;
    columns[x] = sample_at(std::clamp<double>(source, 0, rect.width()));
  }
  std::vector<WidePixel> sums(rect.width() + 2);
  for (int y = area.top; y < area.bottom; ++y) {
    const Sample row = sample_at((y + 0.5 - at.y) / zoom - 0.5);
    std::ranges::fill(sums, 0);
    add_row(bitmap, row.before, full_weight - row.weight_of_next, sums);
    add_row(bitmap, row.before + 1, row.weight_of_next, sums);
    for (WidePixel& sum : sums) sum = mean_of(sum);
    Pixel* to = target.row(y) + area.left;
    for (const Sample column : columns) {
      const Pixel pixel = dimmed(
          narrowed(mixed(sums[column.before], sums[column.before + 1], column.weight_of_next)),
          opacity);
      *to = alpha_of(pixel) == 255 ? pixel : over(pixel, *to);
      ++to;
    }
  }
}

}  // namespace vusk
