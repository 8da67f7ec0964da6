/*
 * Scales a picture once and keeps just its visible pixels, so that drawing it later needs no
 * resampling. Footprints works out which source pixels a result pixel takes and with what weights,
 * in one table for the columns and one for the rows. The constructor blends source rows, then
 * columns, and hands the finished row to add_row, which cuts it into runs. Rows must arrive from
 * top to bottom, since row_starts_ records only where their runs end.
 */
#include "runtime/raster/bitmap.hpp"

namespace vusk {
namespace {

/// For each pixel along one axis of the result, the source pixels under it and their weights. It
/// averages the area that a pixel covers, which for an enlargement is a linear blend.
class Footprints {
 public:
  Footprints(int source_size, double corner, double scale)
      : first(whole_part(corner * scale)),
        end(-whole_part(-(corner + source_size) * scale)),
        reach_(std::max(1 / scale, 1.0)),
        taps_(scale == 1 ? 1 : -whole_part(-reach_) + 1) {
    for (int i = first; i < end; ++i) {
      // Where the area under pixel i begins, in source pixels. At scale 0.5 and corner 0, pixel 0
      // reaches over 2 source pixels from 0, so its three taps weigh 128, 128 and 0.
      const double from = (i + 0.5) / scale - corner - reach_ / 2;
      int given = 0;
      for (int tap = 0; tap < taps_; ++tap) {
        const int source = whole_part(from) + tap;
        // Rounds the running total, not the single weight, so that rounding errors do not add up.
        const int so_far = nearest_whole(std::min((source + 1 - from) / reach_, 1.0) * full_weight);
        // The edge pixels go on for ever, so that tiles meet without a seam.
        table_.push_back(
            {std::clamp(source, 0, source_size - 1), static_cast<unsigned>(so_far - given)});
        given = so_far;
      }
    }
  }

  struct Tap {
    int source;
    unsigned weight;
  };

  std::span<const Tap> operator[](std::size_t index) const {
    return std::span(table_).subspan(index * taps_, taps_);
  }

  int first;
  int end;

 private:
  // Declared before taps_, whose initialiser reads it.
  double reach_;
  int taps_;
  std::vector<Tap> table_;
};

enum class Cover { none, part, full };

Cover cover_of(Pixel pixel) {
  if (alpha_of(pixel) == 255) return Cover::full;
  return alpha_of(pixel) == 0 ? Cover::none : Cover::part;
}

}  // namespace

Bitmap::Bitmap(const Surface& source, Point corner, Point scale) {
  const Footprints across(source.width, corner.x, scale.x);
  const Footprints down(source.height, corner.y, scale.y);
  rect_ = {across.first, down.first, across.end, down.end};
  pixels_.reserve(static_cast<std::size_t>(rect_.width()) * rect_.height());

  std::vector<WidePixel> sums(source.width);
  std::vector<Pixel> row(rect_.width());
  for (int y = 0; y < rect_.height(); ++y) {
    std::ranges::fill(sums, 0);
    for (const Footprints::Tap tap : down[y]) {
      if (tap.weight == 0) continue;
      const Pixel* from = source.row(tap.source);
      for (std::size_t x = 0; x < sums.size(); ++x) sums[x] += widened(from[x]) * tap.weight;
    }
    // Back to 8 bits in a 16-bit channel, or the second weighing would spill into the next
    // channel.
    for (WidePixel& sum : sums) sum = mean_of(sum);
    for (std::size_t x = 0; x < row.size(); ++x) {
      WidePixel sum = 0;
      for (const Footprints::Tap tap : across[x]) sum += sums[tap.source] * tap.weight;
      row[x] = narrowed(mean_of(sum));
    }
    add_row(row);
  }
  if (pixels_.size() < pixels_.capacity() * 3 / 4) pixels_.shrink_to_fit();
  runs_.shrink_to_fit();
}

void Bitmap::add_row(std::span<const Pixel> row) {
  for (auto from = row.begin(); from != row.end();) {
    const Cover cover = cover_of(*from);
    const auto to = std::find_if(from, row.end(), [&](Pixel it) { return cover_of(it) != cover; });
    if (cover != Cover::none) {
      // With a left edge of -2, alphas 0, 0, 255, 255, 128 give an opaque run from 0 to 2 and a
      // blended one from 2 to 3.
      runs_.push_back({rect_.left + static_cast<int>(from - row.begin()),
                       rect_.left + static_cast<int>(to - row.begin()),
                       static_cast<std::uint32_t>(pixels_.size()), cover == Cover::full});
      pixels_.insert(pixels_.end(), from, to);
    }
    from = to;
  }
  // Even an empty row gets its entry, because runs() takes the difference of two neighbouring
  // ones.
  row_starts_.push_back(static_cast<std::uint32_t>(runs_.size()));
}

}  // namespace vusk
