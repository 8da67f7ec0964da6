#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "runtime/services.hpp"

namespace vusk {

/// The section `variables` of an ini file. Whatever else is readable in the file is kept.
///
/// If it cannot be written the game plays on from memory: that is said once on standard error, and
/// tried again at the next change. A file that could not be opened is never replaced, since it may
/// hold all the progress.
class SaveFile : public SaveMedium {
 public:
  explicit SaveFile(std::filesystem::path file) : file_(std::move(file)) {}

  SavedValues load() override;
  void store(const SavedValues& values) override;

 private:
  std::filesystem::path file_;
  std::string readable_;  ///< The lines of the file that could be read.
  std::error_code read_error_;
  bool has_complained_ = false;
};

}  // namespace vusk
