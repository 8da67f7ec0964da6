// Header only: the bake, which links nothing else of the runtime, runs its jobs by it too.
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstddef>
#include <cstdlib>
#include <future>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <vector>

namespace vusk {

/// How many jobs run at once: `JOBS`, or else `CMAKE_BUILD_PARALLEL_LEVEL`, as the scripts take
/// them, or else one for each core. Throws if the one that is set is not a whole number above 0.
inline std::size_t job_count() {
  for (const char* name : {"JOBS", "CMAKE_BUILD_PARALLEL_LEVEL"}) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') continue;
    const std::string_view text = value;
    std::size_t jobs = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), jobs);
    if (error != std::errc{} || end != text.data() + text.size() || jobs == 0) {
      throw std::runtime_error(
          fmt::format("{} is \"{}\", where it should be how many jobs run at once", name, text));
    }
    return jobs;
  }
  return std::max(1U, std::thread::hardware_concurrency());
}

/// Calls `job(0)` to `job(count - 1)`, `job_count()` at a time. A job's exception reaches the
/// caller.
template <class Job>
void parallel_for(std::size_t count, const Job& job) {
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t index = next++; index < count; index = next++) job(index);
  };
  std::vector<std::future<void>> workers(std::min(job_count(), count));
  for (auto& worker : workers) worker = std::async(std::launch::async, work);
  for (auto& worker : workers) worker.get();
}

}  // namespace vusk
