/*
 * Loads the table of translated texts and looks texts up by key and language. The constructor does
 * the checking: it reads the file line by line and throws, with file and line number, at the first
 * row that is too long, lacks a text, has a text in the wrong language or repeats a key. Lookups
 * can therefore rely on a row having one text for each language.
 */
#include "tools/bake/picture/text_table.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "tools/bake/common/files.hpp"
#include "tools/bake/picture/language_marks.hpp"
#include "tools/bake/picture/words.hpp"

namespace vusk::bake {

namespace {

/// Names each column whose text reads as another language, such as the Spanish in place of the
/// Portuguese.
std::string columns_in_other_languages(const std::vector<std::string>& texts) {
  std::string found;
  // The position in the row selects the language, so `texts` may be no longer than `languages`;
  // at() throws otherwise.
  for (std::size_t column = 0; column < texts.size(); ++column) {
    const std::string_view language = TextTable::languages.at(column);
    const auto other = written_in_another(texts[column], language);
    if (!other) continue;
    found += fmt::format("{}the {} column reads as {} ({}), not {}", found.empty() ? "" : "; ",
                         language, language_name(other->language), fmt::join(other->marks, ", "),
                         language_name(language));
  }
  return found;
}

}  // namespace

TextTable::TextTable(const std::filesystem::path& file) {
  const std::vector<std::string> lines = split(read_file(file), '\n');
  // Counts from 1, as editors do, because the number goes into the error messages.
  for (std::size_t number = 1; number <= lines.size(); ++number) {
    const std::string& line = lines[number - 1];
    if (line.empty() || line.starts_with('#')) continue;
    const auto fail = [&](const std::string& what) {
      throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), number, what));
    };
    std::vector<std::string> cells = split(line, '\t');
    // split() gives at least one piece, so there is a first cell even in a line without tabs.
    const std::string key = cells[0];
    if (cells.size() > 1 + languages.size()) {
      fail(fmt::format("'{}' has {} texts, where it has one in each of {}", key, cells.size() - 1,
                       fmt::join(languages, ", ")));
    }
    // Pads a short row with empty cells, so that the loop below reports a missing column just like
    // an empty one. A key with two texts has 3 cells, grows to 5 and fails at "es".
    cells.resize(1 + languages.size());
    for (std::size_t column = 0; column < languages.size(); ++column) {
      if (cells[column + 1].empty()) {
        fail(fmt::format("'{}' has no text in {}, its {} column", key,
                         language_name(languages.at(column)), languages.at(column)));
      }
    }
    std::vector<std::string> texts(cells.begin() + 1, cells.end());
    if (const std::string swapped = columns_in_other_languages(texts); !swapped.empty()) {
      fail(fmt::format("'{}': {}", key, swapped));
    }
    // emplace() leaves the earlier row in place when the key exists, and says so in `second`.
    if (!rows_.emplace(key, std::move(texts)).second) fail(fmt::format("'{}' stands twice", key));
  }
}

const std::string& TextTable::text(const std::string& key, std::string_view language) const {
  const auto row = rows_.find(key);
  const auto* const column = std::ranges::find(languages, language);
  if (row == rows_.end() || column == languages.end()) {
    throw std::runtime_error(fmt::format("there is no text '{}' in '{}'", key, language));
  }
  // The distance from the start of `languages` is the column: 2 for "es". The reference stays
  // valid as long as the table, whose rows do not change after construction.
  return row->second[column - languages.begin()];
}

}  // namespace vusk::bake
