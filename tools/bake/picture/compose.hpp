#pragma once

#include <string>

#include "tools/bake/picture/art_library.hpp"
#include "tools/bake/picture/sprite_source.hpp"
#include "tools/bake/picture/text_table.hpp"

namespace vusk::bake {

/// One frame as plain, self-contained SVG elements with the origin at (0, 0): references are
/// followed, puppets posed, shapes inked and texts set. assets/art/README.md tells the markup.
std::string compose(const FrameSource& frame, const ArtLibrary& art, const TextTable& texts);

}  // namespace vusk::bake
