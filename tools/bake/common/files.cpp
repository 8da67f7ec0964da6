/*
 * Reads, writes and lists files for the bake, and throws with the path when a file cannot be read
 * or written. Writing reads the old content first, to leave an equal file alone.
 */
#include "tools/bake/common/files.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>

namespace vusk::bake {

namespace fs = std::filesystem;

std::string read_file(const fs::path& file) {
  const std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
  std::ostringstream content;
  content << in.rdbuf();
  return std::move(content).str();
}

void write_if_changed(const fs::path& file, std::string_view content) {
  if (fs::exists(file) && read_file(file) == content) return;
  // A bare file name has an empty parent, which create_directories would refuse.
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << content;
  // The flush brings out errors that the destructor would swallow, and a failed opening shows here
  // too.
  if (!out.flush()) throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
}

std::vector<fs::path> files_below(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == extension) files.push_back(entry.path());
  }
  // The iterator's order is unspecified, so sorting keeps results alike everywhere.
  std::ranges::sort(files);
  return files;
}

std::string fingerprint(std::string_view content) {
  return fmt::format("{:016x}", std::hash<std::string_view>{}(content));
}

}  // namespace vusk::bake
