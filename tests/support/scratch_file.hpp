#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace vusk {

/// A file of this name in a folder of its own, which goes with this object. With no content, the
/// file is not made.
struct ScratchFile {
  explicit ScratchFile(const std::string& name, const std::string& content = "") {
    std::string folder = std::filesystem::temp_directory_path() / "vusk-XXXXXX";
    if (mkdtemp(folder.data()) == nullptr) throw std::runtime_error(folder + " cannot be made");
    path = std::filesystem::path(folder) / name;
    if (!content.empty()) std::ofstream(path) << content;
  }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;
  ~ScratchFile() {
    std::error_code ignored;
    std::filesystem::remove_all(path.parent_path(), ignored);
  }

  std::filesystem::path path;
};

}  // namespace vusk
