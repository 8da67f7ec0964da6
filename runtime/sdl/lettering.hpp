#pragma once

#include <filesystem>

#include "runtime/draw_list.hpp"
#include "runtime/raster/bitmap.hpp"

namespace vusk {

/// A text in `font_grobold`, with its anchor at the origin. Throws an AssetError.
Bitmap set_text(const std::filesystem::path& font_file, const Text& text, double scale);

}  // namespace vusk
