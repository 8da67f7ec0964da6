#pragma once

#include <string>
#include <vector>

namespace vusk::bake {

struct Typeface {
  const char* family;
  int weight;
  double capital_height;  ///< As a share of the font size.
};

inline constexpr Typeface lettering{"Cherry Bomb", 400, 0.72};
inline constexpr Typeface running_text{"Dosis", 800, 0.72};

/// From one baseline to the next, as a share of the font size.
inline constexpr double line_pitch = 1.2;

struct Paragraph {
  std::vector<std::string> lines;
  double font_size = 0;
};

/// Breaks `text` into lines of even length that fit a box, at each "|" and between words. A long
/// translation may shrink by a quarter; a text that still does not fit, or a letter that the
/// typeface lacks, is an error.
Paragraph typeset(const std::string& text, const Typeface& face, double font_size, double width,
                  double height);

}  // namespace vusk::bake
