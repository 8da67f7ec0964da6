#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vusk::bake {

struct ContactSheet {
  std::vector<std::string> patterns{"*"};  ///< Of sprite names or sheet names, as in a shell.
  double scale = 1;
  int width_px = 1900;
  int most_frames = 99;  ///< Of each sprite, spread over its length.
  bool bodies = false;   ///< Whether to mark masks and origins.
};

/// Draws sprites side by side under their names, straight from the sources.
void write_contact_sheet(const std::filesystem::path& assets, const ContactSheet& wanted,
                         const std::filesystem::path& file);

}  // namespace vusk::bake
