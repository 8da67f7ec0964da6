#pragma once

#include <memory>
#include <string_view>

#include "runtime/services.hpp"

namespace vusk {

/// The saved reals, by key: those loaded, under those written since.
class IniStore {
 public:
  explicit IniStore(std::shared_ptr<const SavedLookup> loaded);

  double read(std::string_view key, double fallback) const;
  void write(std::string_view key, double value);
  /// A copy of every value, to be looked at.
  SavedValues values() const;

  /// Hands the written values to the medium, if a write has changed one.
  void flush(SaveMedium& medium);

 private:
  std::shared_ptr<const SavedLookup> loaded_;  ///< Shared with copies, and never changed.
  /// Few: the keys of the game itself. Shared with copies until one of them changes.
  std::shared_ptr<const SavedValues> written_;
  bool changed_ = false;
};

}  // namespace vusk
