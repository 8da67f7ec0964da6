#pragma once

#include <array>

#include "game/state/global.hpp"
#include "game/state/index.hpp"
#include "runtime/canvas.hpp"

namespace vusk {

inline constexpr int language_count = 4;

/// English, Portuguese, Spanish, Turkish.
template <class T>
using PerLanguage = std::array<T, language_count>;

/// A sprite with a text in it, and the frame that says it in each language.
struct Label {
  RequiredSprite sprite;
  PerLanguage<int> frames{0, 1, 2, 3};
};

inline void draw_label(Canvas& canvas, const Global& global, const Label& label, Point at) {
  if (const auto frame = pick(label.frames, global.language)) canvas.draw(label.sprite, *frame, at);
}

}  // namespace vusk
