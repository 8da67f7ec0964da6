/*
 * Breaks a text into lines and picks a font size at which they fit a box. Ruler measures with
 * Pango at one fixed size and gives widths as multiples of the font size, so one ruler serves all
 * the sizes that are tried. typeset first makes sure that the typeface has the letters, then goes
 * from the full size downwards; for each size wrap_evenly calls wrap with narrower and narrower
 * widths.
 */
#include "tools/bake/picture/typeset.hpp"

#include <fmt/core.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <stdexcept>

#include "runtime/owned.hpp"
#include "tools/bake/picture/words.hpp"

namespace vusk::bake {
namespace {

// The smallest font size tried, as a share of the one asked for.
constexpr double smallest_share = 0.75;

/// Measures texts in one typeface, in multiples of the font size.
class Ruler {
 public:
  explicit Ruler(const Typeface& face) : face_(face) {
    pango_font_description_set_family(description_.get(), face.family);
    pango_font_description_set_weight(description_.get(), static_cast<PangoWeight>(face.weight));
    pango_font_description_set_absolute_size(description_.get(), measuring_size * PANGO_SCALE);
    // The layout takes a copy of the description, so family, weight and size must be set before
    // this.
    pango_layout_set_font_description(layout_.get(), description_.get());
  }

  double width(const std::string& text) const {
    int width = 0;
    pango_layout_set_text(layout_.get(), text.c_str(), -1);
    pango_layout_get_size(layout_.get(), &width, nullptr);
    // Pango gives sizes in units of 1/PANGO_SCALE. A text 500 wide at the measuring size of 200
    // gives 2.5, and so takes 100 at a font size of 40.
    return width / (measuring_size * PANGO_SCALE);
  }

  /// The renderer would silently borrow a missing letter, or a missing font, from another.
  void require_glyphs(const std::string& text) const {
    const Owned<PangoFont, g_object_unref> font(
        pango_context_load_font(context_.get(), description_.get()));
    const Description found(font ? pango_font_describe(font.get()) : nullptr);
    // Pango answers an unknown family with another font rather than an error, so the family of the
    // font it loaded is compared with the one asked for.
    if (!found ||
        std::string_view(pango_font_description_get_family(found.get())) != face_.family) {
      throw std::runtime_error(fmt::format("the font {} is not installed", face_.family));
    }
    for (const char* at = text.c_str(); *at != 0; at = g_utf8_find_next_char(at, nullptr)) {
      if (pango_font_has_char(font.get(), g_utf8_get_char(at)) == 0) {
        throw std::runtime_error(fmt::format("{} has no U+{:04X}, which \"{}\" needs", face_.family,
                                             g_utf8_get_char(at), text));
      }
    }
  }

 private:
  using Description = Owned<PangoFontDescription, pango_font_description_free>;
  static constexpr double measuring_size = 200;

  Typeface face_;
  Description description_{pango_font_description_new()};
  Owned<PangoContext, g_object_unref> context_{
      pango_font_map_create_context(pango_cairo_font_map_get_default())};
  // Made from context_, which must therefore be declared before it.
  Owned<PangoLayout, g_object_unref> layout_{pango_layout_new(context_.get())};
};

// Fills each line with as many words as fit. A word wider than `width` still gets a line of its
// own, which typeset has to refuse, and an empty passage gives an empty line.
std::vector<std::string> wrap(const std::string& text, const Ruler& ruler, double width) {
  std::vector<std::string> lines;
  for (const std::string& passage : split(text, '|')) {
    lines.emplace_back();
    for (const std::string& word : words(passage)) {
      if (lines.back().empty()) {
        lines.back() = word;
      } else if (ruler.width(lines.back() + ' ' + word) <= width) {
        lines.back() += ' ' + word;
      } else {
        lines.push_back(word);
      }
    }
  }
  return lines;
}

/// As few lines as `width` allows, but narrowed so that the last is not left with one word.
std::vector<std::string> wrap_evenly(const std::string& text, const Ruler& ruler, double width) {
  constexpr int narrowings = 10;
  std::vector<std::string> lines = wrap(text, ruler, width);
  for (int i = 1; i <= narrowings && lines.size() > 1; ++i) {
    // The widths tried go from 95% down to 50%. The narrowest that needs no additional line wins,
    // and a single line is left as it is.
    std::vector<std::string> narrower = wrap(text, ruler, width * (1 - 0.5 * i / narrowings));
    if (narrower.size() > lines.size()) break;
    lines = std::move(narrower);
  }
  return lines;
}

}  // namespace

Paragraph typeset(const std::string& text, const Typeface& face, double font_size, double width,
                  double height) {
  constexpr int shrinkings = 5;
  const Ruler ruler(face);
  // The "|" signs are taken out first, since they are never drawn and the typeface need not have
  // them.
  for (const std::string& passage : split(text, '|')) ruler.require_glyphs(passage);
  for (int i = 0; i <= shrinkings; ++i) {
    // Five steps lead from the full size to three quarters of it: 40, 38, 36, 34, 32, 30.
    const double size = font_size * (1 - (1 - smallest_share) * i / shrinkings);
    const std::vector<std::string> lines = wrap_evenly(text, ruler, width / size);
    const auto fits = [&](const std::string& line) { return ruler.width(line) * size <= width; };
    // The first line takes one font size and each further one a line pitch. Three lines at size 40
    // need 40 * (1 + 1.2 * 2) = 136.
    const double needed = size * (1 + line_pitch * static_cast<double>(lines.size() - 1));
    // The width is checked again because wrap lets a single long word stick out.
    if (needed <= height && std::ranges::all_of(lines, fits)) return {lines, size};
  }
  throw std::runtime_error(fmt::format("\"{}\" does not fit {} x {}", text, width, height));
}

}  // namespace vusk::bake
