#include "runtime/desktop/save_file.hpp"

#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "runtime/desktop/notification_file.hpp"
#include "tests/support/playtest.hpp"

namespace vusk {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::HasSubstr;

SavedValues loaded(const fs::path& file) { return SaveFile(file).load()->all(); }

TEST(SaveFile, ReadsBackEveryRealExactlyAndKeepsWhatItDoesNotKnow) {
  const ScratchFile file("save.ini", "[other]\nmusic=7\n[variables]\nname=Pip\nsound=nan\n");
  const SavedValues values{{"third", 1.0 / 3}, {"huge", -1.7e308}, {"tiny", 3e-300}, {"level", 36}};
  SaveFile save(file.path);
  EXPECT_EQ(save.load()->all(), SavedValues{});
  save.store(values);
  EXPECT_EQ(loaded(file.path), values);
  EXPECT_THAT(read_text(file.path), testing::AllOf(HasSubstr("[other]\nmusic=7"),
                                                   HasSubstr("name=Pip"), HasSubstr("level=36\n")));
}

TEST(SaveFile, ChangesAKeyWhereItLastStandsAndNothingElse) {
  const ScratchFile file(
      "save.ini", "[variables]\nlevel = 3\nlevel=4\n[other]\nlevel=9\n[variables]\nmusic=1\n");
  SaveFile save(file.path);
  EXPECT_EQ(save.load()->find("level"), 4);
  save.store({{"level", 5}, {"sound", 0}});
  EXPECT_EQ(loaded(file.path), (SavedValues{{"level", 5}, {"music", 1}, {"sound", 0}}));
  EXPECT_EQ(read_text(file.path),
            "[variables]\nsound=0\nlevel = 3\nlevel=5\n[other]\nlevel=9\n[variables]\nmusic=1\n");

  const ScratchFile marked("save.ini", "[variables]\nlevel=5\n\xEF\xBB\xBF\xEF\xBB\xBFlevel=99\n");
  SaveFile again(marked.path);
  const std::optional<double> level = again.load()->find("level");
  again.store({{"music", 0}});
  EXPECT_EQ(loaded(marked.path).at("level"), level);
}

TEST(SaveFile, KeepsTheKeysThatAnotherCopyWroteSinceItsLoad) {
  const ScratchFile file("save.ini", "[variables]\nlevel=3\n");
  SaveFile first(file.path);
  SaveFile second(file.path);
  first.load();
  second.load();
  second.store({{"second", 1}});
  first.store({{"first", 1}});
  second.store({{"second", 2}});
  first.store({{"first", 2}, {"level", 4}});
  EXPECT_EQ(loaded(file.path), (SavedValues{{"first", 2}, {"level", 4}, {"second", 2}}));
}

TEST(SaveFile, KeepsTheModeThatItIsGiven) {
  const ScratchFile file("save.ini", "[variables]\nlevel=3\n");
  for (const fs::perms mode : {fs::perms::owner_read | fs::perms::owner_write, fs::perms::all}) {
    fs::permissions(file.path, mode);
    SaveFile(file.path).store({{"level", 4}});
    EXPECT_EQ(fs::status(file.path).permissions(), mode);
  }
}

TEST(SaveFile, UnreadableLinesNeverCostTheReadableOnes) {
  std::string noise;
  Random random(5);
  while (noise.size() < 200000) noise += static_cast<char>(whole_part(random.below(256)));
  for (const std::string& damage : {"templi"s, "[vari"s, "x=1e999\ny=-inf\nz=12abc\n=4"s, "\0\0\0"s,
                                    "[\x93\xfe]"s, noise, "long=" + std::string(8'000'000, '9')}) {
    const ScratchFile file(
        "save.ini",
        fmt::format("\xEF\xBB\xBF[variables]\r\nmusic = 0\r\n{0}\nlevel=37\n{0}", damage));
    SavedValues values = loaded(file.path);
    EXPECT_EQ(values["level"], 37) << damage.substr(0, 20);
    EXPECT_EQ(values.count("music"), 1) << damage.substr(0, 20);
    for (const char* key : {"x", "y", "z", "long"}) {
      EXPECT_TRUE(damage == noise || !values.contains(key)) << key;
    }
  }
}

TEST(SaveFile, AWriteThatChangesNothingTouchesNoDisk) {
  const ScratchFile file("save.ini");
  Playtest game(fmt::format("save {}\ngoto room_stngs\nstep 1", file.path.string()));
  ASSERT_TRUE(fs::remove(file.path));
  game.step(10);
  EXPECT_FALSE(fs::exists(file.path));
  game.run("press 77\nstep 1");
  EXPECT_EQ(loaded(file.path).at("music"), 0);
}

/// Many keys of one number, so that a torn file shows.
SavedValues generation(double number) {
  SavedValues values;
  for (int key = 0; key < 500; ++key) values["key" + std::to_string(key)] = number;
  return values;
}

/// Processes that store generations in the save until they are killed.
class Writers {
 public:
  Writers(const fs::path& file, int count) {
    for (int writer = 0; writer < count; ++writer) {
      const pid_t id = fork();
      if (id == 0) {
        for (int number = 1;; ++number) SaveFile(file).store(generation(writer * 1e6 + number));
      }
      if (id > 0) ids_.push_back(id);
    }
  }
  Writers(const Writers&) = delete;
  Writers& operator=(const Writers&) = delete;
  ~Writers() {
    for (const pid_t id : ids_) kill(id, SIGKILL);
    for (const pid_t id : ids_) waitpid(id, nullptr, 0);
  }

 private:
  std::vector<pid_t> ids_;
};

TEST(SaveFile, IsWholeWheneverTheProcessIsKilled) {
  const ScratchFile file("save.ini");
  SaveFile(file.path).store(generation(0));
  for (int round = 0; round < 100; ++round) {
    std::optional<Writers> writer(std::in_place, file.path, 1);
    std::this_thread::sleep_for(std::chrono::microseconds(2000 + 173 * round));
    writer.reset();
    SavedValues values = loaded(file.path);
    ASSERT_EQ(values, generation(values["key0"]));
  }
  // The next write clears away what the killed ones left.
  SaveFile(file.path).store(generation(0));
  EXPECT_EQ(std::distance(fs::directory_iterator(file.path.parent_path()), {}), 1);
}

TEST(SaveFile, IsWholeWhileSeveralCopiesOfTheGameWriteIt) {
  const ScratchFile file("save.ini");
  SaveFile(file.path).store(generation(0));
  const Writers copies(file.path, 4);
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (std::chrono::steady_clock::now() < end) {
    SavedValues values = loaded(file.path);
    ASSERT_EQ(values, generation(values["key0"]));
  }
}

/// Runs as the first process of a numbering of its own: its children count up to the number, and
/// the one that has it stores generations in the save until it is killed. They die with this one,
/// and this one with its parent.
[[noreturn]] void count_up_and_write(pid_t number, const fs::path& file, int ready) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  for (;;) {
    const pid_t child = fork();
    if (child < 0) _exit(1);
    if (child == 0 && getpid() < number) _exit(0);
    if (child == 0) {
      if (write(ready, "!", 1) != 1) _exit(1);
      for (int count = 1;; ++count) SaveFile(file).store(generation(-count));
    }
    if (child >= number) pause();
    waitpid(child, nullptr, 0);
  }
}

/// A process number from which on none names a process here.
pid_t unused_number() {
  pid_t number = 300;
  while (kill(number, 0) == 0 || errno != ESRCH) ++number;
  return number;
}

/// A sandboxed copy of the game: it numbers its processes afresh, so that its writer's number
/// names no process outside and the outside's none inside.
class SandboxedWriter {
 public:
  explicit SandboxedWriter(const fs::path& file) {
    const pid_t number = unused_number();
    std::array<int, 2> ready{};
    if (pipe(ready.data()) != 0) return;
    id_ = fork();
    if (id_ == 0) {
      if (unshare(CLONE_NEWPID) != 0) _exit(0);
      if (fork() == 0) count_up_and_write(number, file, ready[1]);
      pause();
      _exit(0);
    }
    close(ready[1]);
    char started = 0;
    is_writing_ = read(ready[0], &started, 1) == 1;
    close(ready[0]);
  }
  SandboxedWriter(const SandboxedWriter&) = delete;
  SandboxedWriter& operator=(const SandboxedWriter&) = delete;
  ~SandboxedWriter() {
    if (id_ <= 0) return;
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
  }

  bool is_writing() const { return is_writing_; }

 private:
  pid_t id_ = -1;
  bool is_writing_ = false;
};

TEST(SaveFile, IsSavedBesideASandboxedCopyOfTheGame) {
  const ScratchFile file("save.ini");
  SaveFile(file.path).store(generation(0));
  testing::internal::CaptureStderr();
  const std::optional<SandboxedWriter> sandboxed(std::in_place, file.path);
  if (!sandboxed->is_writing()) {
    testing::internal::GetCapturedStderr();
    GTEST_SKIP() << "a process may not number its children afresh here";
  }
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  for (int number = 1; std::chrono::steady_clock::now() < end; ++number) {
    SaveFile(file.path).store(generation(number));
  }
  const std::string complaints = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::ranges::count(complaints, '\n'), 0) << complaints.substr(0, complaints.find('\n'));
}

TEST(SaveFile, ClearsAwayAnotherMachinesDraftOnlyOnceItIsLongAbandoned) {
  const ScratchFile file("save.ini", "[variables]\nlevel=1\n");
  const fs::path fresh = fs::path(file.path).concat(".1-0-0123456789abcdef.new");
  const fs::path abandoned = fs::path(file.path).concat(".1-1-0123456789abcdef.new");
  for (const fs::path& draft : {fresh, abandoned}) std::ofstream(draft) << "[variables]\n";
  fs::last_write_time(abandoned, fs::last_write_time(abandoned) - std::chrono::hours(2));
  SaveFile(file.path).store({{"level", 2}});
  EXPECT_TRUE(fs::exists(fresh));
  EXPECT_FALSE(fs::exists(abandoned));
}

TEST(SaveFile, WritesThroughALinkToItsTarget) {
  const ScratchFile target("kept.ini", "[variables]\nlevel=1\n");
  const fs::path link = target.path.parent_path() / "linked/save.ini";
  fs::create_directories(link.parent_path());
  fs::create_symlink("../kept.ini", link);
  SaveFile save(link);
  save.load();
  save.store({{"level", 2}});
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(loaded(target.path), (SavedValues{{"level", 2}}));
  EXPECT_EQ(std::distance(fs::directory_iterator(target.path.parent_path()), {}), 2) << "a draft";
}

/// Runs in a process of its own. Changes the save twice under an obstacle and once without it, and
/// exits with 0 if the file was right each time.
void save_despite(const fs::path& file, const std::function<void(bool)>& obstruct) {
  SaveFile save(file);
  save.load();
  obstruct(true);
  save.store({{"level", 2}});
  save.store({{"level", 3}});
  const bool old_is_whole = loaded(file) == SavedValues{{"level", 1}};
  obstruct(false);
  save.store({{"level", 4}});
  _exit(old_is_whole && loaded(file) == SavedValues{{"level", 4}} ? 0 : 1);
}

constexpr uid_t nobody = 65534;  // No permission stops root.
constexpr const char* one_complaint = "^[^\n]*save.ini: progress cannot be saved: [^\n]*\n$";

TEST(SaveFileDeathTest, InAReadOnlyFolderItComplainsOnceAndTriesAgain) {
  const ScratchFile file("save.ini", "[variables]\nlevel=1\n");
  const auto make_read_only = [&](bool on) {
    if (getuid() == 0 && seteuid(0) != 0) _exit(2);
    fs::permissions(file.path.parent_path(), static_cast<fs::perms>(on ? 0555 : 0755));
    if (getuid() == 0 && on && seteuid(nobody) != 0) _exit(2);
  };
  EXPECT_EXIT(save_despite(file.path, make_read_only), testing::ExitedWithCode(0), one_complaint);
}

/// Runs in a process of its own, as someone who may replace the file but not read it.
void save_unread(const fs::path& file) {
  fs::permissions(file.parent_path(), fs::perms::all);
  fs::permissions(file, fs::perms::none);
  if (getuid() == 0 && seteuid(nobody) != 0) _exit(2);
  SaveFile save(file);
  save.load();
  save.store({{"level", 1}});
  _exit(0);
}

TEST(SaveFileDeathTest, OneThatCouldNotBeOpenedIsNotReplaced) {
  const ScratchFile file("save.ini", "[variables]\nlevel=37\n");
  EXPECT_EXIT(save_unread(file.path), testing::ExitedWithCode(0), one_complaint);
  fs::permissions(file.path, fs::perms::owner_read);
  EXPECT_EQ(loaded(file.path).at("level"), 37);
}

/// What the replay tool printed on standard error when it changed the save, whose reads fail once
/// they have given that many bytes.
std::string errors_of_failing_reads(const fs::path& save, const fs::path& file, int readable) {
  const ScratchFile errors("errors");
  std::system(fmt::format("printf 'save %s\\nstore music 0\\n' '{}' | FAILING_READS_OF='{}' "
                          "FAILING_READS_AFTER={} LD_PRELOAD='{}' "
                          "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0 '{}' - 2>'{}'",
                          save.string(), file.string(), readable, VUSK_FAILING_READS, VUSK_REPLAY,
                          errors.path.string())
                  .c_str());
  return read_text(errors.path);
}

TEST(SaveFile, OneThatCannotBeReadToItsEndIsNeverReplaced) {
  std::string progress = "[variables]\nlevel=30\n";
  for (int key = 0; key < 3000; ++key) progress += fmt::format("myown{}=5\n", key);
  const ScratchFile file("game_variables.ini", progress);
  const fs::path real = fs::canonical(file.path);
  // The system follows 40 links, and no more.
  fs::path save = file.path;
  for (int link = 0; link < 41; ++link) {
    const fs::path next = real.parent_path() / fmt::format("link{}.ini", link);
    fs::create_symlink(save.filename(), next);
    save = next;
  }
  for (const auto& [path, readable, cause] : std::vector<std::tuple<fs::path, int, std::string>>{
           {real, 0, "Input/output error"},
           {real, 4096, "Input/output error"},
           {save, 1 << 30, "Too many levels of symbolic links"}}) {
    EXPECT_THAT(errors_of_failing_reads(path, real, readable),
                testing::MatchesRegex(fmt::format(".*: progress cannot be saved: {}\n", cause)))
        << readable;
    EXPECT_EQ(read_text(real), progress);
    EXPECT_TRUE(fs::is_symlink(save));
  }
}

TEST(SaveFile, AHugeOneIsReadOnlyAsFarAsASaveCanReach) {
  // Sparse, so that it takes no room on the disk.
  const ScratchFile save("save.ini", "[variables]\nlevel=30\n");
  fs::resize_file(save.path, 4'300'000'000);
  const ScratchFile notifications(
      "notifications.json", fmt::format(R"([{}{{"title": "late"}}])", std::string(2'000'000, ' ')));
  const pid_t id = fork();
  if (id == 0) {
    SaveFile huge(save.path);
    const bool is_read = huge.load()->find("level") == 30;
    huge.store({{"music", 0}});
    _exit(is_read && NotificationFile(notifications.path).first_pending() == -1 ? 0 : 1);
  }
  int status = 0;
  waitpid(id, &status, 0);
  EXPECT_EQ(status, 0);
  rusage used{};
  getrusage(RUSAGE_CHILDREN, &used);
  constexpr long most_kilobytes = 1 << 20;
  EXPECT_LT(used.ru_maxrss, most_kilobytes);
  EXPECT_EQ(loaded(save.path), (SavedValues{{"level", 30}, {"music", 0}}));
  EXPECT_LT(fs::file_size(save.path), 100);
}

TEST(SaveFileDeathTest, OnAFullDiskItComplainsOnceAndTriesAgain) {
  // A limit on the size of a file stands in for the disk. The complaint fits under it.
  const ScratchFile file("save.ini", "[variables]\nlevel=1\nnote=" + std::string(900, 'x'));
  const auto fill_disk = [](bool on) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{on ? 500 : RLIM_INFINITY, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
  };
  EXPECT_EXIT(save_despite(file.path, fill_disk), testing::ExitedWithCode(0), one_complaint);
}

TEST(NotificationFile, OutlivesTheGameAndShrugsOffDamage) {
  const std::string too_deep = std::string(100000, '[') + std::string(100000, ']');
  for (const std::string& damage : {"[{broken"s, too_deep}) {
    const ScratchFile file("notifications.json", damage);
    EXPECT_EQ(NotificationFile(file.path).first_pending(), -1);
    NotificationFile(file.path).schedule({.title = "first"});
    NotificationFile next_start(file.path);
    next_start.schedule({.title = "¡second!"});
    next_start.cancel(next_start.first_pending());
    EXPECT_THAT(read_text(file.path),
                testing::AllOf(HasSubstr("¡second!"), Not(HasSubstr("first"))));
  }
}

}  // namespace
}  // namespace vusk
