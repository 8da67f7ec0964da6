#pragma once

#include <map>
#include <span>
#include <tuple>

#include "runtime/catalog.hpp"
#include "runtime/raster/bitmap.hpp"

namespace vusk {

/// A frame at the scale at which it reaches the screen.
struct ScaledFrame {
  Sprite sprite = Sprite::none;
  int frame = 0;
  Point scale;
};

/// Decodes and scales pictures once, a page at a time, and keeps them.
class PictureCache {
 public:
  explicit PictureCache(const Catalog& catalog);

  /// Loads those that are not there yet, on all cores. Throws an AssetError.
  void load(std::span<const ScaledFrame> frames);
  /// Lets go of all others.
  void keep_only(std::span<const ScaledFrame> frames);

  /// The frame must be loaded, and not blank.
  const Bitmap& operator[](const ScaledFrame& frame) const {
    return pages_.at(page_of(frame)).at(frame.frame);
  }

  std::size_t pages_loaded() const { return pages_loaded_; }

 private:
  /// A sprite, one of its pages, and the scale across and down.
  using PageKey = std::tuple<Sprite, int, double, double>;
  using Page = std::map<int, Bitmap>;

  PageKey page_of(const ScaledFrame& frame) const;
  Page load_page(const PageKey& key) const;

  const Catalog& catalog_;
  std::map<PageKey, Page> pages_;
  std::size_t pages_loaded_ = 0;
};

}  // namespace vusk
