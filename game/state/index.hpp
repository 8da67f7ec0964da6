#pragma once

#include <array>
#include <optional>

#include "runtime/real.hpp"

namespace vusk {

/// The real as one of 0 to `count` - 1, if it is one.
inline std::optional<int> as_index(double value, int count) {
  const int index = whole_part(value);
  if (index < 0 || index >= count || !equal(value, index)) return std::nullopt;
  return index;
}

/// The entry of a table that a real of the game state picks, if it picks one.
template <class T, std::size_t Count>
std::optional<T> pick(const std::array<T, Count>& table, double index) {
  const std::optional<int> found = as_index(index, Count);
  return found ? std::optional(table.at(*found)) : std::nullopt;
}

/// `value` modulo `count`, never negative.
constexpr int wrapped(int value, int count) { return (value % count + count) % count; }

}  // namespace vusk
