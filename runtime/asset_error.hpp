#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace vusk {

/// A missing or broken asset. The message is one line that names the file and the cause.
class AssetError : public std::runtime_error {
 public:
  AssetError(const std::filesystem::path& file, const std::string& cause)
      : std::runtime_error(file.string() + ": " + cause) {}
};

}  // namespace vusk
