// Turns the sources under assets/ into what the game loads.
#include <CLI/CLI.hpp>
#include <filesystem>

#include "runtime/program.hpp"
#include "tools/bake/common/names.hpp"
#include "tools/bake/picture/bake_pictures.hpp"
#include "tools/bake/picture/contact_sheet.hpp"
#include "tools/bake/sound/bake_sounds.hpp"

namespace {

// Builds the command line first and does the work inside the parse: CLI11 calls a job's callback
// once the arguments are read, so the variables captured by reference hold their final values by
// then.
int run(int argc, char** argv) {
  using namespace vusk::bake;
  // This default stands when --assets is not given; the directory check applies to a path that is
  // given.
  std::filesystem::path assets = "assets";
  std::filesystem::path output;

  CLI::App app{"Turns Vusk's asset sources into what the game loads."};
  app.require_subcommand();
  // Lets "names out --assets art" work, with the option after the job's name. Subcommands copy
  // this setting when they are created, so it must come before add_job is first used.
  app.fallthrough();
  app.add_option("--assets", assets, "The folder of sources")->check(CLI::ExistingDirectory);
  const auto add_job = [&](const char* name, const char* purpose, const char* result) {
    CLI::App* job = app.add_subcommand(name, purpose);
    job->add_option("output", output, result)->required();
    return job;
  };

  add_job("names", "Write the typed name constants", "The folder of their headers")->callback([&] {
    write_names(assets, output);
  });
  add_job("pictures", "Bake the sprites that changed", "The game's data folder")->callback([&] {
    bake_pictures(assets, output);
  });
  add_job("sounds", "Bake the scores and sound recipes that changed", "The game's data folder")
      ->callback([&] { bake_sounds(assets, output); });

  // Must live until the parse below, since the options write into it and the callback reads it.
  ContactSheet wanted;
  CLI::App* sheet = add_job("sheet", "Draw a contact sheet of sprites", "The PNG file");
  sheet->add_option("patterns", wanted.patterns, "Sprite or sheet names, with * and ?");
  sheet->add_option("--scale", wanted.scale, "How large to draw them")->check(CLI::PositiveNumber);
  sheet->add_option("--width", wanted.width_px, "Of the sheet, in pixels");
  sheet->add_option("--frames", wanted.most_frames, "The most to show of each sprite")
      ->check(CLI::PositiveNumber);
  sheet->add_flag("--bodies", wanted.bodies, "Mark masks and origins");
  sheet->callback([&] { write_contact_sheet(assets, wanted, output); });

  // Returns from run with CLI11's exit code on a wrong command line or a call for help. Other
  // exceptions from a job pass through to the caller.
  CLI11_PARSE(app, argc, argv);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return vusk::run_program("vusk-bake", 1, [&] { return run(argc, argv); });
}
