#pragma once

#include <array>
#include <cstddef>
#include <string_view>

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
  RequiredSprite<"sprite"> sprite;
  PerLanguage<int> frames{0, 1, 2, 3};
};

/// The codes by which the pictures' sources name the languages, in the order above.
inline constexpr PerLanguage<std::string_view> language_codes{"en", "pt", "es", "tr"};

/// Whether each language's frame of a label is drawn in that language, by the bake's account of
/// its frames.
template <std::size_t frame_count>
constexpr bool speaks_each_language(const Label& label,
                                    const std::array<std::string_view, frame_count>& drawn_in) {
  for (std::size_t language = 0; language < language_count; ++language) {
    const auto frame = static_cast<std::size_t>(label.frames[language]);
    if (frame >= frame_count || drawn_in[frame] != language_codes[language]) return false;
  }
  return true;
}

inline void draw_label(Canvas& canvas, const Global& global, const Label& label, Point at) {
  if (const auto frame = pick(label.frames, global.language)) canvas.draw(label.sprite, *frame, at);
}

}  // namespace vusk
