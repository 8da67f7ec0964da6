// Which of the game's four languages a text is written in, where it can be told.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vusk::bake {

/// Another of English, Portuguese, Spanish and Turkish whose marks, the letters and words that
/// only it writes, the text shows more of than those of `language` (`en`, `pt`, `es` or `tr`),
/// with them; none if it shows most of its own, or of none, as a short text or a name may.
struct OtherLanguage {
  std::string_view language;
  std::vector<std::string> marks;
};
std::optional<OtherLanguage> written_in_another(std::string_view text, std::string_view language);

/// Such as "Portuguese" for `pt`.
std::string_view language_name(std::string_view language);

}  // namespace vusk::bake
