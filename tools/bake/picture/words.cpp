/*
 * Cuts text into pieces and reads numbers from it, throwing a runtime_error that quotes the text
 * when it is not what was asked for.
 */
#include "tools/bake/picture/words.hpp"

#include <fmt/core.h>

#include <iterator>
#include <sstream>
#include <stdexcept>

#include "runtime/parse.hpp"

namespace vusk::bake {

std::vector<std::string> split(std::string_view text, char separator) {
  // Starts with one piece, so an empty text gives one empty piece, and "a||b" split at '|' gives
  // "a", "" and "b".
  std::vector<std::string> pieces(1);
  for (const char letter : text) {
    if (letter == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += letter;
    }
  }
  return pieces;
}

std::vector<std::string> words(std::string_view text) {
  std::istringstream in{std::string(text)};
  // Runs of white space count as one gap, so no piece is empty, and a blank text gives none.
  return {std::istream_iterator<std::string>(in), {}};
}

double number(std::string_view text) {
  if (const auto value = parse_number<double>(text)) return *value;
  throw std::runtime_error(fmt::format("'{}' is not a number", text));
}

std::vector<double> numbers(std::string_view text, std::size_t count) {
  std::vector<double> values;
  for (const std::string& word : words(text)) values.push_back(number(word));
  if (values.size() != count) {
    throw std::runtime_error(fmt::format("'{}' should be {} numbers", text, count));
  }
  return values;
}

}  // namespace vusk::bake
