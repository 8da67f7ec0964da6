#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vusk::bake {

/// assets/texts.tsv: a row for each text, a column for each language.
class TextTable {
 public:
  static constexpr std::array<std::string_view, 4> languages{"en", "pt", "es", "tr"};

  explicit TextTable(const std::filesystem::path& file);

  const std::string& text(const std::string& key, std::string_view language) const;

 private:
  std::map<std::string, std::vector<std::string>> rows_;
};

}  // namespace vusk::bake
