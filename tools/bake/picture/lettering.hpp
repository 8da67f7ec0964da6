#pragma once

#include <pugixml.hpp>

#include "tools/bake/picture/art_library.hpp"
#include "tools/bake/picture/text_table.hpp"

namespace vusk::bake {

/// Turns `node`, the frame's copy of the <text> `source`, into its lines, centred on its y.
void set_lettering(const Element& source, const TextTable& texts, pugi::xml_node node);

}  // namespace vusk::bake
