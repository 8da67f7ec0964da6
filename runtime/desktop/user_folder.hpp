#pragma once

#include <filesystem>

namespace vusk {

/// The user's folder for an application's data: under `$XDG_DATA_HOME`, or else under
/// `~/.local/share`. It may not exist yet. Empty if the user has no home to hold it, since a folder
/// is never made at the root.
std::filesystem::path user_folder(const char* application);

}  // namespace vusk
