#pragma once

#include <filesystem>

#include "runtime/catalog.hpp"
#include "runtime/draw_list.hpp"

namespace vusk {

/// Writes the frame as a PNG of the display's size, drawn by the same code as the window. It needs
/// no video driver.
void write_screenshot(const Catalog& catalog, const DrawList& frame,
                      const std::filesystem::path& file);

}  // namespace vusk
