#include "runtime/desktop/save_file.hpp"

#include <SimpleIni.h>
#include <fmt/core.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>

#include "runtime/desktop/atomic_file.hpp"
#include "runtime/parse.hpp"

namespace vusk {
namespace {

constexpr const char* section = "variables";
constexpr std::size_t longest_line = 1024;
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

bool is_control(char letter) { return static_cast<unsigned char>(letter) < ' ' && letter != '\t'; }

/// Garbage that happened to look like a section's heading would hide all the keys after it.
bool is_readable(std::string_view line) {
  const std::size_t first = line.find_first_not_of(" \t");
  if (first == std::string_view::npos || line.size() > longest_line) return false;
  if (line[first] != '[') return line.find('=') != std::string_view::npos;
  const std::size_t last = line.find_last_not_of(" \t");
  return line[last] == ']' && last > first + 1 &&
         std::ranges::all_of(line.substr(first + 1, last - first - 1), [](unsigned char letter) {
           return std::isalnum(letter) != 0 || letter == '_' || letter == ' ' || letter == '-' ||
                  letter == '.';
         });
}

/// Any control character ends a line, so that a key survives the zeros written in front of it.
std::string readable_lines(std::istream& in) {
  std::string text = fmt::format("[{}]\n", section);  // In case the heading itself is lost.
  std::string line;
  const auto end_line = [&] {
    if (line.starts_with(byte_order_mark)) line.erase(0, byte_order_mark.size());
    if (is_readable(line)) (text += line) += '\n';
    line.clear();
  };
  std::for_each(std::istreambuf_iterator<char>(in), {}, [&](char letter) {
    if (is_control(letter)) {
      end_line();
    } else if (line.size() <= longest_line) {
      line += letter;
    }
  });
  end_line();
  return text;
}

}  // namespace

SavedValues SaveFile::load() {
  std::error_code ignored;
  std::ifstream in;
  if (std::filesystem::is_regular_file(file_, ignored)) {
    in.open(file_, std::ios::binary);
    if (!in) read_error_.assign(errno, std::generic_category());
  }
  readable_ = readable_lines(in);

  CSimpleIniCaseA ini;
  ini.LoadData(readable_);
  SavedValues values;
  if (const auto* entries = ini.GetSection(section)) {
    for (const auto& [key, text] : *entries) {
      if (const auto value = parse_number<double>(text)) values.emplace(key.pItem, *value);
    }
  }
  return values;
}

void SaveFile::store(const SavedValues& values) {
  CSimpleIniCaseA ini;
  ini.SetSpaces(false);
  ini.LoadData(readable_);
  for (const auto& [key, value] : values) {
    ini.SetValue(section, key.c_str(), fmt::format("{}", value).c_str());
  }
  std::string text;
  ini.Save(text);
  try {
    if (read_error_) throw std::system_error(read_error_);
    replace_file(file_, text);
  } catch (const std::system_error& error) {
    if (std::exchange(has_complained_, true)) return;
    fmt::print(stderr, "{}: progress cannot be saved: {}\n", file_.string(),
               error.code().message());
  }
}

}  // namespace vusk
