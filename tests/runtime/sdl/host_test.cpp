// The real loop, on SDL's video driver that shows nothing.
#include "runtime/sdl/host.hpp"

#include <thread>

#include "names/art/logo.hpp"
#include "names/music/sound_paused.hpp"
#include "tests/support/arena.hpp"

namespace vusk {
namespace {

// Runs the host with an Arena game. The host is declared last, so it is destroyed before the
// window and the world that it was given.
struct Hosted : testing::Test {
  Hosted() {
    // SDL reads these variables when it starts up, so they are set before the window is made.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "no-such-device", 1);
    window.emplace(catalog(), WindowOptions{.icon = sprite_window_icon});
    host.emplace(*window, game.world(), [](DrawList&) {});
  }

  static void push(SDL_Event event) { SDL_PushEvent(&event); }
  static void push_window_event(SDL_WindowEventID what) {
    push({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}});
  }
  void run_frames(int count) {
    for (int i = 0; i < count; ++i) ASSERT_TRUE(host->run_frame());
  }

  Arena game;
  std::optional<Window> window;
  std::optional<Host> host;
};

TEST_F(Hosted, TwoFingersRunAndJumpUntilTheFocusIsLost) {
  push({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.25F, .y = 0.9F}});
  push({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 8, .x = 0.85F, .y = 0.9F}});
  run_frames(2);
  EXPECT_GT(game.hero().x, arena::start.x);
  // y grows downwards, so a jump makes it smaller.
  EXPECT_LT(game.hero().y, arena::start.y);
  // Neither finger is lifted, so the lost focus alone has to let the key go.
  push_window_event(SDL_WINDOWEVENT_FOCUS_LOST);
  run_frames(2);
  EXPECT_FALSE(game.world().input.held(Key::right));
}

TEST_F(Hosted, StandsStillWhileMinimisedAndEndsWhenClosed) {
  const std::uint64_t before = game.world().steps_run();
  push_window_event(SDL_WINDOWEVENT_MINIMIZED);
  // Each of these frames must still return true: being minimised stops the steps, not the loop.
  run_frames(5);
  EXPECT_EQ(game.world().steps_run(), before);
  push_window_event(SDL_WINDOWEVENT_RESTORED);
  run_frames(2);
  EXPECT_GT(game.world().steps_run(), before);
  push({.type = SDL_QUIT});
  EXPECT_FALSE(host->run_frame());
}

TEST(StepClock, KeepsSixtyStepsAtAnyRefreshRateAndDropsAStall) {
  using namespace std::chrono_literals;
  for (const int hertz : {30, 50, 60, 144}) {
    StepClock clock;
    const auto began = StepClock::Clock::time_point{} + 1h;
    int steps = 0;
    for (int frame = 0; frame < 10 * hertz; ++frame) {
      // Multiplying before dividing keeps the rounding of one frame from adding up over the ten
      // seconds.
      steps += clock.steps_due(began + frame * 1'000'000'000ns / hertz);
    }
    EXPECT_NEAR(steps, 600, 1) << hertz;
    // The last frame came just before 10 s, so more than a second has passed. That would be 60
    // steps, but a stall yields one.
    EXPECT_EQ(clock.steps_due(began + 11s), 1);
  }
}

/// Runs the real mixer into a file instead of a sound card.
class Recording {
 public:
  explicit Recording(const std::string& script) : game(script) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file_.path.c_str(), 1);
    // The file driver waits these 2 ms between buffers instead of the time a buffer would take to
    // play.
    setenv("SDL_DISKAUDIODELAY", "2", 1);
    mixer_.emplace(catalog());
    mixer_->follow(game.world().audio.commands());
  }

  void tap(Key key) {
    game.run(fmt::format("press {0}\nrelease {0}", code_of(key)));
    for (int i = 0; i < 30; ++i) mixer_->follow(game.step().world().audio.commands());
  }

  /// The loudest sample of one second, after letting some seconds pass.
  int peak_after(std::size_t seconds) {
    constexpr std::size_t bytes_per_second = sizeof(std::int16_t) * 2 * 44100;
    // Starts at the first whole second after all that is written by now. With 200000 bytes in the
    // file, 176400 to a second and no seconds to pass, that is 2 * 176400 = 352800, so older sound
    // is left out.
    const std::size_t from = (size() / bytes_per_second + 1 + seconds) * bytes_per_second;
    while (size() < from + bytes_per_second)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const std::string bytes = read_text(file_.path).substr(from, bytes_per_second);
    int peak = 0;
    for (std::size_t i = 0; i < bytes.size(); i += sizeof(std::int16_t)) {
      std::int16_t sample = 0;
      std::memcpy(&sample, &bytes[i], sizeof sample);
      peak = std::max(peak, std::abs(sample));
    }
    return peak;
  }

  Playtest game;

 private:
  std::size_t size() const { return std::filesystem::file_size(file_.path); }

  ScratchFile file_{"mix.raw"};
  // Declared after the file, so the mixer is destroyed first.
  std::optional<Mixer> mixer_;
};

TEST(Mixer, ALevelIsHeardUnlessItIsPausedOrSilenced) {
  constexpr int audible = 1000;
  {
    Recording level("goto level_11");
    EXPECT_GT(level.peak_after(0), audible);
    level.tap(Key::back);
    // The wait outlasts the pause sound itself, after which not one sample may differ from 0.
    EXPECT_EQ(level.peak_after(whole_part(catalog()[sound_paused].seconds) + 2), 0);
    level.tap(Key::back);
    EXPECT_GT(level.peak_after(0), audible);
  }
  // The first mixer went with its block, so only one is open at a time.
  Recording silenced("set music 0\nset sound 0\ngoto level_11");
  for (const Key key : {Key::right, Key::up}) silenced.tap(key);
  EXPECT_EQ(silenced.peak_after(0), 0);
}

}  // namespace
}  // namespace vusk
