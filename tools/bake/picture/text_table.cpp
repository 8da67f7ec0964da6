#include "tools/bake/picture/text_table.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "tools/bake/common/files.hpp"
#include "tools/bake/picture/words.hpp"

namespace vusk::bake {

TextTable::TextTable(const std::filesystem::path& file) {
  for (const std::string& line : split(read_file(file), '\n')) {
    if (line.empty() || line.starts_with('#')) continue;
    const std::vector<std::string> cells = split(line, '\t');
    if (cells.size() != 1 + languages.size() || std::ranges::count(cells, "") != 0) {
      throw std::runtime_error(
          fmt::format("{}: '{}' needs one text in each language", file.string(), cells[0]));
    }
    if (!rows_.emplace(cells[0], std::vector(cells.begin() + 1, cells.end())).second) {
      throw std::runtime_error(fmt::format("{}: '{}' stands twice", file.string(), cells[0]));
    }
  }
}

const std::string& TextTable::text(const std::string& key, std::string_view language) const {
  const auto row = rows_.find(key);
  const auto* const column = std::ranges::find(languages, language);
  if (row == rows_.end() || column == languages.end()) {
    throw std::runtime_error(fmt::format("there is no text '{}' in '{}'", key, language));
  }
  return row->second[column - languages.begin()];
}

}  // namespace vusk::bake
