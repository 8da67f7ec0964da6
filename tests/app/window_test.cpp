// The real program, in a real window under Xvfb.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <nlohmann/json.hpp>
#include <thread>

#include "names/art/logo.hpp"
#include "names/music/sound_home.hpp"
#include "names/sounds/sound_click.hpp"
#include "runtime/draw_stage.hpp"
#include "runtime/sdl/renderer.hpp"
#include "tests/support/playtest.hpp"

namespace vusk {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr int screen_width = 1280;
constexpr int screen_height = 720;

/// A shell command that runs beside the test, and ends with it at the latest.
class Process {
 public:
  // The parent keeps the child's id and returns; the child, which gets 0, goes on to become the
  // command. `exec` puts the program in the shell's place, so that signals and the exit status are
  // the program's own, and `env` lets a command begin with assignments such as DISPLAY.
  explicit Process(const std::string& command) : id_(fork()) {
    if (id_ != 0) return;
    execl("/bin/sh", "sh", "-c", ("exec env " + command).c_str(), nullptr);
    // Reached only if the shell could not be started. `_exit` leaves without running the test
    // program's own clean-up a second time in the child.
    _exit(127);
  }
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process() {
    // The id is -1 after a failed fork or once `exit_status` has run, and `kill` with -1 would
    // signal every process that it may.
    if (id_ > 0 && kill(id_, SIGTERM) == 0) waitpid(id_, nullptr, 0);
  }

  int exit_status() {
    int status = 0;
    // Forgets the id, which the system may give to another process once this one has been waited
    // for.
    waitpid(std::exchange(id_, -1), &status, 0);
    // A death by signal gives -1, which matches no exit status that a program can return.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t id_;
};

// Tries for about a minute, plus the time that the condition itself takes.
bool eventually(const std::function<bool()>& condition) {
  for (int tries = 0; tries < 600; ++tries) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

struct Desktop : testing::Test {
  void SetUp() override {
    const fs::path number = folder / "display";
    // Xvfb picks a free display number and writes it to descriptor 3, here a file, so that tests
    // can run side by side. `-fbdir` keeps the screen in a file that `comes_to_show` reads, and
    // `-noreset` keeps the server as it is when its last client leaves.
    server.emplace(
        fmt::format("Xvfb -displayfd 3 -noreset -screen 0 {}x{}x24 -fbdir '{}' 3>'{}' 2>/dev/null",
                    screen_width, screen_height, folder.string(), number.string()));
    // The newline comes after the number, so a number without one may be half written.
    ASSERT_TRUE(
        eventually([&] { return fs::exists(number) && read_text(number).ends_with('\n'); }));
    display = fmt::format("DISPLAY=:{}", std::stoi(read_text(number)));
  }

  /// From another folder, with no sound device. The desktop's own libraries leak a little.
  std::string game_command(const fs::path& program, const std::string& screen) const {
    // `env -i` starts from an empty environment. `screen` comes after the defaults, so an
    // assignment in it wins over theirs, as the tests of XDG_DATA_HOME use. The shell empties the
    // errors file at each start, so it holds the output of the latest run.
    return fmt::format(
        "-i -C / LANG=en_GB.UTF-8 ASAN_OPTIONS=detect_leaks=0 SDL_RENDER_DRIVER=software "
        "SDL_FRAMEBUFFER_ACCELERATION=0 SDL_AUDIODRIVER=none XDG_DATA_HOME='{}' {} '{}' 2>'{}'",
        folder.string(), screen, program.string(), errors.path.string());
  }

  void xdotool(const std::string& actions) const {
    // Waits for xdotool to end, so that its actions have been sent before the test goes on.
    EXPECT_EQ(Process(display + " xdotool " + actions).exit_status(), 0) << actions;
  }

  /// Whether the screen shows, but for a few pixels, what this script draws.
  bool comes_to_show(const std::string& script) const {
    Playtest game(script);
    DrawList frame;
    draw_stage(game.world(), frame);
    std::vector<Pixel> expected(std::size_t{screen_width} * screen_height);
    // The game is drawn 1920 wide, so the scale is two thirds.
    Renderer(catalog(), screen_width / 1920.0)
        .paint(frame, {expected.data(), screen_width, screen_height, screen_width});
    return eventually([&] {
      const std::string dump = read_text(folder / "Xvfb_screen0");
      // The dump opens with a header and a colour table, so the pixels are counted back from its
      // end.
      const char* pixels = dump.data() + dump.size() - expected.size() * sizeof(Pixel);
      int different = 0;
      for (std::size_t i = 0; i < expected.size(); ++i) {
        // Three bytes hold the colour; the fourth has no meaning on a screen 24 bits deep.
        different += std::memcmp(&expected[i], pixels + i * sizeof(Pixel), 3) != 0 ? 1 : 0;
      }
      return different < 500;  // The mouse pointer.
    });
  }

  // Declared before the server and so destroyed after it: Xvfb has ended by the time this goes.
  ScratchFile errors{"errors"};
  fs::path folder = errors.path.parent_path();
  std::optional<Process> server;
  std::string display;
};

TEST_F(Desktop, IsPlayedWithRealKeysAndClicks) {
  const fs::path save = folder / "vusk/game_variables.ini";
  // A damaged list of reminders is replaced, however deep it goes.
  fs::create_directories(save.parent_path());
  std::ofstream(folder / "vusk/notifications.json") << std::string(100000, '[');
  Process game(game_command(VUSK_PROGRAM, display));
  ASSERT_TRUE(eventually([&] { return fs::exists(save); })) << "the splash never led to the title";
  // In the game's own 1920 by 1080 this click is at 1785, 960.
  xdotool("search --name Vusk windowfocus --sync mousemove 1190 640 click 1");
  ASSERT_TRUE(comes_to_show("goto room_stngs"));

  xdotool("key d key m");
  EXPECT_TRUE(comes_to_show("set language 1\nset music 0\ngoto room_stngs"));
  // Read without waiting: the values must be in the file by the time the screen shows them.
  EXPECT_THAT(read_text(save), testing::AllOf(HasSubstr("language=1"), HasSubstr("music=0")));
  EXPECT_THAT(read_text(folder / "vusk/notifications.json"), HasSubstr("The Vusk need you!"));

  xdotool("key Escape");
  // The saved value shows that Escape has taken effect, so that the next key is not sent too
  // early.
  ASSERT_TRUE(eventually(
      [&] { return read_text(save).find("player6_home_sound=0") != std::string::npos; }));
  xdotool("key e");
  EXPECT_EQ(game.exit_status(), 0);
  EXPECT_EQ(read_text(errors.path), "");
}

TEST_F(Desktop, SavesInTheHomeIfTheDataFolderIsEmptyRelativeOrTheRoot) {
  const fs::path home = folder / "home";
  fs::create_directories(home);
  // The game starts in the root folder, so the relative path would lead to /vusk-relative, and the
  // others to /vusk. The last is the root in another spelling.
  for (const std::string data : {"", "vusk-relative", "/", "//."}) {
    const fs::path save = home / ".local/share/vusk/game_variables.ini";
    const Process game(game_command(VUSK_PROGRAM, fmt::format("{} XDG_DATA_HOME='{}' HOME='{}'",
                                                              display, data, home.string())));
    EXPECT_TRUE(eventually([&] { return fs::exists(save); })) << data;
    EXPECT_FALSE(fs::exists("/vusk") || fs::exists("/vusk-relative")) << data;
    // The next case must write the file anew, not find this one.
    fs::remove(save);
  }
}

TEST_F(Desktop, WithAHomeThatIsAFileItSaysSoAndPlaysOnWithoutSaving) {
  const fs::path home = folder / "home";
  std::ofstream(home) << "not a folder";
  const Process game(game_command(
      VUSK_PROGRAM, fmt::format("{} XDG_DATA_HOME= HOME='{}'", display, home.string())));
  ASSERT_TRUE(eventually(
      [&] { return fs::exists(errors.path) && read_text(errors.path).ends_with('\n'); }));
  EXPECT_EQ(read_text(errors.path), "vusk: no home folder to save in: progress is not kept\n");
  // Waits until the window exists, which shows that the game went on after its message.
  xdotool("search --sync --name Vusk");
  EXPECT_EQ(read_text(home), "not a folder");
}

TEST_F(Desktop, SaysInOneLineThatNoBrowserOpenedALink) {
  const fs::path opener = folder / "bin/xdg-open";
  fs::create_directories(opener.parent_path());
  // Stands in for the desktop's opener, first on the PATH, and fails with a message of its own.
  // The pattern below must match the whole output, so that message may not appear in it.
  std::ofstream(opener) << "#!/bin/sh\necho 'no method available for opening' >&2\nexit 3\n";
  fs::permissions(opener, fs::perms::owner_all);
  const Process game(game_command(VUSK_PROGRAM, fmt::format("{} PATH='{}:/usr/bin:/bin'", display,
                                                            opener.parent_path().string())));
  ASSERT_TRUE(eventually([&] { return fs::exists(folder / "vusk/game_variables.ini"); }));
  xdotool("search --name Vusk windowfocus --sync mousemove 1190 640 click 1");
  ASSERT_TRUE(comes_to_show("goto room_stngs"));
  xdotool("key g");
  ASSERT_TRUE(eventually([&] { return read_text(errors.path).ends_with('\n'); }));
  EXPECT_THAT(read_text(errors.path),
              testing::MatchesRegex("vusk: no browser could open [^\n]*\n"));
}

TEST_F(Desktop, NamesWhatIsMissingOrBrokenInOneLine) {
  const auto expect_failure = [&](const fs::path& program, const std::string& screen,
                                  const char* cause) {
    EXPECT_EQ(Process(game_command(program, screen)).exit_status(), 1) << cause;
    // The pattern covers the whole output: one line, which names the cause.
    EXPECT_THAT(read_text(errors.path),
                testing::MatchesRegex(fmt::format("vusk: [^\n]*{}[^\n]*\n", cause)));
  };
  // With no DISPLAY given, the emptied environment has none.
  expect_failure(VUSK_PROGRAM, "", "no display");

  // An installation of links to the real assets, where Debian puts a game's data, of which each
  // in turn is cut short and then goes missing.
  const fs::path program = folder / "bin/vusk";
  fs::create_directories(folder / "bin");
  fs::copy_file(VUSK_PROGRAM, program);
  const fs::path data = catalog().font_file().parent_path();
  for (const auto& entry : fs::recursive_directory_iterator(data)) {
    const fs::path link = folder / "share/games/vusk" / entry.path().lexically_relative(data);
    fs::create_directories(link.parent_path());
    if (entry.is_regular_file()) fs::create_symlink(entry, link);
  }
  for (const char* asset :
       {"sounds/sound_home.ogg", "sounds/sound_click.wav", "pictures/sprite_window_icon.0.png",
        "pictures/sprite_logo_generic.0.png", "rooms/generic.tmx", "sprites.json"}) {
    const fs::path file = folder / "share/games/vusk" / asset;
    // The link goes first, since cutting the file through it would cut the real asset.
    ASSERT_TRUE(fs::remove(file));
    fs::copy_file(data / asset, file);
    fs::resize_file(file, fs::file_size(file) / 2);
    // Takes the place of the driver `none` with one that gives SDL a sound device without any
    // sound.
    expect_failure(program, display + " SDL_AUDIODRIVER=dummy", asset);
    fs::remove(file);
    expect_failure(program, display, asset);
    // Put back, so that the next case has one broken asset and no more.
    fs::create_symlink(data / asset, file);
  }
  fs::remove(folder / "share/games/vusk/paths.json");
  // Valid JSON, so it is the content that must be refused.
  std::ofstream(folder / "share/games/vusk/paths.json") << R"({"only": [[0, 0], [1, 1]]})";
  expect_failure(program, display, "paths.json");
  fs::remove(folder / "share/games/vusk/paths.json");
  fs::create_symlink(data / "paths.json", folder / "share/games/vusk/paths.json");

  // A bake that is newer or older than the code, as an interrupted build can leave it: the older
  // is named as the one to build.
  nlohmann::json sprites = nlohmann::json::parse(read_text(data / "sprites.json"));
  // The file stays well formed, but its first two entries no longer stand in the order that the
  // program expects.
  std::swap(sprites[0], sprites[1]);
  const fs::path mismatched = folder / "share/games/vusk/sprites.json";
  // Without this, the stream would write through the link into the real asset.
  fs::remove(mismatched);
  std::ofstream(mismatched) << sprites;
  fs::last_write_time(mismatched, fs::last_write_time(program) + std::chrono::hours(1));
  expect_failure(program, display,
                 "sprites.json: has [a-z0-9_]* where the game expects [a-z0-9_]*: the program is "
                 "older than its assets: build it again");
  // The content is the same as before; an earlier file time alone must turn the advice around.
  fs::last_write_time(mismatched, fs::last_write_time(program) - std::chrono::hours(1));
  expect_failure(program, display, "the assets are older than the program: bake them again");
}

}  // namespace
}  // namespace vusk
