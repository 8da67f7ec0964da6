/*
 * Keeps decoded pictures by sprite, page and scale, so one page at two scales is decoded and
 * stored twice. A load gathers the pages that are not there yet, decodes them in parallel, cuts
 * each into the bitmaps of its frames, and then files them. Pages, not single frames, are what is
 * loaded and dropped.
 */
#include "runtime/sdl/picture_cache.hpp"

#include <set>

#include "runtime/asset_error.hpp"
#include "runtime/parallel.hpp"
#include "runtime/sdl/memory.hpp"
#include "runtime/sdl/quiet_errors.hpp"
#include "runtime/sdl/sdl.hpp"

namespace vusk {

PictureCache::PictureCache(const Catalog& catalog) : catalog_(catalog) { map_large_blocks_apart(); }

void PictureCache::load(std::span<const ScaledFrame> frames) {
  std::vector<PageKey> missing;
  for (const ScaledFrame& frame : frames) {
    const PageKey key = page_of(frame);
    // Many frames may share a page, so the list itself is searched too, or the page would be
    // decoded once for each of them.
    if (!pages_.contains(key) && std::ranges::find(missing, key) == missing.end()) {
      missing.push_back(key);
    }
  }
  if (missing.empty()) return;
  std::vector<Page> loaded(missing.size());
  const QuietErrors quiet;  // A broken file is named once, by the AssetError.
  // Each task writes only its own slot. The map is filled afterwards on the calling thread, since
  // a std::map must not be changed by several at once.
  parallel_for(missing.size(), [&](std::size_t i) { loaded[i] = load_page(missing[i]); });
  for (std::size_t i = 0; i < missing.size(); ++i) pages_.emplace(missing[i], std::move(loaded[i]));
  // Counts loads, not what is held: dropping pages does not lower it, and loading one again raises
  // it.
  pages_loaded_ += missing.size();
  give_back_freed_memory();
}

void PictureCache::keep_only(std::span<const ScaledFrame> frames) {
  std::set<PageKey> wanted;
  for (const ScaledFrame& frame : frames) wanted.insert(page_of(frame));
  std::erase_if(pages_, [&](const auto& page) { return !wanted.contains(page.first); });
}

PictureCache::PageKey PictureCache::page_of(const ScaledFrame& frame) const {
  return {frame.sprite, catalog_[frame.sprite].frames[frame.frame].page, frame.scale.x,
          frame.scale.y};
}

PictureCache::Page PictureCache::load_page(const PageKey& key) const {
  const auto [id, number, scale_x, scale_y] = key;
  const SpriteInfo& sprite = catalog_[id];
  const OwnedSurface image = to_premultiplied(load_png(sprite.pages[number]));
  const Surface source = pixels_of(*image);
  Page page;
  for (int index = 0; index < sprite.frame_count; ++index) {
    const FrameInfo& frame = sprite.frames[index];
    // Blank frames get no entry, which is why looking one up would throw.
    if (frame.page != number || frame.is_blank()) continue;
    // Right and bottom lie just past the frame: one at 100 that is 50 wide spans 100 to 150 and
    // still fits a page 150 wide.
    const Rect rect{frame.page_x, frame.page_y, frame.page_x + whole_part(frame.box.width()),
                    frame.page_y + whole_part(frame.box.height())};
    if (rect.left < 0 || rect.top < 0 || rect.right > source.width || rect.bottom > source.height) {
      throw AssetError(sprite.pages[number], "is too small for its frames");
    }
    page.try_emplace(index, source.part(rect), Point{frame.box.left, frame.box.top},
                     Point{scale_x, scale_y});
  }
  return page;
}

}  // namespace vusk
