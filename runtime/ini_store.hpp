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
  /// Writes the value unless a higher one is held. Another copy of the game may have stored a
  /// higher one still, and the medium keeps that.
  void raise(std::string_view key, double value);
  /// A copy of every value, to be looked at.
  SavedValues values() const;

  /// Hands the values changed since the last flush to the medium, if there are any.
  void flush(SaveMedium& medium);

 private:
  std::optional<double> held(std::string_view key) const;
  void change(std::string_view key, SavedChange change);

  std::shared_ptr<const SavedLookup> loaded_;  ///< Shared with copies, and never changed.
  /// Few: the keys of the game itself. Shared with copies until one of them changes.
  std::shared_ptr<const SavedValues> written_;
  /// Empty at the end of every step.
  SavedChanges unflushed_;
};

}  // namespace vusk
