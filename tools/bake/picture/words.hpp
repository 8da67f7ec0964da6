#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vusk::bake {

/// The pieces of `text` between separators, empty ones included.
std::vector<std::string> split(std::string_view text, char separator);

/// The pieces of `text` between white space.
std::vector<std::string> words(std::string_view text);

double number(std::string_view text);

/// Exactly `count` numbers, separated by white space.
std::vector<double> numbers(std::string_view text, std::size_t count);

}  // namespace vusk::bake
