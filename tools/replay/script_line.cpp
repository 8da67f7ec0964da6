/*
 * Takes words off a script line and turns them into numbers and points; each typed read goes
 * through word(), so a missing word and a wrong one end in the same exception type.
 */
#include "tools/replay/script_line.hpp"

#include <fmt/core.h>

#include <stdexcept>

#include "runtime/parse.hpp"

namespace vusk {

// Blanks are skipped first, so that spaces at the end of a line do not count as another word.
bool ScriptLine::has_more() { return !(words_ >> std::ws).eof(); }

std::string ScriptLine::word() {
  std::string text;
  if (!(words_ >> text)) throw std::invalid_argument("a word is missing");
  return text;
}

double ScriptLine::real() {
  const std::string text = word();
  const auto value = parse_number<double>(text);
  if (value) return *value;
  throw std::invalid_argument(fmt::format("'{}' is not a number", text));
}

std::int64_t ScriptLine::whole(std::int64_t lowest, std::int64_t highest) {
  const std::string text = word();
  const auto value = parse_number<std::int64_t>(text);
  // Both ends are allowed: key() asks for 0 to key_count - 1.
  if (value && *value >= lowest && *value <= highest) return *value;
  throw std::invalid_argument(
      fmt::format("'{}' is not a whole number from {} to {}", text, lowest, highest));
}

Point ScriptLine::point() {
  const double x = real();
  return {x, real()};
}

}  // namespace vusk
