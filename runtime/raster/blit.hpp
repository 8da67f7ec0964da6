// Drawing onto a surface, never outside `clip`, which must lie inside it.
#pragma once

#include "runtime/raster/bitmap.hpp"

namespace vusk {

struct Stamp {
  int x = 0;  ///< Where the origin goes.
  int y = 0;
  bool mirrored = false;
  bool upside_down = false;
  unsigned opacity = full_weight;  ///< Out of `full_weight`.
};

void fill(const Surface& target, const Rect& clip, Pixel colour);

void blit(const Surface& target, const Rect& clip, const Bitmap& bitmap, const Stamp& stamp);

/// Several times slower than `blit`: for a picture whose size changes from frame to frame.
void blit_zoomed(const Surface& target, const Rect& clip, const Bitmap& bitmap, Point at,
                 double zoom, unsigned opacity = full_weight);

}  // namespace vusk
