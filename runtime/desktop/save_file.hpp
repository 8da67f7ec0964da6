// INTERIM: keeps nothing yet.
#pragma once

#include <filesystem>

#include "runtime/services.hpp"

namespace vusk {

class SaveFile : public SaveMedium {
 public:
  explicit SaveFile(const std::filesystem::path& /*file*/) {}
};

}  // namespace vusk
