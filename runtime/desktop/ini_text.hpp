#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/services.hpp"

namespace vusk {

/// The readable lines of an ini file, and its section `variables` by key. A save may hold a great
/// many keys that the game does not know: they cost one pass to read and one to write again, and
/// none of them is copied apart.
class IniText : public SavedLookup {
 public:
  /// Whatever cannot be read is left out, so that it hides nothing after it.
  explicit IniText(std::string_view content);

  /// The last number that the key is given.
  std::optional<double> find(std::string_view key) const override;
  SavedValues all() const override;

  /// The whole text, with these values in place of those it held: stretches of this text, and of
  /// `lines` where a line is new or changed. A save may be large, and the pieces are written out
  /// without being put together.
  std::vector<std::string_view> with(const SavedValues& values, std::string& lines) const;

 private:
  /// The line at that place in the text, if it gives that key a value.
  std::optional<std::string_view> value_at(std::size_t line, std::string_view key) const;
  /// Where the key's last line begins.
  std::optional<std::size_t> last_line_of(std::string_view key) const;

  std::string text_;
  /// For each line of the section, the hash of its key in the upper half and where the line
  /// begins in the lower, sorted by the hash and then in the order of the file.
  std::vector<std::uint64_t> lines_;
};

}  // namespace vusk
