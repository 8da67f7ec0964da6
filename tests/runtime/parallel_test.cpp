// The tools and the bake run as many jobs at once as the scripts do.
#include "runtime/parallel.hpp"

#include <gmock/gmock.h>
#include <cstdlib>

#include <mutex>
#include <set>
#include <thread>

namespace vusk {
namespace {

/// Sets the variables for the test's length.
struct Environment : testing::Test {
  static void set(const char* name, const char* value) { ::setenv(name, value, 1); }
  void TearDown() override {
    ::unsetenv("JOBS");
    ::unsetenv("CMAKE_BUILD_PARALLEL_LEVEL");
  }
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
