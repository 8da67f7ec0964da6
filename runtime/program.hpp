#pragma once

#include <fmt/core.h>

#include <exception>

namespace vusk {

/// The `main` of each of our programs: what `run` throws becomes one line on standard error.
template <class Run>
int run_program(const char* name, int failure_status, const Run& run) {
  try {
    return run();
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", name, error.what());
    return failure_status;
  }
}

}  // namespace vusk
