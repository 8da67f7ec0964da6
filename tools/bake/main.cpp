// Turns the sources under assets/ into what the game loads.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <exception>
#include <filesystem>

#include "tools/bake/sound/bake_sounds.hpp"

namespace {

int run(int argc, char** argv) {
  using namespace vusk::bake;
  std::filesystem::path assets = "assets";
  std::filesystem::path output;

  CLI::App app{"Turns Vusk's asset sources into what the game loads."};
  app.require_subcommand();
  app.fallthrough();
  app.add_option("--assets", assets, "The folder of sources")->check(CLI::ExistingDirectory);
  const auto add_job = [&](const char* name, const char* purpose, const char* result) {
    CLI::App* job = app.add_subcommand(name, purpose);
    job->add_option("output", output, result)->required();
    return job;
  };

  add_job("sounds", "Bake the scores and sound recipes that changed", "The game's data folder")
      ->callback([&] { bake_sounds(assets, output); });

  CLI11_PARSE(app, argc, argv);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "vusk-bake: {}\n", error.what());
    return 1;
  }
}
