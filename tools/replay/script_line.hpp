#pragma once

#include <cstdint>
#include <sstream>
#include <string>

#include "runtime/geometry.hpp"
#include "runtime/key.hpp"

namespace vusk {

/// The words of one line of a script, taken one after another. Each call throws if the next word
/// is missing or is not what it asks for.
class ScriptLine {
 public:
  explicit ScriptLine(const std::string& line) : words_(line.substr(0, line.find('#'))) {}

  bool has_more();
  std::string word();
  double real();
  std::int64_t whole(std::int64_t lowest, std::int64_t highest);
  Point point();
  Key key() { return static_cast<Key>(whole(0, key_count - 1)); }

 private:
  std::istringstream words_;
};

}  // namespace vusk
