/*
 * Rewrites SVG nodes in place so that plain shapes gain outlines and shading. SVG paints siblings
 * in document order, so the effects come from copies placed before the original: wider ink strokes
 * beneath it, or shade, light and markings beneath its own stroke. Where a node gets wrapped, its
 * transform and the like move to the group first, so that copies beside it share them.
 */
#include "tools/bake/picture/inking.hpp"

#include <fmt/core.h>

#include <stdexcept>
#include <string_view>

namespace vusk::bake {
namespace {

/// Darker, and leaning toward the violet of the ink rather than toward grey.
std::string shade_of(const std::string& fill) {
  if (!fill.starts_with('#') || (fill.size() != 7 && fill.size() != 4)) {
    throw std::runtime_error(fmt::format("an automatic shade needs a #colour, not '{}'", fill));
  }
  // One digit a channel for #rgb, two for #rrggbb. A single digit times 17 equals that digit
  // doubled, so f is 255, and #f80 gives #c55e12.
  const std::size_t digits = fill.size() / 3;
  const auto channel = [&](std::size_t index, double kept, double added) {
    const int value = std::stoi(fill.substr(1 + index * digits, digits), nullptr, 16);
    return static_cast<int>(value * (digits == 1 ? 17 : 1) * kept + added);
  };
  return fmt::format("#{:02x}{:02x}{:02x}", channel(0, 0.76, 4), channel(1, 0.68, 2),
                     channel(2, 0.74, 18));
}

/// Puts a group in the node's place, which takes over what applies to the node as a whole.
pugi::xml_node wrap_in_group(pugi::xml_node node) {
  pugi::xml_node group = node.parent().insert_child_before("g", node);
  for (const char* name : {"transform", "opacity", "filter", "clip-path", "mask"}) {
    if (const pugi::xml_attribute attribute = node.attribute(name)) {
      group.append_copy(attribute);
      node.remove_attribute(attribute);
    }
  }
  group.append_move(node);
  return group;
}

void fatten_in_ink(pugi::xml_node node, double ink_width) {
  // Markings that shade_shape has clipped stay inside their shape's edge, and the content of a
  // clipPath is not painted, so neither needs ink.
  if (!node.attribute("clip-path").empty() || std::string_view(node.name()) == "clipPath") {
    node.remove_children();
  }
  const bool stroked = std::string_view(node.attribute("stroke").as_string("none")) != "none";
  // A stroke straddles its edge, so the ink counts twice: a stroke of 10 with 4 of ink becomes 18,
  // which shows 4 on either side.
  draw_in_ink(node, 2 * ink_width + (stroked ? node.attribute("stroke-width").as_double() : 0));
  // The original keeps its id; a copy with the same one would make it ambiguous.
  node.remove_attribute("id");
  set_attribute(node, "fill", "none");
  for (const pugi::xml_node child : node.children()) fatten_in_ink(child, ink_width);
}

}  // namespace

void set_attribute(pugi::xml_node node, const char* name, const std::string& value) {
  node.remove_attribute(name);
  node.append_attribute(name) = value.c_str();
}

void draw_in_ink(pugi::xml_node shape, double width) {
  set_attribute(shape, "stroke", ink_colour);
  set_attribute(shape, "stroke-width", fmt::format("{}", width));
}

void make_limb(pugi::xml_node path, double thickness, double ink_width) {
  set_attribute(path, "fill", "none");
  set_attribute(path, "stroke-width", fmt::format("{}", thickness));
  // The copy goes before the path and so lies beneath it. With a thickness of 20 and 4 of ink it
  // is 28 wide.
  draw_in_ink(wrap_in_group(path).prepend_copy(path), thickness + 2 * ink_width);
}

void outline_together(pugi::xml_node group, double ink_width) {
  // Built apart, so that the group does not grow while its children are being copied. As the first
  // child, the ink lies behind them all.
  pugi::xml_document scratch;
  pugi::xml_node outline = scratch.append_child("g");
  for (const pugi::xml_node child : group.children()) outline.append_copy(child);
  fatten_in_ink(outline, ink_width);
  group.prepend_copy(outline);
}

void shade_shape(pugi::xml_node shape, const Shade& shade, const std::string& clip_id) {
  pugi::xml_node group = wrap_in_group(shape);
  pugi::xml_node inside = group.prepend_child("g");
  set_attribute(inside, "clip-path", fmt::format("url(#{})", clip_id));
  while (!shape.first_child().empty()) inside.append_move(shape.first_child());

  // The shape has lost its children by now, so the copies are bare. The dark one is copied before
  // the lit one is shifted and fills the whole shape; a shift of (7, -8) uncovers it along the
  // left and the bottom.
  const pugi::xml_node lit = inside.prepend_copy(shape);
  set_attribute(lit, "stroke", "none");
  const pugi::xml_node dark = inside.prepend_copy(lit);
  set_attribute(lit, "transform", fmt::format("translate({} {})", shade.light_x, shade.light_y));
  set_attribute(dark, "fill",
                shade.colour == "auto" ? shade_of(shape.attribute("fill").value()) : shade.colour);

  pugi::xml_node clip = group.prepend_child("clipPath");
  set_attribute(clip, "id", clip_id);
  clip.append_copy(dark);
  // Must follow the copies, which need the fill. What remains is the shape's own stroke, painted
  // over shade and markings.
  set_attribute(shape, "fill", "none");
}

}  // namespace vusk::bake
