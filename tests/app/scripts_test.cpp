// The set-up scripts, as a newcomer meets them.
#include <unistd.h>

#include "tests/support/playtest.hpp"

namespace vusk {
namespace {

namespace fs = std::filesystem;

/// What the shell command printed, run beside a copy of the scripts with only the given programs
/// on the PATH and, if this is root, as nobody. The copy is there since nobody may not enter the
/// folders that hold the project: root's own home, for one.
std::string output_of(const std::string& command, std::initializer_list<const char*> programs) {
  const ScratchFile output("output");
  const fs::path folder = output.path.parent_path();
  fs::create_directories(folder / "bin");
  for (const char* program : programs) {
    fs::create_symlink(fs::path("/usr/bin") / program, folder / "bin" / program);
  }
  fs::create_directories(folder / "scripts");
  fs::copy_file(fs::path(VUSK_SOURCE_DIR) / "scripts/common.sh", folder / "scripts/common.sh");
  fs::permissions(folder, fs::perms::all);
  const std::string as_nobody =
      getuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
  const int status = std::system(
      fmt::format("cd '{0}' && {1} env -i PATH='{0}/bin' bash -c '{2}' </dev/null >'{3}' 2>&1",
                  folder.string(), as_nobody, command, output.path.string())
          .c_str());
  return fmt::format("{}\n{}", status == 0 ? "succeeded" : "failed", read_text(output.path));
}

TEST(SetUp, WithoutSudoOrATerminalForSuItPrintsTheLineToRunAsRoot) {
  EXPECT_THAT(
      output_of("source scripts/common.sh && install_packages bash vusk-no-such-package",
                {"bash", "sed", "grep", "dirname", "nproc", "dpkg-query", "apt-get", "su"}),
      testing::MatchesRegex(
          "failed\nVusk needs vusk-no-such-package, not installed yet. There is no sudo, and su "
          "needs a terminal to ask for root's password. As root, run:\n"
          "    apt-get update && apt-get install --no-install-recommends vusk-no-such-package\n"));
}

}  // namespace
}  // namespace vusk
