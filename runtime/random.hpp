#pragma once

#include <cstdint>
#include <random>

namespace vusk {

/// The same seed gives the same numbers with every compiler, which the standard's distributions
/// do not promise.
class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}

  /// From 0 to below `limit`.
  double below(double limit) { return static_cast<double>(engine_() >> 11U) * 0x1p-53 * limit; }

 private:
  std::linear_congruential_engine<std::uint64_t, 6364136223846793005U, 1442695040888963407U, 0>
      engine_;
};

}  // namespace vusk
