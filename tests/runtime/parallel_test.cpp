// The tools and the bake run as many jobs at once as the scripts do.
#include "runtime/parallel.hpp"

#include <gmock/gmock.h>
#include <cstdlib>

#include <array>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>

namespace vusk {
namespace {

/// Starts with neither variable set, as they may be for the tests themselves, and puts them back.
struct Environment : testing::Test {
  static constexpr std::array<const char*, 2> names{"JOBS", "CMAKE_BUILD_PARALLEL_LEVEL"};

  static void set(const char* name, const char* value) { ::setenv(name, value, 1); }
  void SetUp() override {
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (const char* value = std::getenv(names.at(i))) kept.at(i) = value;
      ::unsetenv(names.at(i));
    }
  }
  void TearDown() override {
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (kept.at(i)) {
        set(names.at(i), kept.at(i)->c_str());
      } else {
        ::unsetenv(names.at(i));
      }
    }
  }

  std::array<std::optional<std::string>, 2> kept;
};

std::size_t threads_used(std::size_t jobs) {
  std::mutex mutex;
  std::set<std::thread::id> threads;
  parallel_for(jobs, [&](std::size_t /*job*/) {
    const std::lock_guard lock(mutex);
    threads.insert(std::this_thread::get_id());
  });
  return threads.size();
}

TEST_F(Environment, JobsSaysHowManyRunAtOnceAndOutranksCMakesLevel) {
  set("CMAKE_BUILD_PARALLEL_LEVEL", "7");
  EXPECT_EQ(job_count(), 7);
  set("JOBS", "1");
  EXPECT_EQ(job_count(), 1);
  EXPECT_EQ(threads_used(200), 1);
}

TEST_F(Environment, AJobCountThatIsNoWholeNumberIsRefusedByName) {
  for (const char* wrong : {"0", "four", "4x", "-2"}) {
    set("JOBS", wrong);
    EXPECT_THAT([] { job_count(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(
                    fmt::format("JOBS is \"{}\", where it should be how many jobs", wrong))));
  }
}

}  // namespace
}  // namespace vusk
