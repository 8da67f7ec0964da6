// The credits screen and the licence table in the README name what the game and its bake are made
// with: every library that they really link and every program that the bake runs.
#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/playtest.hpp"

namespace vusk {
namespace {

namespace fs = std::filesystem;

/// A shared library, by the start of its file name, and the name under which it is credited.
struct Credit {
  std::string_view file;
  std::string_view name;
};

constexpr std::array credited_libraries{
    Credit{"libSDL2-2.0.", "SDL2"},
    Credit{"libSDL2_image-", "SDL2_image"},
    Credit{"libSDL2_ttf-", "SDL2_ttf"},
    Credit{"libSDL2_mixer-", "SDL2_mixer"},
    Credit{"libfreetype.", "FreeType"},
    Credit{"libharfbuzz.", "HarfBuzz"},
    Credit{"libvorbis.", "libvorbis"},
    Credit{"libvorbisfile.", "libvorbis"},
    Credit{"libogg.", "libogg"},
    Credit{"libpng16.", "libpng"},
    Credit{"libz.", "zlib"},
    Credit{"libpugixml.", "pugixml"},
    Credit{"libfmt.", "fmt"},
    Credit{"librsvg-", "librsvg"},
    Credit{"libpango-", "Pango"},
    Credit{"libpangocairo-", "Pango"},
    Credit{"libpangoft2-", "Pango"},
    Credit{"libcairo.", "cairo"},
    Credit{"libcairo-gobject.", "cairo"},
    Credit{"libglib-", "GLib"},
    Credit{"libgobject-", "GLib"},
    Credit{"libgmodule-", "GLib"},
    Credit{"libgio-", "GLib"},
    Credit{"libfluidsynth.", "FluidSynth"},
};

/// What the credited libraries bring along: the operating system's own libraries, readers of
/// formats that are never loaded, and what the credited ones need in turn. The README says so in
/// words.
constexpr std::array uncredited_libraries{
    // The C and C++ runtimes, the system's own, and what the credited libraries need in turn.
    "linux-vdso.", "ld-linux-", "libc.", "libm.", "libpthread.", "libstdc++.", "libgcc_s.",
    "libgomp.", "libcap.", "libgcrypt.", "libgpg-error.", "libsystemd.", "libbsd.", "libmd.",
    "libdb-", "libexpat.", "libffi.", "libpcre2-", "libreadline.", "libtinfo.", "libblkid.",
    "libmount.", "libselinux.", "libicudata.", "libicuuc.", "libxml2.", "libfontconfig.",
    "libfribidi.", "libthai.", "libdatrie.", "libpixman-", "libgdk_pixbuf-", "libgraphite2.",
    "libbrotlicommon.", "libbrotlidec.",
    // The sanitizers' runtimes, in a build with them.
    "libasan.", "libubsan.",
    // Compressors.
    "liblz4.", "liblzma.", "libzstd.", "libdeflate.",
    // Displays.
    "libX11.", "libX11-xcb.", "libXau.", "libXdmcp.", "libxcb.", "libxcb-render.", "libxcb-shm.",
    "libXcursor.", "libXext.", "libXfixes.", "libXi.", "libXrandr.", "libXrender.", "libXss.",
    "libxkbcommon.", "libwayland-client.", "libwayland-cursor.", "libwayland-egl.",
    "libwayland-server.", "libdecor-", "libdrm.", "libgbm.",
    // Sound servers.
    "libasound.", "libpulse.", "libpulse-simple.", "libpulsecommon-", "libjack.", "libdbus-",
    "libasyncns.", "libsamplerate.",
    // Formats that the game never loads.
    "libjpeg.", "libtiff.", "libjbig.", "libLerc.", "libwebp.", "libFLAC.", "libmpg123.",
    "libmp3lame.", "libopus.", "libopusfile.", "libmodplug.", "libsndfile.", "libvorbisenc.",
    "libinstpatch-"};

/// The programs that the bake runs, and the names under which they are credited.
constexpr std::array credited_programs{Credit{"abc2midi", "abcMIDI"},
                                       Credit{"oggenc", "Vorbis Tools"},
                                       Credit{"espeak-ng", "eSpeak NG"}};

/// The file names of the shared libraries that the program loads, as the dynamic linker finds
/// them.
std::set<std::string> linked_libraries(const fs::path& program) {
  const std::string text = run_command(fmt::format("ldd '{}'", program.string())).output;
  std::set<std::string> names;
  std::istringstream lines(text);
  for (std::string first; lines >> first; lines.ignore(text.size(), '\n')) {
    names.insert(fs::path(first).filename().string());
  }
  return names;
}

/// What follows each `opening` in a text, up to the next `closing`.
std::vector<std::string> each_between(std::string_view text, std::string_view opening,
                                      std::string_view closing) {
  std::vector<std::string> found;
  for (std::size_t at = text.find(opening); at != std::string_view::npos;
       at = text.find(opening, at)) {
    at += opening.size();
    const std::size_t end = text.find(closing, at);
    if (end == std::string_view::npos) break;
    found.emplace_back(text.substr(at, end - at));
  }
  return found;
}

/// Every name on the credits' pages, which stand at the start of their lines with their licences
/// at the end: a line of several names gives each of them.
std::set<std::string> names_on_credits() {
  const std::string art = read_text(fs::path(VUSK_SOURCE_DIR) / "assets/art/menus/credits.svg");
  std::set<std::string> names;
  for (const std::string& element : each_between(art, "<text", "</text>")) {
    const std::size_t tag_end = element.find('>');
    if (tag_end == std::string::npos ||
        element.substr(0, tag_end).find(R"(text-anchor="start")") == std::string::npos) {
      continue;
    }
    const std::string line = element.substr(tag_end + 1);
    if (line.empty() || line.find('<') != std::string::npos) continue;
    std::size_t start = 0;
    for (std::size_t comma = line.find(", ");; comma = line.find(", ", start)) {
      names.insert(line.substr(start, comma - start));
      if (comma == std::string::npos) break;
      start = comma + 2;
    }
  }
  return names;
}

std::string licence_table() {
  const std::string readme = read_text(fs::path(VUSK_SOURCE_DIR) / "README.md");
  return readme.substr(readme.find("## Third-party licences"));
}

/// Whether the text holds the name as a word of its own, not as part of a longer one.
bool holds_word(std::string_view text, std::string_view name) {
  const auto is_letter = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
  for (std::size_t at = text.find(name); at != std::string_view::npos;
       at = text.find(name, at + 1)) {
    const std::size_t end = at + name.size();
    if ((at == 0 || !is_letter(text[at - 1])) && (end == text.size() || !is_letter(text[end])))
      return true;
  }
  return false;
}

/// What is wrong with the credit of a name: missing from the screen or from the README.
std::vector<std::string> faults_of_credit(std::string_view name, std::string_view what) {
  static const std::set<std::string> on_screen = names_on_credits();
  static const std::string in_readme = licence_table();
  std::vector<std::string> faults;
  if (!on_screen.contains(std::string(name)))
    faults.push_back(fmt::format("{} ({}) is not on the credits", name, what));
  if (!holds_word(in_readme, name))
    faults.push_back(fmt::format("{} ({}) is not in the README's licence table", name, what));
  return faults;
}

TEST(Credits, NameEveryLibraryThatTheGameAndTheBakeLink) {
  std::vector<std::string> faults;
  for (const fs::path program : {VUSK_PROGRAM, VUSK_BAKE}) {
    const std::set<std::string> libraries = linked_libraries(program);
    ASSERT_TRUE(libraries.contains(program == fs::path(VUSK_PROGRAM) ? "libSDL2-2.0.so.0"
                                                                     : "librsvg-2.so.2"))
        << "ldd did not list " << program;
    for (const std::string& library : libraries) {
      const auto starts = [&](std::string_view start) { return library.starts_with(start); };
      if (const auto* credit = std::ranges::find_if(
              credited_libraries, [&](const Credit& c) { return starts(c.file); });
          credit != credited_libraries.end()) {
        std::ranges::move(faults_of_credit(credit->name, library), std::back_inserter(faults));
      } else if (std::ranges::none_of(uncredited_libraries, starts)) {
        faults.push_back(
            fmt::format("{} links {}, which is neither credited nor listed "
                        "among those left uncredited",
                        program.filename().string(), library));
      }
    }
  }
  EXPECT_THAT(faults, testing::IsEmpty());
}

TEST(Credits, NameEveryProgramThatTheBakeRunsAndItsSoundFont) {
  std::vector<std::string> faults;
  for (const auto& entry :
       fs::recursive_directory_iterator(fs::path(VUSK_SOURCE_DIR) / "tools/bake")) {
    if (entry.path().extension() != ".cpp") continue;
    for (const std::string& program :
         each_between(read_text(entry.path()), R"(run_tool({")", "\"")) {
      const auto* credit = std::ranges::find(credited_programs, program, &Credit::file);
      if (credit == credited_programs.end()) {
        faults.push_back(fmt::format("the bake runs {}, which is not credited", program));
      } else {
        std::ranges::move(faults_of_credit(credit->name, program), std::back_inserter(faults));
      }
    }
  }
  // The font's file name is its name, with underscores for spaces.
  std::string font = fs::path(VUSK_SOUND_FONT).stem().string();
  std::ranges::replace(font, '_', ' ');
  std::ranges::move(faults_of_credit(font, "the sound font"), std::back_inserter(faults));
  EXPECT_THAT(faults, testing::IsEmpty());
}

}  // namespace
}  // namespace vusk
