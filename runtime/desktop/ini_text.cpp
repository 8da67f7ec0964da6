#include "runtime/desktop/ini_text.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <limits>

#include "runtime/parse.hpp"

namespace vusk {
namespace {

constexpr std::string_view section = "variables";
constexpr std::string_view section_heading = "[variables]\n";
constexpr std::size_t longest_line = 1024;
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
/// A line's place is kept in 32 bits. A save so big is damage, and what lies past it is not read.
constexpr std::size_t largest_text = std::numeric_limits<std::uint32_t>::max();

bool is_control(char letter) { return static_cast<unsigned char>(letter) < ' ' && letter != '\t'; }

bool is_blank(char letter) { return letter == ' ' || letter == '\t'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  return text;
}

/// The name of the section that the line heads, if it is a heading.
std::optional<std::string_view> heading_of(std::string_view line) {
  const std::string_view text = trimmed(line);
  if (!text.starts_with('[')) return std::nullopt;
  return text.substr(1, text.size() - 2);
}

/// Garbage that happened to look like a section's heading would hide all the keys after it.
bool is_readable(std::string_view line) {
  const std::string_view text = trimmed(line);
  if (text.empty() || line.size() > longest_line) return false;
  if (!text.starts_with('[')) return text.find('=') != std::string_view::npos;
  return text.ends_with(']') && text.size() > 2 &&
         std::ranges::all_of(text.substr(1, text.size() - 2), [](unsigned char letter) {
           return std::isalnum(letter) != 0 || letter == '_' || letter == ' ' || letter == '-' ||
                  letter == '.';
         });
}

std::string_view key_of(std::string_view line) { return trimmed(line.substr(0, line.find('='))); }

std::string_view value_of(std::string_view line) {
  return trimmed(line.substr(line.find('=') + 1));
}

std::uint32_t hash_of(std::string_view key) {
  std::uint32_t hash = 2166136261U;  // Fowler, Noll and Vo's, which is quick on short keys.
  for (const char letter : key) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619U;
  return hash;
}

std::uint32_t hash_part(std::uint64_t line) { return static_cast<std::uint32_t>(line >> 32); }
std::size_t place_part(std::uint64_t line) { return static_cast<std::uint32_t>(line); }

/// By the hash alone, keeping the order of lines with equal ones. A radix sort, in three passes
/// of 11 bits, takes a tenth of the time of a comparing one on a million lines.
void sort_by_hash(std::vector<std::uint64_t>& lines) {
  constexpr int digit_bits = 11;
  constexpr std::uint64_t digit_mask = (1U << digit_bits) - 1;
  std::vector<std::uint64_t> sorted(lines.size());
  for (int shift = 32; shift < 64; shift += digit_bits) {
    std::array<std::size_t, digit_mask + 1> starts{};
    for (const std::uint64_t line : lines) ++starts[(line >> shift) & digit_mask];
    std::size_t start = 0;
    for (std::size_t& count : starts) start += std::exchange(count, start);
    for (const std::uint64_t line : lines) sorted[starts[(line >> shift) & digit_mask]++] = line;
    lines.swap(sorted);
  }
}

}  // namespace

IniText::IniText(std::string_view content) {
  text_.reserve(std::min(content.size(), largest_text) + section_heading.size());
  text_ = section_heading;  // In case the heading itself is lost; new keys go under it.
  bool in_section = true;
  // Any control character ends a line, so that a key survives the zeros written in front of it.
  while (!content.empty()) {
    std::string_view line = content.substr(
        0, static_cast<std::size_t>(std::ranges::find_if(content, is_control) - content.begin()));
    content.remove_prefix(std::min(line.size() + 1, content.size()));
    // All of them, or the next load would take off another and read a different key.
    while (line.starts_with(byte_order_mark)) line.remove_prefix(byte_order_mark.size());
    if (!is_readable(line) || text_.size() + line.size() >= largest_text) continue;
    if (const std::optional<std::string_view> name = heading_of(line)) {
      in_section = trimmed(*name) == section;
      if (in_section && text_.size() == section_heading.size()) continue;  // It is there already.
    } else if (in_section) {
      lines_.push_back(std::uint64_t{hash_of(key_of(line))} << 32 | text_.size());
    }
    (text_ += line) += '\n';
  }
  sort_by_hash(lines_);
}

std::optional<std::string_view> IniText::value_at(std::size_t line, std::string_view key) const {
  const std::string_view text = std::string_view(text_).substr(line);
  const std::string_view whole = text.substr(0, text.find('\n'));
  if (key_of(whole) != key) return std::nullopt;
  return value_of(whole);
}

std::optional<std::size_t> IniText::last_line_of(std::string_view key) const {
  const std::uint32_t hash = hash_of(key);
  const auto first = std::ranges::lower_bound(lines_, hash, {}, hash_part);
  for (auto line = std::ranges::upper_bound(lines_, hash, {}, hash_part); line != first;) {
    --line;
    if (value_at(place_part(*line), key)) return place_part(*line);
  }
  return std::nullopt;
}

std::optional<double> IniText::find(std::string_view key) const {
  const std::optional<std::size_t> line = last_line_of(key);
  if (!line) return std::nullopt;
  return parse_number<double>(*value_at(*line, key));
}

SavedValues IniText::all() const {
  SavedValues values;
  std::vector<std::size_t> places(lines_.size());
  std::ranges::transform(lines_, places.begin(), place_part);
  std::ranges::sort(places);  // So that the last line of a key is the one kept.
  for (const std::size_t place : places) {
    const std::string_view text = std::string_view(text_).substr(place);
    const std::string_view line = text.substr(0, text.find('\n'));
    const std::optional<double> value = parse_number<double>(value_of(line));
    if (value) {
      values.insert_or_assign(std::string(key_of(line)), *value);
    } else if (const auto unusable = values.find(key_of(line)); unusable != values.end()) {
      values.erase(unusable);
    }
  }
  return values;
}

std::vector<std::string_view> IniText::with(const SavedValues& values, std::string& lines) const {
  // All the lines first, so that the views into them stay where they are.
  lines.clear();
  std::vector<std::pair<std::size_t, const SavedValues::value_type*>> changed;
  for (const auto& entry : values) {
    if (const std::optional<std::size_t> line = last_line_of(entry.first)) {
      changed.emplace_back(*line, &entry);
    } else {
      lines += fmt::format("{}={}\n", entry.first, entry.second);
    }
  }
  const std::size_t added_bytes = lines.size();
  std::ranges::sort(changed);
  std::vector<std::size_t> ends_of_changed;
  for (const auto& [line, entry] : changed) {
    lines += fmt::format("{}={}\n", entry->first, entry->second);
    ends_of_changed.push_back(lines.size());
  }

  const std::string_view text(text_);
  const std::string_view all_lines(lines);
  // New keys go under the heading, which every text begins with.
  std::vector<std::string_view> pieces{text.substr(0, section_heading.size()),
                                       all_lines.substr(0, added_bytes)};
  std::size_t copied = section_heading.size();
  std::size_t copied_line = added_bytes;
  for (std::size_t index = 0; index < changed.size(); ++index) {
    const std::size_t line = changed[index].first;
    pieces.push_back(text.substr(copied, line - copied));
    pieces.push_back(all_lines.substr(copied_line, ends_of_changed[index] - copied_line));
    copied = text.find('\n', line) + 1;
    copied_line = ends_of_changed[index];
  }
  pieces.push_back(text.substr(copied));
  return pieces;
}

}  // namespace vusk
