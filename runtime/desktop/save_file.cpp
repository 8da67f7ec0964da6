#include "runtime/desktop/save_file.hpp"

#include <fmt/core.h>

#include <cerrno>
#include <fstream>

#include "runtime/desktop/atomic_file.hpp"

namespace vusk {
namespace {

/// All of the file, in one read. Empty if there is none.
std::string content_of(const std::filesystem::path& file, std::error_code& error) {
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(file, ignored)) return {};
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error.assign(errno, std::generic_category());
    return {};
  }
  std::string content;
  std::array<char, 1 << 16> block{};
  while (in.read(block.data(), block.size()) || in.gcount() > 0) {
    content.append(block.data(), static_cast<std::size_t>(in.gcount()));
  }
  return content;
}

}  // namespace

std::shared_ptr<const SavedLookup> SaveFile::load() {
  loaded_ = std::make_shared<const IniText>(content_of(file_, read_error_));
  return loaded_;
}

void SaveFile::store(const SavedValues& written) {
  try {
    if (read_error_) throw std::system_error(read_error_);
    replace_file(file_, loaded_->with(written));
  } catch (const std::system_error& error) {
    if (std::exchange(has_complained_, true)) return;
    fmt::print(stderr, "{}: progress cannot be saved: {}\n", file_.string(),
               error.code().message());
  }
}

}  // namespace vusk
