#include "runtime/desktop/save_file.hpp"

#include <fmt/core.h>

#include "runtime/desktop/atomic_file.hpp"

namespace vusk {
namespace {

/// A save holds a few kilobytes of the game's own, and perhaps much more of other programs'. What
/// lies past this is damage, and is not even read, so that the game starts at once whatever the
/// file's size.
constexpr std::size_t largest_save_bytes = std::size_t{64} << 20;

}  // namespace

std::shared_ptr<const SavedLookup> SaveFile::load() {
  try {
    read();
    read_error_.clear();
  } catch (const std::system_error& error) {
    loaded_ = std::make_shared<const IniText>("");
    read_error_ = error.code();
  }
  return loaded_;
}

void SaveFile::read() {
  FileContent content = read_file(file_, largest_save_bytes);
  loaded_ = std::make_shared<const IniText>(content.text);
  stamp_ = content.stamp;
}

void SaveFile::store(const SavedValues& written) {
  try {
    if (read_error_) throw std::system_error(read_error_);
    // Another copy of the game has written it since: its keys are kept too.
    if (stamp_of(file_) != stamp_) read();
    stamp_ = replace_file(file_, loaded_->with(written));
  } catch (const std::system_error& error) {
    if (std::exchange(has_complained_, true)) return;
    fmt::print(stderr, "{}: progress cannot be saved: {}\n", file_.string(),
               error.code().message());
  }
}

}  // namespace vusk
