// Runs the real game from a script, as fast as it can.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "runtime/program.hpp"
#include "tools/replay/current_build.hpp"
#include "tools/replay/dump.hpp"
#include "tools/replay/replay.hpp"

namespace {

// A wrong command line ends with the status of a bad script line, 2, which differs from the 1 of a
// failed expectation.
constexpr int bad_usage = static_cast<int>(vusk::ReplayError::Cause::bad_line);

int run(int argc, char** argv) {
  std::string script;
  bool sprites = false;
  CLI::App app{"Runs Vusk from a script, with no window and no sound device."};
  app.add_option("script", script, "One command a line; - for standard input");
  app.add_flag("--sprites", sprites, "Print each sprite's frames, size, origin and mask");
  // Exactly one of the two must be given: a script or --sprites.
  app.require_option(1);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // --help also arrives as a ParseError, with exit code 0; CLI11's other codes are folded into
    // bad_usage.
    return app.exit(error) == 0 ? 0 : bad_usage;
  }

  // Comes after the parsing, so that --help does not need Ninja, and before the catalog is loaded,
  // so that an old build gives no results.
  vusk::require_current_build("vusk-replay");
  const vusk::Catalog catalog(vusk::data_folder(), vusk::named_assets);
  if (sprites) {
    std::cout << vusk::dump_sprites(catalog) << '\n';
    return 0;
  }
  std::ifstream file(script);
  if (script != "-" && !file) throw std::runtime_error(script + ": cannot be opened");
  try {
    vusk::Replay(catalog, std::cout).run(script == "-" ? std::cin : file);
  } catch (const vusk::ReplayError& error) {
    fmt::print(stderr, "vusk-replay: {}\n", error.what());
    return static_cast<int>(error.cause);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return vusk::run_program("vusk-replay", bad_usage, [&] { return run(argc, argv); });
}
