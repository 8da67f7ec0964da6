// The set-up scripts, as a newcomer meets them.
#include <unistd.h>

#include "tests/support/playtest.hpp"

namespace vusk {
namespace {

namespace fs = std::filesystem;

/// What the shell command printed on standard error, run with only the given programs on the
/// PATH and, if this is root, as nobody.
std::string errors_of(const std::string& command, std::initializer_list<const char*> programs) {
  const ScratchFile errors("errors");
  const fs::path folder = errors.path.parent_path();
  fs::create_directories(folder / "bin");
  for (const char* program : programs) {
    fs::create_symlink(fs::path("/usr/bin") / program, folder / "bin" / program);
  }
  fs::permissions(folder, fs::perms::all);
  const std::string as_nobody =
      getuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
  const int status = std::system(
      fmt::format(
          "cd '{0}' && {1} env -i PATH='{0}/bin' bash -c '{2}' </dev/null >/dev/null 2>'{3}'",
          folder.string(), as_nobody, command, errors.path.string())
          .c_str());
  return fmt::format("{}\n{}", status == 0 ? "succeeded" : "failed", read_text(errors.path));
}

TEST(SetUp, WithoutSudoOrATerminalForSuItPrintsTheLineToRunAsRoot) {
  const std::string command = fmt::format(
      "source {}/scripts/common.sh && install_packages bash vusk-no-such-package", VUSK_SOURCE_DIR);
  EXPECT_THAT(
      errors_of(command,
                {"bash", "sed", "grep", "dirname", "nproc", "dpkg-query", "apt-get", "su"}),
      testing::MatchesRegex("failed\n[^\n]*As root, run:\n"
                            "    apt-get install --no-install-recommends vusk-no-such-package\n"));
}

}  // namespace
}  // namespace vusk
