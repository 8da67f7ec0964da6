#include "runtime/desktop/atomic_file.hpp"

#include <dirent.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "runtime/owned.hpp"

namespace vusk {
namespace {

namespace fs = std::filesystem;

void require(bool success) {
  if (!success) throw std::system_error(errno, std::generic_category());
}

void write_to_disk(const fs::path& file, std::string_view content) {
  const Owned<std::FILE, std::fclose> out(std::fopen(file.c_str(), "wbe"));
  require(out != nullptr);
  require(std::fwrite(content.data(), 1, content.size(), out.get()) == content.size());
  require(std::fflush(out.get()) == 0 && fsync(fileno(out.get())) == 0);
}

}  // namespace

void replace_file(const fs::path& file, std::string_view content) {
  const fs::path folder = fs::absolute(file).parent_path();
  const fs::path draft = file.string() + ".new";
  fs::create_directories(folder);
  write_to_disk(draft, content);
  fs::rename(draft, file);
  // The new name is on the disk only once its folder is.
  if (const Owned<DIR, closedir> entries{opendir(folder.c_str())}) fsync(dirfd(entries.get()));
}

}  // namespace vusk
