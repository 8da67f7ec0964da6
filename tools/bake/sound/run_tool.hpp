#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vusk::bake {

/// Runs a program from the PATH in `folder`, with no shell between, and returns all it printed.
/// Throws when it is not installed or ends in failure.
std::string run_tool(std::vector<std::string> command, const std::filesystem::path& folder);

}  // namespace vusk::bake
