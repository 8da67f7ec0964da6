#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>

#include "runtime/desktop/file_reading.hpp"
#include "runtime/desktop/ini_text.hpp"
#include "runtime/services.hpp"

namespace vusk {

/// The section `variables` of an ini file. Whatever else is readable in the file is kept, and so
/// are the keys that another copy of the game has written into it since.
///
/// If it cannot be written the game plays on from memory: that is said once on standard error, and
/// tried again at the next change. A file that could not be read to its end is never replaced,
/// since it may hold all the progress.
class SaveFile : public SaveMedium {
 public:
  explicit SaveFile(std::filesystem::path file) : file_(std::move(file)) {}

  std::shared_ptr<const SavedLookup> load() override;
  void store(const SavedValues& written) override;

 private:
  /// Throws a std::system_error.
  void read();

  std::filesystem::path file_;
  std::shared_ptr<const IniText> loaded_ = std::make_shared<IniText>("");
  /// The version of the file that `loaded_` holds.
  std::optional<FileStamp> stamp_;
  std::error_code read_error_;
  bool has_complained_ = false;
};

}  // namespace vusk
