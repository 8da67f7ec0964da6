#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace vusk {

/// What tells one version of a file from the next: every write puts a new file in its place.
struct FileStamp {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t changed_seconds = 0;
  std::int64_t changed_nanoseconds = 0;

  bool operator==(const FileStamp&) const = default;
};

struct FileContent {
  std::string text;
  /// None if there is no such file, or it is no plain file.
  std::optional<FileStamp> stamp;
};

/// The first `most_bytes` of the file, which may be missing. Throws a std::system_error if it is
/// there and cannot be read to the end of them, since what was read may be only part of it.
FileContent read_file(const std::filesystem::path& file, std::size_t most_bytes);

/// The file's stamp as it is now, with no content. Throws as `read_file` does.
std::optional<FileStamp> stamp_of(const std::filesystem::path& file);

/// The stamp of a plain file that is open. Throws a std::system_error.
FileStamp stamp_of_open(int descriptor);

}  // namespace vusk
