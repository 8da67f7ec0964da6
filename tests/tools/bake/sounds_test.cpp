/*
 * Bakes short scores and effects written in the tests and checks the refusals, the finished audio
 * and what a second bake leaves alone. The fixture gives each test its own source folder with the
 * output inside it. Most tests write sources, bake and then decode or compare the files; the
 * mastering test hands a take made in memory straight to `master`.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "tests/support/scratch_file.hpp"
#include "tools/bake/common/files.hpp"
#include "tools/bake/sound/bake_sounds.hpp"
#include "tools/bake/sound/mastering.hpp"
#include "tools/bake/sound/run_tool.hpp"

namespace vusk::bake {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The smallest source the tests use as a valid effect.
constexpr const char* beep = R"({"layers": [{"wave": "sine", "seconds": 0.2}]})";

/// A loop of two-second bars.
std::string score(const std::string& voices) {
  return "X:1\nT:Test\nG:loop\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nV:1\n%%MIDI program 73\n" + voices +
         "\n";
}

auto refuses(const std::string& where, const std::string& why) {
  return ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(where), HasSubstr(why)));
}

struct SoundBake : testing::Test {
  // The space in the name makes the bake and the tools it runs cope with such paths.
  ScratchFile scratch{"vusk sounds"};
  fs::path folder = scratch.path;
  fs::path output = folder / "output";

  void bake() const { bake_sounds(folder, output); }
};

// Every source here has one fault, and the message must name the file as well as the cause. In the
// score with the short first bar, the second is complete: the chord counts once for 2 and the
// triplet fills the other 2.
TEST_F(SoundBake, RefusesAFaultySourceByName) {
  struct Fault {
    std::string file, source, message;
  };
  const std::vector<Fault> faults = {
      {"music/sound_a.abc", score("CDEF|\nGAB|cBAG|C4|"),
       ": line 11: bar 2 of voice 1 holds 3 of L:1/4, where M:4/4 holds 4"},
      // abc2midi takes a short first bar for an upbeat.
      {"music/sound_a.abc", score("CDE|[CE]2 (3cde|G4|"),
       ": line 10: bar 1 of voice 1 holds 3 of L:1/4, where M:4/4 holds 4"},
      {"music/sound_a.abc", score("CDEF|G4|\nV:2\n%%MIDI program 999 % piano\nC4|"),
       ": line 12: %%MIDI program 999: an instrument is one of General MIDI's, 0 to 127"},
      {"music/sound_a.abc", score("CDEF|G4|\nV:2\nC4|"), ": line 13: Track 2 is 4"},
      {"music/sound_a.abc", score("CD?F|G4|"), ": line 10: Unrecognized character: ?"},
      {"sounds/sound_a.jsonc", R"({"layers": [{"wave": "sine", "secs": 1}]})", "\"secs\""},
      {"sounds/sound_a.jsonc", R"({"layers": []})", "is silent"},
      {"sounds/sound_a.jsonc", R"({"layers": [{"at": 0.1, "wave": "sine", "seconds": 0.2}]})",
       "100 ms of silence"},
      {"sounds/sound_a.jsonc", R"({"softer": -20, "layers": [{"wave": "sine", "seconds": 1}]})",
       "would clip"},
  };
  for (const Fault& fault : faults) {
    write_if_changed(folder / fault.file, fault.source);
    EXPECT_THAT([&] { bake(); }, refuses(fault.file, fault.message));
    // Without this, the next bake would meet the earlier fault again.
    fs::remove(folder / fault.file);
  }
}

TEST_F(SoundBake, NamesAMissingSoundFontOrTool) {
  write_if_changed(folder / "music/sound_a.abc", score("C4|"));
  EXPECT_THAT([&] { bake_sounds(folder, output, "none.sf3"); }, refuses("none.sf3", "is missing"));
  EXPECT_THAT([&] { run_tool({"no-such-tool"}, folder); }, refuses("no-such-tool", "install"));
}

TEST_F(SoundBake, ALoopKeepsItsExactLengthAndLeavesRoomForThreeEffects) {
  write_if_changed(folder / "music/sound_tune.abc", score("CDEF|G3z|"));
  write_if_changed(folder / "sounds/sound_beep.jsonc", beep);
  bake();
  const auto index = nlohmann::json::parse(read_file(output / "sounds.json"));
  EXPECT_EQ(index["sound_tune"]["track"], true);
  EXPECT_EQ(index["sound_beep"]["track"], false);

  // Runs in the output folder, because the index gives the file's path relative to it.
  run_tool({"oggdec", "-o", "tune.wav", index["sound_tune"]["file"]}, output);
  const Audio tune = decode_wav(read_file(output / "tune.wav"));
  const Audio effect = decode_wav(read_file(output / "sounds/sound_beep.wav"));
  // Two bars of 2 seconds must come to exactly 4 seconds of frames, even after the track has been
  // encoded and decoded.
  EXPECT_EQ(tune.frames(), frames_in(4));
  EXPECT_FALSE(jumps_at_seam(tune));
  EXPECT_NEAR(overall_lufs(tune), track_lufs, 1);
  // Full scale is 1, so the track and three effects at their peaks together still do not clip: 0.4
  // and three times 0.15 would give 0.85.
  EXPECT_LT(tune.peak() + 3 * effect.peak(), 1);
}

TEST_F(SoundBake, BakesOnlyWhatChangedAndDropsWhatIsGone) {
  for (const char* name : {"sound_kept.jsonc", "sound_changed.jsonc", "sound_gone.jsonc"}) {
    write_if_changed(folder / "sounds" / name, beep);
  }
  bake();
  // This text is not audio, so finding it again proves that the second bake did not write the
  // file.
  write_if_changed(output / "sounds/sound_kept.wav", "untouched");
  write_if_changed(folder / "sounds/sound_changed.jsonc",
                   R"({"layers": [{"wave": "sine", "seconds": 0.5}]})");
  fs::remove(folder / "sounds/sound_gone.jsonc");
  bake();
  EXPECT_EQ(read_file(output / "sounds/sound_kept.wav"), "untouched");
  EXPECT_NEAR(decode_wav(read_file(output / "sounds/sound_changed.wav")).seconds(), 0.5, 0.01);
  EXPECT_FALSE(fs::exists(output / "sounds/sound_gone.wav"));
}

// The wave starts at 0 and its last sample is sin(199.95), about -0.9. Neighbouring samples differ
// by at most 0.05, so the way back to the start is a jump many times larger than any within the
// loop.
TEST(Mastering, RefusesALoopCutInMidWave) {
  Take take{.loop_frames = 4'000};
  for (int frame = 0; frame < 4'000; ++frame) {
    take.audio.samples.push_back(std::sin(0.05F * static_cast<float>(frame)));
  }
  EXPECT_THAT([&] { master(take); }, refuses("jumps", "seam"));
}

}  // namespace
}  // namespace vusk::bake
