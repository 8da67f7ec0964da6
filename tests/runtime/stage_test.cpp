// The order of a step, shown with objects that only take notes.
#include "runtime/stage.hpp"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "runtime/asset_error.hpp"
#include "tests/support/playtest.hpp"

namespace vusk {
namespace {

using testing::ElementsAre;

// Adds a notebook to the real Stage, so the order under test is the Stage's own.
struct Theatre : Stage {
  using Stage::Stage;
  std::vector<std::string> notes;
};

// Each handler notes its event with the x and frame of that moment, so the notes show when the
// move and the animation happen as well as the order.
struct Witness : Instance {
  using Context = Theatre;
  static constexpr bool findable = true;

  void create(Theatre& theatre) {
    sprite = sprite_player1_jumps;
    note(theatre, "create");
  }
  void begin_step(Theatre& theatre) const { note(theatre, "begin"); }
  void ring(Theatre& theatre) const { note(theatre, "alarm"); }
  void key_press(Theatre& theatre, Key /*key*/) const { note(theatre, "press"); }
  void key_release(Theatre& theatre, Key /*key*/) const { note(theatre, "release"); }
  void step(Theatre& theatre) const { note(theatre, "step"); }
  void end_step(Theatre& theatre) const { note(theatre, "end"); }
  void outside_room(Theatre& theatre) const { note(theatre, "outside"); }

  void note(Theatre& theatre, const char* event) const {
    theatre.notes.push_back(fmt::format("{} x{} f{}", event, x, frame));
  }
};

constexpr Plain<Witness> witness;

/// Steps before all others, and brings in a witness outside the room.
struct Usher : Instance {
  using Context = Theatre;
  static constexpr int rank = -1;

  void step(Theatre& theatre) {
    // Created in the middle of a step, the witness gets no step, move or end event until the next
    // one, but it is already told that it is outside.
    theatre.create(witness, {-500, 500}).motion.speed = 1;
    remove();
  }
};

constexpr Plain<Usher> usher;
constexpr std::array objects{object_type<witness>("witness")};
// Maps can place a witness by its name here; the usher is not listed, so the test creates it in
// code.
const Rulebook rules{.objects = objects, .wall = "wall"};

std::string map_with(const std::string& content, const std::string& theme = "") {
  // The room is 100 by 50 tiles of 32 px, which makes 3200 by 1600.
  return fmt::format(R"(<map width="100" height="50" tilewidth="32" tileheight="32">
      <properties><property name="theme" value="{}"/></properties><objectgroup>{}</objectgroup></map>)",
                     theme, content);
}

Theatre theatre_with(const std::string& map) {
  Theatre theatre(catalog(), rules, {}, {});
  // The scratch file object lives only until this statement ends, so the map must be read in full
  // by then.
  theatre.enter_map(ScratchFile("stage.tmx", map).path);
  return theatre;
}

TEST(Step, RaisesItsEventsInOrder) {
  Theatre theatre = theatre_with(map_with(R"(<object type="witness" x="100" y="500"/>)"));
  // This reference is used again after another witness has been created, so instances must keep
  // their address.
  Witness& placed = *theatre.find<Witness>();
  placed.alarm = 1;
  placed.motion.speed = 10;
  theatre.input.press(Key::up);
  theatre.input.release(Key::up);
  theatre.create(usher, {});
  theatre.step();
  // The move falls between step and end: at speed 10, step still sees x 100 and end sees 110. A
  // key pressed and released before the same step raises both events.
  EXPECT_THAT(theatre.notes, ElementsAre("create x100 f0", "begin x100 f0", "alarm x100 f0",
                                         "press x100 f0", "release x100 f0", "create x-500 f0",
                                         "step x100 f0", "end x110 f0", "outside x-500 f0"));

  theatre.notes.clear();
  // A deactivated witness raises nothing, so the notes that follow belong to the usher's witness
  // alone. It is on frame 1 now and moves from -500 to -499.
  placed.deactivate();
  theatre.step();
  EXPECT_THAT(theatre.notes,
              ElementsAre("begin x-500 f1", "step x-500 f1", "end x-499 f1", "outside x-499 f1"));
}

TEST(Step, WrapsAFrameThatIsWithinTheToleranceOfTheCount) {
  Theatre theatre = theatre_with(map_with(R"(<object type="witness" x="100" y="500"/>)"));
  Witness& placed = *theatre.find<Witness>();
  // Ten advances at this speed come to the frame count less 1e-6. That is close enough to count as
  // the end, so the frame must wrap to about 0 and not stay just below the count.
  placed.animation_speed = theatre.frame_count(placed) / 10.0 - 1e-7;
  // Eleven steps make ten advances, since the first step still shows frame 0.
  for (int i = 0; i <= 10; ++i) theatre.step();
  EXPECT_NEAR(placed.frame, 0, tolerance);
}

TEST(Walls, AreFoundAcrossCellsAndBeyondTheRoomButNotByTouching) {
  const Theatre theatre = theatre_with(map_with(R"(
      <object type="wall" x="200" y="200" width="2000" height="100"/>
      <object type="wall" x="-900" y="-900" width="100" height="100"/>)"));
  // The wall's top is at 200. Reaching 0.001 into it is a hit, while 0.000001 counts as touching
  // only.
  EXPECT_TRUE(theatre.is_walled({1500, 100, 1510, 200.001}));
  EXPECT_FALSE(theatre.is_walled({1500, 100, 1510, 200.000001}));
  EXPECT_TRUE(theatre.is_walled({-850, -850, -840, -840}));
  EXPECT_FALSE(theatre.is_walled({-500, -500, -400, -400}));
  // Coordinates too large for any whole number type must still get an answer.
  EXPECT_FALSE(theatre.is_walled({1e300, 0, 1e301, 1e300}));
}

TEST(Ground, WallsThatTouchAreCappedAsOneMass) {
  const Theatre theatre = theatre_with(map_with(R"(
      <object type="wall" x="0" y="1200" width="500" height="400"/>
      <object type="wall" x="500" y="1200" width="700" height="400"/>
      <object type="wall" x="800" y="1000" width="400" height="200"/>)",
                                                "jungle"));
  std::vector<std::array<double, 3>> caps;
  std::vector<Point> corners;
  for (const Tiling& piece : theatre.map().ground) {
    if (piece.frame == 1) caps.push_back({piece.area.left, piece.area.right, piece.anchor.y});
    if (piece.frame >= 5) corners.push_back(piece.anchor);
  }
  // The lower cap runs from 0 across the joint at 500 to 800, where the third wall stands on the
  // second. It has no corners, as it ends at the room's edge and against that wall. The upper one
  // has a corner at 800 and at 1200, and its cap stops 16 px short of each.
  EXPECT_THAT(caps, ElementsAre(ElementsAre(816, 1184, 1000), ElementsAre(0, 800, 1200)));
  EXPECT_THAT(corners, ElementsAre(Point{800, 1000}, Point{1200, 1000}));
}

std::string repeated(std::string_view text, int times) {
  std::string all;
  for (int time = 0; time < times; ++time) all += text;
  return all;
}

// Takes the attributes as raw text, so that a test can pass sizes and colours that are wrong.
std::string map_sized(const std::string& size, const std::string& layers = "") {
  return fmt::format("<map {}>{}</map>", size, layers);
}

TEST(Map, IsRefusedInOneLineWithItsFileAndTheCause) {
  const std::string room = R"(width="100" height="50" tilewidth="32" tileheight="32")";
  // Each pair is a map and a piece of the message it must raise. The x of twenty million sevens
  // makes sure that a long value is cut short in the message.
  for (const auto& [map, cause] : std::vector<std::pair<std::string, std::string>>{
           {"<map><objectgroup></map>", "mismatch"},
           {"<room/>", "no <map>"},
           {map_with(R"(<object type="dragon" x="1" y="1"/>)"), "dragon"},
           {map_with(R"(<object type="witness" x="abc" y="1"/>)"), R"(x="abc")"},
           {map_with(R"(<object type="witness" x="1" y="nan"/>)"), R"(y="nan")"},
           {map_with(R"(<object type="wall" x="1" y="1" width="-5" height="5"/>)"), "no area"},
           {map_with(R"(<object type="scenery" name="teapot" x="1" y="1"/>)"), "teapot"},
           {map_with(
                fmt::format(R"(<object type="witness" x="{}" y="1"/>)", repeated("7", 20'000'000))),
            R"(x="777)"},
           {map_sized(R"(width="-100" height="50" tilewidth="-32" tileheight="32")"),
            R"(width="-100" of map is not a number above 0)"},
           {map_sized(R"(width="0" height="50" tilewidth="32" tileheight="32")"),
            R"(width="0" of map is not a number above 0)"},
           {map_sized(R"(width="100" height="50" tilewidth="32" tileheight="262144")"),
            R"(tileheight="262144" of map is not a number below 262144)"},
           {map_sized(room + R"( backgroundcolor="#")"), R"("#" is not a colour)"},
           {map_sized(room + R"( backgroundcolor="#12345")"), R"("#12345" is not a colour)"},
           {map_sized(room, R"(<imagelayer name="jungle_sky" offsety="-1e308"/>)"), "offsety"},
           {map_sized(room, R"(<imagelayer name="jungle_sky" parallaxy="-1e308"/>)"), "parallaxy"},
           {fmt::format(R"(<map width="1" height="1" tilewidth="1" tileheight="1">{}{}</map>)",
                        repeated("<group>", 50000), repeated("</group>", 50000)),
            "nested"}}) {
    try {
      theatre_with(map);
      ADD_FAILURE() << cause;
    } catch (const AssetError& error) {
      const std::string_view message = error.what();
      EXPECT_THAT(message,
                  testing::AllOf(testing::HasSubstr("stage.tmx: "), testing::HasSubstr(cause),
                                 Not(testing::HasSubstr("\n"))));
      EXPECT_LT(message.size(), 200) << cause;
    }
  }
  const ScratchFile folder("x.tmx");
  std::filesystem::create_directory(folder.path);
  const ScratchFile pipe("x.tmx");
  // A plain open of a pipe for reading waits for a writer, and none ever comes, so the map must be
  // refused by its kind of file or the test would hang.
  mkfifo(pipe.path.c_str(), 0600);
  for (const ScratchFile* odd : {&folder, &pipe}) {
    EXPECT_THAT(
        [&] { Theatre(catalog(), rules, {}, {}).enter_map(odd->path); },
        testing::ThrowsMessage<AssetError>(testing::HasSubstr("x.tmx: is not a plain file")));
  }
}

/// How a child process that may take only `budget_bytes` more than the test has taken ends.
int status_on_a_budget(std::size_t budget_bytes, const std::function<int()>& work) {
  // The limit is set in a child because it would otherwise hold for all later tests: an ordinary
  // process cannot raise a hard limit again.
  const pid_t child = fork();
  if (child == 0) {
    std::ifstream statm("/proc/self/statm");
    rlim_t used_pages = 0;
    // The first number in statm is the whole address space in pages, which is what RLIMIT_AS
    // limits.
    statm >> used_pages;
    const rlim_t most = used_pages * sysconf(_SC_PAGESIZE) + budget_bytes;
    const rlimit limit{most, most};
    setrlimit(RLIMIT_AS, &limit);
    try {
      // Ends the child here, so it neither goes on with the tests nor runs the parent's exit
      // handlers.
      _exit(work());
    } catch (const std::bad_alloc&) {
      _exit(2);
    }
  }
  int status = 0;
  waitpid(child, &status, 0);
  // A child that is killed by a signal gives -1, which no expected status matches.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Walls, OfAnySizeCostLittleMemory) {
  // The largest room, with a stair of walls that reach past it for ever.
  std::string walls;
  for (int i = 0; i < 3000; ++i) {
    // Each wall starts 80 px right of the last and 50 px below it, the final one at (240920,
    // 151950), and none ends inside the room. Beyond that point every cell lies under all 3000.
    walls += fmt::format(R"(<object type="wall" x="{}" y="{}" width="1e300" height="1e300"/>)",
                         1000 + 80 * i, 2000 + 50 * i);
  }
  walls += R"(<object type="wall" x="-900" y="-900" width="100" height="100"/>)";
  for (const std::string theme : {"", "jungle"}) {
    // 8191 tiles of 32 px make 262112 px; one more tile would make 262144.
    const ScratchFile map(
        "vast.tmx", fmt::format(R"(<map width="8191" height="8191" tilewidth="32" tileheight="32">
            <properties><property name="theme" value="{}"/></properties>
            <objectgroup>{}</objectgroup></map>)",
                                theme, walls));
    // Far less than one copy of each wall for each cell that it covers, or one ground piece for
    // each.
    constexpr std::size_t budget_bytes = 256 << 20;
    EXPECT_EQ(status_on_a_budget(budget_bytes,
                                 [&] {
                                   Theatre theatre(catalog(), rules, {}, {});
                                   theatre.enter_map(map.path);
                                   // The first box lies under the whole stair and the second under
                                   // its first wall alone. The third only touches that wall's left
                                   // edge at 1000, and the last lies between the small wall and
                                   // the stair.
                                   const bool found =
                                       theatre.is_walled({250'000, 250'000, 250'001, 250'001}) &&
                                       theatre.is_walled({1000.5, 2001, 1001, 2002}) &&
                                       !theatre.is_walled({999, 2001, 1000, 2002}) &&
                                       theatre.is_walled({-850, -850, -840, -840}) &&
                                       !theatre.is_walled({-700, 1000, -600, 1100});
                                   return found ? 0 : 1;
                                 }),
              0)
        << theme << " (1: a wall is missed or made up; 2: out of memory)";
  }
}

TEST(Real, BecomesAWholeNumberWhateverItIs) {
  EXPECT_EQ(whole_part(2.999999), 3);
  EXPECT_EQ(whole_part(-0.5), -1);
  EXPECT_EQ(whole_part(std::nan("")), 0);
  EXPECT_EQ(whole_part(1e300), std::numeric_limits<int>::max());
  EXPECT_EQ(whole_part(-HUGE_VAL), -std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace vusk
