#pragma once

#include <filesystem>
#include <span>
#include <string_view>

namespace vusk {

/// Where a write of the file lands: at the end of its chain of links, so that the links stay, and
/// whoever put them.
std::filesystem::path landing_place(const std::filesystem::path& file);

/// Makes the folder and those above it that are missing, so that they outlast a crash. Throws a
/// std::system_error.
void make_folders(const std::filesystem::path& folder);

/// Puts the content, in pieces, at a landing place, so that a crash at any moment leaves the old
/// file or the new one, whoever else writes it at the same time: the last writer wins. The new file
/// keeps the old one's mode. Drafts that killed writers left beside it are cleared away. Anything
/// there but a plain file is left alone. Throws a std::system_error.
void replace_at(const std::filesystem::path& place, std::span<const std::string_view> content);

inline void replace_file(const std::filesystem::path& file, std::string_view content) {
  replace_at(landing_place(file), {&content, 1});
}

}  // namespace vusk
