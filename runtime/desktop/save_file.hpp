#pragma once

#include <filesystem>
#include <string>
#include <utility>

#include "runtime/services.hpp"

namespace vusk {

/// The section `variables` of an ini file. Whatever else is readable in the file is kept.
///
/// If it cannot be written the game plays on from memory: that is said once on standard error, and
/// tried again at the next change.
class SaveFile : public SaveMedium {
 public:
  explicit SaveFile(std::filesystem::path file) : file_(std::move(file)) {}

  SavedValues load() override;
  void store(const SavedValues& values) override;

 private:
  std::filesystem::path file_;
  std::string readable_;  ///< The lines of the file that could be read.
  bool has_complained_ = false;
};

}  // namespace vusk
