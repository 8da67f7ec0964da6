/*
 * Lays frames out in rows from left to right, first choosing all slots while the pages grow, then
 * pasting. Slots stay parallel to the frames, even for empty and repeated ones.
 */
#include "tools/bake/picture/pages.hpp"

#include <algorithm>

namespace vusk::bake {
namespace {

constexpr int page_side_px = 1024;
constexpr int large_frame_side_px = 400;

bool is_large(const Image& frame) {
  return std::max(frame.width, frame.height) > large_frame_side_px;
}

}  // namespace

Pages pack(const std::vector<Image>& frames) {
  Pages pages;
  Slot next{.page = -1};
  bool page_open = false;
  for (auto frame = frames.begin(); frame != frames.end(); ++frame) {
    // Equality covers the offsets too, so the same pixels placed differently are no twins. An
    // empty frame gets a default slot and no pixels.
    const auto twin = std::find(frames.begin(), frame, *frame);
    if (twin != frame || frame->pixels.empty()) {
      pages.slots.push_back(twin != frame ? pages.slots[twin - frames.begin()] : Slot{});
      continue;
    }
    if (page_open && next.x + frame->width > page_side_px) {
      // Frames of 300 x 200 go three to a row; the fourth would reach 1200 and starts a row at y =
      // 200.
      next = {next.page, 0, pages.images.back().height};
    }
    if (!page_open || is_large(*frame) || next.y + frame->height > page_side_px) {
      next = {.page = next.page + 1};
      pages.images.emplace_back();
    }
    page_open = !is_large(*frame);
    pages.slots.push_back(next);
    next.x += frame->width;
    Image& page = pages.images.back();
    // This makes a new blank image, so pasting has to wait until the sizes are final.
    page = {std::max(page.width, next.x), std::max(page.height, next.y + frame->height)};
  }
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const Slot& slot = pages.slots[i];
    if (!frames[i].pixels.empty()) paste(frames[i], pages.images[slot.page], slot.x, slot.y);
  }
  return pages;
}

}  // namespace vusk::bake
