/*
 * Puts the question to Ninja as a dry run, reads the whole answer through a pipe, and returns only
 * if nothing is left to do.
 */
#include "tools/replay/current_build.hpp"

#include <fmt/core.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace vusk {

void require_current_build(std::string_view target) {
#ifdef VUSK_BUILD_QUESTION
  // -n makes Ninja say what it would run without running it, and 2>&1 brings its error messages
  // into the answer, whose first line is quoted on failure.
  const std::string command = fmt::format("'{}' -C '{}' -f '{}' -n {} 2>&1", VUSK_NINJA,
                                          VUSK_BUILD_DIR, VUSK_BUILD_QUESTION, target);
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) throw std::runtime_error("Ninja cannot be started: is it installed?");
  std::string answer;
  std::array<char, 4096> block{};
  for (std::size_t size = 0; (size = std::fread(block.data(), 1, block.size(), pipe)) > 0;) {
    answer.append(block.data(), size);
  }
  const int status = pclose(pipe);
  // The phrase is searched for, as Ninja can print other lines around it. Status 0 without it
  // means that there is work to do.
  if (status == 0 && answer.find("ninja: no work to do.") != std::string::npos) return;

  const std::string build = std::filesystem::proximate(VUSK_BUILD_DIR).string();
  if (status != 0) {
    throw std::runtime_error(fmt::format("cannot tell whether {} is current: {}", build,
                                         answer.substr(0, answer.find('\n'))));
  }
  throw std::runtime_error(
      fmt::format("the build is older than its sources and would report on the old game: run "
                  "cmake --build {} --target {}",
                  build, target));
#else
  static_cast<void>(target);
#endif
}

}  // namespace vusk
