#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/bake/picture/art_library.hpp"
#include "tools/bake/picture/image.hpp"
#include "tools/bake/picture/sprite_source.hpp"
#include "tools/bake/picture/text_table.hpp"

namespace vusk::bake {

/// The picture sources, read and ready to be drawn from.
struct Studio {
  explicit Studio(const std::filesystem::path& assets)
      : art(assets / "art"), texts(assets / "texts.tsv"), sprites(list_sprites(art)) {}

  /// Each frame as plain SVG elements. An error names the sprite and the frame.
  std::vector<std::string> compose_frames(const SpriteSource& sprite) const;

  ArtLibrary art;
  TextTable texts;
  std::vector<SpriteSource> sprites;
};

/// A composed frame, cut to its box and trimmed. An error names the sprite and the frame.
Image paint_frame(const SpriteSource& sprite, const FrameSource& frame,
                  const std::string& elements);

/// The sprite's own box, or else the smallest that holds all its frames.
Box bounds_of(const SpriteSource& sprite, const std::vector<Image>& frames);

}  // namespace vusk::bake
