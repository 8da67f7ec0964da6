#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

namespace vusk {

/// The fault of a pipe, a device, a folder or anything else but a plain file where a file is
/// kept: it is neither read nor replaced.
std::error_code not_a_plain_file();

/// The first `most_bytes` of the file, or nothing if it is missing. Throws a std::system_error if
/// it is there and cannot be read to the end of them, since what was read may be only part of it,
/// or if it is no plain file.
std::string read_file(const std::filesystem::path& file, std::size_t most_bytes);

/// Whether `read_file` would give these pieces of text, one after another. Throws as `read_file`
/// does.
bool holds(const std::filesystem::path& file, std::size_t most_bytes,
           std::span<const std::string_view> pieces);

/// Throws as `read_file` would, without opening the file.
void require_plain_or_missing(const std::filesystem::path& file);

}  // namespace vusk
