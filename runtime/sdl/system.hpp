// What SDL knows of the user.
#pragma once

#include <filesystem>
#include <string>

#include "runtime/services.hpp"

namespace vusk {

/// Such as "pt".
std::string preferred_language();

/// The user's folder for an application's data. It may not exist, if it could not be made.
std::filesystem::path user_folder(const char* application);

struct SystemBrowser : Browser {
  void open(std::string_view address) override;
};

}  // namespace vusk
