/*
 * Starts a program with its output and its errors joined in one pipe, collects the text until the
 * pipe closes, and only then waits for the program to end. That order matters: a program that
 * prints more than the pipe holds would block for ever if it were waited for first.
 */
#include "tools/bake/sound/run_tool.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace vusk::bake {

namespace {

std::string read_to_end(int descriptor) {
  std::string text;
  std::array<char, 4096> block{};
  for (ssize_t size = 0; (size = read(descriptor, block.data(), block.size())) > 0;) {
    text.append(block.data(), static_cast<std::size_t>(size));
  }
  return text;
}

}  // namespace

// `command` is taken by value because the spawn call wants writable strings, which must outlive
// it.
std::string run_tool(std::vector<std::string> command, const std::filesystem::path& folder) {
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  // Tools started by other threads must not inherit the pipe, or it would stay open with them.
  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category());
  const auto [reading_end, writing_end] = ends;

  posix_spawn_file_actions_t setup;
  posix_spawn_file_actions_init(&setup);
  posix_spawn_file_actions_addchdir_np(&setup, folder.c_str());
  // The copies made here lose the close-on-exec flag, so the tool keeps these two and no other end
  // of the pipe.
  posix_spawn_file_actions_adddup2(&setup, writing_end, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&setup, writing_end, STDERR_FILENO);
  pid_t child = 0;
  const int fault = posix_spawnp(&child, arguments[0], &setup, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&setup);
  // While this end stays open, the read below would never see the end of the text.
  close(writing_end);
  std::string printed = read_to_end(reading_end);
  close(reading_end);

  // Checked only now, so that both ends are closed first. There is no child to wait for.
  if (fault != 0) {
    throw std::runtime_error(
        fmt::format("{} cannot be started ({}); install the packages in scripts/packages.txt",
                    command[0], std::generic_category().message(fault)));
  }
  int status = 0;
  // A status other than 0 covers both an exit code of failure and death by a signal.
  if (waitpid(child, &status, 0) != child || status != 0) {
    throw std::runtime_error(fmt::format("{} failed: {}", command[0], printed));
  }
  return printed;
}

}  // namespace vusk::bake
