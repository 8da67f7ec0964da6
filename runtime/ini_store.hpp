#pragma once

#include <memory>
#include <string_view>

#include "runtime/services.hpp"

namespace vusk {

/// The saved reals, by key.
class IniStore {
 public:
  explicit IniStore(SavedValues values);

  double read(std::string_view key, double fallback) const;
  void write(std::string_view key, double value);
  const SavedValues& values() const { return *values_; }

  /// Hands the values to the medium, if a write has changed one.
  void flush(SaveMedium& medium);

 private:
  std::shared_ptr<const SavedValues> values_;  ///< Shared with copies until one of them changes.
  bool changed_ = false;
};

}  // namespace vusk
