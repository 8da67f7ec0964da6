#include "tools/replay/script_line.hpp"

#include <fmt/core.h>

#include <charconv>
#include <optional>
#include <stdexcept>

namespace vusk {
namespace {

template <class Number>
std::optional<Number> parse(std::string_view text) {
  Number value{};
  const auto result = std::from_chars(text.begin(), text.end(), value);
  if (result.ec != std::errc{} || result.ptr != text.end()) return std::nullopt;
  return value;
}

}  // namespace

bool ScriptLine::has_more() { return !(words_ >> std::ws).eof(); }

std::string ScriptLine::word() {
  std::string text;
  if (!(words_ >> text)) throw std::invalid_argument("a word is missing");
  return text;
}

double ScriptLine::real() {
  const std::string text = word();
  const auto value = parse<double>(text);
  if (value && std::isfinite(*value)) return *value;
  throw std::invalid_argument(fmt::format("'{}' is not a number", text));
}

std::int64_t ScriptLine::whole(std::int64_t lowest, std::int64_t highest) {
  const std::string text = word();
  const auto value = parse<std::int64_t>(text);
  if (value && *value >= lowest && *value <= highest) return *value;
  throw std::invalid_argument(
      fmt::format("'{}' is not a whole number from {} to {}", text, lowest, highest));
}

Point ScriptLine::point() {
  const double x = real();
  return {x, real()};
}

}  // namespace vusk
