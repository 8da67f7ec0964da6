/*
 * Replaces a text node by a group of lines that have been typeset beforehand. The source supplies
 * the wording and the settings, while the node supplies the position and receives the result. The
 * same lines are added up to three times, as a dropped ink layer, an ink layer and the plain
 * letters, and the order of adding is the order of painting.
 */
#include "tools/bake/picture/lettering.hpp"

#include <fmt/core.h>

#include <stdexcept>

#include "tools/bake/picture/inking.hpp"
#include "tools/bake/picture/typeset.hpp"
#include "tools/bake/picture/words.hpp"

namespace vusk::bake {
namespace {

// As shares of the font size.
constexpr double outline_width = 0.11;
constexpr double outline_drop = 0.07;
constexpr double inverted_mark_drop = 0.2;

Paragraph paragraph_of(const Element& source, const TextTable& texts, const Typeface& face) {
  // A v:text is looked up by language, so its length varies and it needs a box to be set in;
  // literal text may do without and gets one of 9999 by 9999.
  if (!source.has("font-size") || (source.has("v:text") && !source.has("v:box"))) {
    throw std::runtime_error("a <text> needs a font-size, and with v:text also a v:box");
  }
  const std::string text = source.has("v:text")
                               ? texts.text(source["v:text"], source.fill_in("$lang"))
                               : source.fill_in(source.node.child_value());
  const std::vector<double> box = numbers(source.has("v:box") ? source["v:box"] : "9999 9999", 2);
  return typeset(text, face, number(source["font-size"]), box[0], box[1]);
}

/// The running face stands its inverted exclamation mark on the line, where it reads as an "i".
void write_line(pugi::xml_node text, std::string_view line, double mark_drop) {
  constexpr std::string_view mark = "¡";
  const auto write = [](pugi::xml_node parent, std::string_view letters) {
    parent.append_child(pugi::node_pcdata).set_value(letters.data(), letters.size());
  };
  // "¡Hola!" becomes an empty run, a tspan with the mark, and "Hola!". A negative baseline-shift
  // lowers the mark.
  for (std::size_t at = line.find(mark); at != std::string_view::npos; at = line.find(mark)) {
    write(text, line.substr(0, at));
    const pugi::xml_node lowered = text.append_child("tspan");
    set_attribute(lowered, "baseline-shift", fmt::format("{:.2f}", -mark_drop));
    write(lowered, mark);
    line.remove_prefix(at + mark.size());
  }
  write(text, line);
}

}  // namespace

void set_lettering(const Element& source, const TextTable& texts, pugi::xml_node node) {
  const bool running = source["v:face"] == "running";
  const Typeface& face = running ? running_text : lettering;
  const Paragraph paragraph = paragraph_of(source, texts, face);
  // Taken from the typeset paragraph, not from the source's font-size, as the lines belong to this
  // size.
  const double size = paragraph.font_size;

  node.set_name("g");
  set_attribute(node, "font-family", face.family);
  set_attribute(node, "font-weight", std::to_string(face.weight));
  set_attribute(node, "font-size", fmt::format("{}", size));
  if (!source.has("text-anchor")) set_attribute(node, "text-anchor", "middle");

  // Half the height from first to last baseline, as a share of the font size. A single line gives
  // 0, so its baseline lies half a capital's height below y, which centres the capitals on y.
  const double above = line_pitch * static_cast<double>(paragraph.lines.size() - 1) / 2;
  const double first_baseline =
      node.attribute("y").as_double() + size * (face.capital_height / 2 - above);
  const auto add_lines = [&](double drop) {
    pugi::xml_node lines = node.append_child("g");
    double baseline = first_baseline + drop;
    for (const std::string& line : paragraph.lines) {
      const pugi::xml_node text = lines.append_child("text");
      set_attribute(text, "xml:space", "preserve");
      set_attribute(text, "x", node.attribute("x").as_string("0"));
      set_attribute(text, "y", fmt::format("{:.2f}", baseline));
      write_line(text, line, running ? size * inverted_mark_drop : 0);
      baseline += size * line_pitch;
    }
    return lines;
  };

  const double usual_ink = running ? 0 : size * outline_width;
  // A v:ink is an absolute width and replaces the usual share of the size; 0 leaves out both ink
  // layers. At size 50 the usual ink is 5.5, so the stroke is 11 wide, and the lower layer is
  // dropped by 3.5.
  if (const double ink = source.has("v:ink") ? number(source["v:ink"]) : usual_ink; ink > 0) {
    draw_in_ink(add_lines(size * outline_drop), 2 * ink);
    draw_in_ink(add_lines(0), 2 * ink);
  }
  // Comes last, to cover the inner half of the ink strokes.
  add_lines(0);
}

}  // namespace vusk::bake
