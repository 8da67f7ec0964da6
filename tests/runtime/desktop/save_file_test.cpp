#include "runtime/desktop/save_file.hpp"

#include <fcntl.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <thread>

#include "runtime/desktop/notification_file.hpp"
#include "runtime/ini_store.hpp"
#include "tests/support/playtest.hpp"

namespace vusk {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

SavedValues loaded(const fs::path& file) { return SaveFile(file).load()->all(); }

std::set<std::string> names_in(const fs::path& folder) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

/// Changes that lay these values over whatever is stored.
SavedChanges replacing(const SavedValues& values) {
  SavedChanges changes;
  for (const auto& [key, value] : values) changes.emplace(key, SavedChange{.value = value});
  return changes;
}

TEST(SaveFile, ReadsBackEveryRealExactlyAndKeepsWhatItDoesNotKnow) {
  const ScratchFile file("save.ini", "[other]\nmusic=7\n[variables]\nname=Pip\nsound=nan\n");
  const SavedValues values{{"third", 1.0 / 3}, {"huge", -1.7e308}, {"tiny", 3e-300}, {"level", 36}};
  SaveFile save(file.path);
  EXPECT_EQ(save.load()->all(), SavedValues{});
  save.store(replacing(values));
  EXPECT_EQ(loaded(file.path), values);
  EXPECT_THAT(read_text(file.path), testing::AllOf(HasSubstr("[other]\nmusic=7"),
                                                   HasSubstr("name=Pip"), HasSubstr("level=36\n")));
}

TEST(SaveFile, ChangesAKeyWhereItLastStandsAndNothingElse) {
  const ScratchFile file(
      "save.ini", "[variables]\nlevel = 3\nlevel=4\n[other]\nlevel=9\n[variables]\nmusic=1\n");
  SaveFile save(file.path);
  EXPECT_EQ(save.load()->find("level"), 4);
  save.store(replacing({{"level", 5}, {"sound", 0}}));
  EXPECT_EQ(loaded(file.path), (SavedValues{{"level", 5}, {"music", 1}, {"sound", 0}}));
  EXPECT_EQ(read_text(file.path),
            "[variables]\nsound=0\nlevel = 3\nlevel=5\n[other]\nlevel=9\n[variables]\nmusic=1\n");

  const ScratchFile marked("save.ini", "[variables]\nlevel=5\n\xEF\xBB\xBF\xEF\xBB\xBFlevel=99\n");
  SaveFile again(marked.path);
  const std::optional<double> level = again.load()->find("level");
  again.store(replacing({{"music", 0}}));
  EXPECT_EQ(loaded(marked.path).at("level"), level);
}

TEST(SaveFile, KeepsTheKeysThatAnotherCopyWroteSinceItsLoad) {
  const ScratchFile file("save.ini", "[variables]\nlevel=3\n");
  SaveFile first(file.path);
  SaveFile second(file.path);
  first.load();
  second.load();
  second.store(replacing({{"second", 1}}));
  first.store(replacing({{"first", 1}}));
  second.store(replacing({{"second", 2}}));
  first.store(replacing({{"first", 2}, {"level", 4}}));
  EXPECT_EQ(loaded(file.path), (SavedValues{{"first", 2}, {"level", 4}, {"second", 2}}));
}

TEST(SaveFile, KeepsTheModeThatItIsGiven) {
  const ScratchFile file("save.ini", "[variables]\nlevel=3\n");
  for (const fs::perms mode : {fs::perms::owner_read | fs::perms::owner_write, fs::perms::all}) {
    fs::permissions(file.path, mode);
    SaveFile(file.path).store(replacing({{"level", 4}}));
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

/// The success screen of a copy of the game that has finished the level with that score.
std::string finish(int level, int score) {
  return fmt::format(
      "goto start\nset tutorial6 0\nset curlevel {}\nset health_left 100\n"
      "set tscore {}\ngoto level_success\nstep 1",
      level, score);
}

TEST(SaveFile, AnOlderCopyNeverPutsBackLowerProgressOrBestScores) {
  const ScratchFile file("game_variables.ini", "[variables]\nlevel=30\nhighscore11=50\n");
  const std::string save = fmt::format("save {}\n", file.path.string());
  Playtest older(save + "goto start\nstep 1");
  Playtest newer(save + "goto start\nstep 1");
  older.run(finish(1, 500));
  newer.run(finish(1, 900));
  newer.run(finish(36, 0));
  const auto expect_newer_kept = [&](const char* after) {
    SavedValues stored = loaded(file.path);
    EXPECT_EQ(stored.at("highscore11"), 1000) << after;
    EXPECT_EQ(stored.at("level"), 37) << after;
    return stored;
  };
  // A change of the settings writes nothing else.
  older.run("goto room_stngs\nstep 1\npress 77\nstep 1\nrelease 77\nstep 1");
  EXPECT_EQ(expect_newer_kept("the settings").at("music"), 0);
  // Each is better than what the older copy knows of, and worse than what is stored.
  older.run(finish(1, 700));
  older.run(finish(31, 0));
  older.run("goto start\nstep 5");
  expect_newer_kept("the older copy's own");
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
        for (int number = 1;; ++number) {
          SaveFile(file).store(replacing(generation(writer * 1e6 + number)));
        }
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
  SaveFile(file.path).store(replacing(generation(0)));
  for (int round = 0; round < 100; ++round) {
    std::optional<Writers> writer(std::in_place, file.path, 1);
    std::this_thread::sleep_for(std::chrono::microseconds(2000 + 173 * round));
    writer.reset();
    SavedValues values = loaded(file.path);
    ASSERT_EQ(values, generation(values["key0"]));
  }
  // The next write clears away what the killed ones left, and takes the lock that they held.
  SaveFile(file.path).store(replacing(generation(1)));
  EXPECT_EQ(loaded(file.path), generation(1));
  EXPECT_THAT(names_in(file.path.parent_path()), ElementsAre("save.ini", "save.ini.lock"));
}

TEST(SaveFile, IsWholeWhileSeveralCopiesOfTheGameWriteIt) {
  const ScratchFile file("save.ini");
  SaveFile(file.path).store(replacing(generation(0)));
  const Writers copies(file.path, 4);
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (std::chrono::steady_clock::now() < end) {
    SavedValues values = loaded(file.path);
    ASSERT_EQ(values, generation(values["key0"]));
  }
}

/// Runs in a process of its own, with its standard error added to the file: a copy of the game
/// that stores each of the values in turn, as the game does at the end of a step.
pid_t copy_storing(const fs::path& file, const std::vector<SavedValues>& steps,
                   const fs::path& errors) {
  const pid_t id = fork();
  if (id != 0) return id;
  const int out = open(errors.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  if (out < 0 || dup2(out, STDERR_FILENO) < 0) _exit(2);
  SaveFile save(file);
  IniStore store(save.load());
  for (const SavedValues& step : steps) {
    for (const auto& [key, value] : step) store.write(key, value);
    store.flush(save);
  }
  _exit(0);
}

TEST(SaveFile, CopiesThatWriteAtOnceKeepEachOthersLastValues) {
  const ScratchFile file("save.ini", "[variables]\nlevel=30\n");
  const ScratchFile errors("errors");
  constexpr int writers = 6;
  constexpr int steps = 200;
  constexpr int one_shots = 100;
  SavedValues expected{{"level", 30}};
  std::vector<pid_t> ids;
  // Copies that each count a key of their own up, while copies start, store a key and end.
  for (int writer = 0; writer < writers; ++writer) {
    const std::string key = fmt::format("writer{}", writer);
    std::vector<SavedValues> counts;
    for (int count = 1; count <= steps; ++count) counts.push_back({{key, count}});
    ids.push_back(copy_storing(file.path, counts, errors.path));
    expected[key] = steps;
  }
  for (int copy = 0; copy < one_shots; ++copy) {
    const std::string key = fmt::format("once{}", copy);
    ids.push_back(copy_storing(file.path, {{{key, 1}}}, errors.path));
    expected[key] = 1;
  }
  for (const pid_t id : ids) {
    int status = 0;
    waitpid(id, &status, 0);
    EXPECT_EQ(status, 0);
  }
  const SavedValues stored = loaded(file.path);
  std::vector<std::string> lost;
  for (const auto& [key, value] : expected) {
    if (!stored.contains(key) || stored.at(key) != value) lost.push_back(key);
  }
  EXPECT_THAT(lost, testing::IsEmpty()) << lost.size() << " of " << expected.size();
  EXPECT_EQ(read_text(errors.path), "");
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
      for (int count = 1;; ++count) SaveFile(file).store(replacing(generation(-count)));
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
  SaveFile(file.path).store(replacing(generation(0)));
  testing::internal::CaptureStderr();
  const std::optional<SandboxedWriter> sandboxed(std::in_place, file.path);
  if (!sandboxed->is_writing()) {
    testing::internal::GetCapturedStderr();
    GTEST_SKIP() << "a process may not number its children afresh here";
  }
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  for (int number = 1; std::chrono::steady_clock::now() < end; ++number) {
    SaveFile(file.path).store(replacing(generation(number)));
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
  SaveFile(file.path).store(replacing({{"level", 2}}));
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
  save.store(replacing({{"level", 2}}));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(loaded(target.path), (SavedValues{{"level", 2}}));
  EXPECT_THAT(names_in(target.path.parent_path()),
              ElementsAre("kept.ini", "kept.ini.lock", "linked"));
}

/// Runs in a process of its own. Changes the save twice under an obstacle and once without it, and
/// exits with 0 if the file was right each time.
void save_despite(const fs::path& file, const std::function<void(bool)>& obstruct) {
  SaveFile save(file);
  save.load();
  obstruct(true);
  save.store(replacing({{"level", 2}}));
  save.store(replacing({{"level", 3}}));
  const bool old_is_whole = loaded(file) == SavedValues{{"level", 1}};
  obstruct(false);
  save.store(replacing({{"level", 4}}));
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
  save.store(replacing({{"level", 1}}));
  _exit(0);
}

TEST(SaveFileDeathTest, OneThatCouldNotBeOpenedIsNotReplaced) {
  const ScratchFile file("save.ini", "[variables]\nlevel=37\n");
  EXPECT_EXIT(save_unread(file.path), testing::ExitedWithCode(0), one_complaint);
  fs::permissions(file.path, fs::perms::owner_read);
  EXPECT_EQ(loaded(file.path).at("level"), 37);
}

/// What the replay tool printed on standard error when it changed the save as the settings do,
/// run with these variables set. It is stopped if it is still running after a while.
std::string errors_of_storing(const fs::path& save, const std::string& variables = "") {
  const ScratchFile errors("errors");
  const int status = std::system(
      fmt::format("printf 'save %s\\nstore music 0\\n' '{}' | timeout 60 env {} '{}' - 2>'{}'",
                  save.string(), variables, VUSK_REPLAY, errors.path.string())
          .c_str());
  EXPECT_EQ(status, 0) << save;
  return read_text(errors.path);
}

/// The same, with the reads of the file failing once they have given that many bytes.
std::string errors_of_failing_reads(const fs::path& save, const fs::path& file, int readable) {
  return errors_of_storing(
      save, fmt::format("FAILING_READS_OF='{}' FAILING_READS_AFTER={} LD_PRELOAD='{}' "
                        "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0",
                        file.string(), readable, VUSK_FAILING_READS));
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

/// What stands at a file's place, told by what `lstat` says of it, and of what it links to.
std::string kind_of(const fs::path& place) {
  struct stat status {};
  if (lstat(place.c_str(), &status) != 0) return "nothing";
  if (S_ISLNK(status.st_mode)) return "link to " + fs::read_symlink(place).string();
  if (S_ISFIFO(status.st_mode)) return "pipe";
  if (S_ISCHR(status.st_mode)) {
    return fmt::format("device {},{}", major(status.st_rdev), minor(status.st_rdev));
  }
  return fmt::format("mode {:o}", status.st_mode);
}

/// A device as the system has it, made in a scratch folder. Where that is not allowed, the
/// system's own: then this is not root, who alone could replace it.
std::optional<fs::path> device(const fs::path& folder, const char* name, unsigned minor_number) {
  const fs::path made = folder / name;
  if (mknod(made.c_str(), S_IFCHR | 0666, makedev(1, minor_number)) == 0) return made;
  if (getuid() == 0 || geteuid() == 0) return std::nullopt;
  return fs::path("/dev") / name;
}

TEST(SaveFile, WhatIsNoPlainFileIsLeftAloneAndSaidOnce) {
  const ScratchFile scratch("save/game_variables.ini");
  const fs::path save = scratch.path;
  const fs::path folder = save.parent_path();
  const fs::path nodes = folder.parent_path() / "nodes";
  fs::create_directories(folder);
  fs::create_directories(nodes);
  const fs::path pipe = nodes / "pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0666), 0);
  struct Row {
    std::string name;
    fs::path target;  ///< Where the link leads, if it is one.
    std::string kind;
  };
  std::vector<Row> rows{{"a pipe", "", "pipe"}, {"a link to a pipe", pipe, "pipe"}};
  for (const auto& [name, minor_number] : {std::pair{"null", 3U}, {"zero", 5U}, {"urandom", 9U}}) {
    if (const std::optional<fs::path> made = device(nodes, name, minor_number)) {
      rows.push_back(
          {"a link to " + made->string(), *made, fmt::format("device 1,{}", minor_number)});
    } else {
      // Root may not make devices here, and the system's own are never put at risk.
      std::cout << "left out: a link to " << name << '\n';
    }
  }
  const std::set<std::string> made_nodes = names_in(nodes);
  for (const auto& [name, target, kind] : rows) {
    const fs::path notifications = folder / "notifications.json";
    for (const fs::path& place : {save, notifications}) {
      if (target.empty()) {
        ASSERT_EQ(mkfifo(place.c_str(), 0666), 0);
      } else {
        fs::create_symlink(target, place);
      }
    }
    const std::string before = kind_of(save);
    EXPECT_THAT(errors_of_storing(save),
                testing::MatchesRegex("[^\n]*game_variables.ini: progress cannot be saved: it is "
                                      "not a plain file\n"))
        << name;
    // The reminder's file is read and written at every start, with nothing to say.
    const pid_t reminder = fork();
    if (reminder == 0) {
      alarm(60);
      NotificationFile start(notifications);
      start.cancel(start.first_pending());
      start.schedule({.title = "later"});
      _exit(0);
    }
    int status = 0;
    waitpid(reminder, &status, 0);
    EXPECT_EQ(status, 0) << name;
    EXPECT_EQ(kind_of(target.empty() ? save : target), kind) << name;
    EXPECT_EQ(kind_of(save), before) << name;
    EXPECT_EQ(kind_of(notifications), before) << name;
    EXPECT_THAT(names_in(folder), ElementsAre("game_variables.ini", "notifications.json")) << name;
    EXPECT_EQ(names_in(nodes), made_nodes) << name;
    fs::remove(save);
    fs::remove(notifications);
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
    huge.store(replacing({{"music", 0}}));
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
