#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/desktop/ini_text.hpp"
#include "runtime/services.hpp"

namespace vusk {

/// The section `variables` of an ini file. Whatever else is readable in the file is kept, and so
/// are the keys that other copies of the game write into it: each write takes a lock that they
/// all take, reads the file again, and changes only the keys changed since this copy's last one.
///
/// If it cannot be written the game plays on from memory: that is said once on standard error, and
/// the changes are tried again with the next one. A file that cannot be read to its end is never
/// replaced, since it may hold all the progress, and nor is anything but a plain file.
class SaveFile : public SaveMedium {
 public:
  explicit SaveFile(std::filesystem::path file) : file_(std::move(file)) {}

  std::shared_ptr<const SavedLookup> load() override;
  void store(const SavedChanges& changed) override;

 private:
  /// Unless the file still holds `on_disk_`. Throws a std::system_error.
  void read_again();
  /// Whether it changed a value in the file.
  bool lay_over(const SavedChanges& changes);
  std::optional<double> stored(std::string_view key) const;

  std::filesystem::path file_;
  /// The file as this copy last read it, and the values it has written over that since.
  std::shared_ptr<const IniText> read_ = std::make_shared<IniText>("");
  SavedValues written_;
  /// The file's bytes as this copy last read or wrote them, in pieces of `read_` and of these;
  /// none if it could not be read.
  std::optional<std::vector<std::string_view>> on_disk_;
  std::string bytes_read_;
  std::string lines_written_;
  /// Those that could not be written yet.
  SavedChanges unsaved_;
  bool has_complained_ = false;
};

}  // namespace vusk
