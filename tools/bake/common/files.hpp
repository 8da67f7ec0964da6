#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vusk::bake {

std::string read_file(const std::filesystem::path& file);

/// Leaves a file that already holds `content` untouched, so that nothing is rebuilt after it.
void write_if_changed(const std::filesystem::path& file, std::string_view content);

/// The files with this extension (".svg") anywhere below `folder`, sorted.
std::vector<std::filesystem::path> files_below(const std::filesystem::path& folder,
                                               std::string_view extension);

/// A short text that changes whenever `content` does: how the bake knows what is up to date.
std::string fingerprint(std::string_view content);

}  // namespace vusk::bake
