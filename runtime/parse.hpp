#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace vusk {

/// The finite number that is all of `text`, in any locale.
template <class Number>
std::optional<Number> parse_number(std::string_view text) {
  Number value{};
  const auto result = std::from_chars(text.begin(), text.end(), value);
  if (result.ec != std::errc{} || result.ptr != text.end() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

}  // namespace vusk
