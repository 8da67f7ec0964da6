#pragma once

#include <filesystem>
#include <string_view>

#include "runtime/desktop/file_reading.hpp"

namespace vusk {

/// Puts the content on the disk so that a crash at any moment leaves the old file or the new one,
/// whoever else writes it at the same time: the last writer wins. A symbolic link stays, and its
/// target is replaced, and keeps its mode. Drafts that killed writers left beside it are cleared
/// away. Returns the stamp of what it wrote. Throws a std::system_error.
FileStamp replace_file(const std::filesystem::path& file, std::string_view content);

}  // namespace vusk
