// What SDL knows of the user.
#pragma once

#include <string>

#include "runtime/services.hpp"

namespace vusk {

/// Such as "pt".
std::string preferred_language();

struct SystemBrowser : Browser {
  void open(std::string_view address) override;
};

}  // namespace vusk
