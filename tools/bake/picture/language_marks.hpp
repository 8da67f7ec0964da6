// Which of the game's four languages a text is written in, where it can be told.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vusk::bake {

/// The letters and words in `text` that, of English, Portuguese, Spanish and Turkish, only the
/// language `en`, `pt`, `es` or `tr` writes.
std::vector<std::string> language_marks(std::string_view text, std::string_view language);

/// Another of the four languages whose marks the text shows more of than those of `language`,
/// with them; none if it shows most of its own, or of none, as a short text or a name may.
struct OtherLanguage {
  std::string_view language;
  std::vector<std::string> marks;
};
std::optional<OtherLanguage> written_in_another(std::string_view text, std::string_view language);

/// Such as "Portuguese" for `pt`.
std::string_view language_name(std::string_view language);

}  // namespace vusk::bake
