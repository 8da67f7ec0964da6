#pragma once

#include <filesystem>

namespace vusk {

/// The user's folder for an application's data: under `$XDG_DATA_HOME`, or else under
/// `~/.local/share`, where the home is `$HOME` if that is set to a full path and the account's
/// otherwise. It may not exist yet. Empty if the home is no folder, since a folder is never made
/// at the root or in place of a file.
std::filesystem::path user_folder(const char* application);

}  // namespace vusk
