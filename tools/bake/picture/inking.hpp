// The house style, applied to plain shapes of a frame that is being composed.
#pragma once

#include <pugixml.hpp>
#include <string>

namespace vusk::bake {

inline constexpr const char* ink_colour = "#2a1733";
inline constexpr double ink_width_px = 4;

void set_attribute(pugi::xml_node node, const char* name, const std::string& value);

void draw_in_ink(pugi::xml_node shape, double width);

/// Turns a stroked path into a limb of that thickness with an outline.
void make_limb(pugi::xml_node path, double thickness, double ink_width);

/// Gives the children of a group one outline around them all.
void outline_together(pugi::xml_node group, double ink_width);

struct Shade {
  std::string colour;  ///< "auto" derives it from the shape's fill.
  double light_x = 7;  ///< How far the lit copy of the shape is shifted, in pixels.
  double light_y = -8;
};

/// Gives a shape its hard-edged shade, and clips its children to it as markings.
void shade_shape(pugi::xml_node shape, const Shade& shade, const std::string& clip_id);

}  // namespace vusk::bake
