#include "runtime/ini_store.hpp"

#include <utility>

namespace vusk {

IniStore::IniStore(SavedValues values)
    : values_(std::make_shared<const SavedValues>(std::move(values))) {}

double IniStore::read(std::string_view key, double fallback) const {
  const auto found = values_->find(key);
  return found == values_->end() ? fallback : found->second;
}

void IniStore::write(std::string_view key, double value) {
  const auto found = values_->find(key);
  if (found != values_->end() && found->second == value) return;
  auto changed = std::make_shared<SavedValues>(*values_);
  changed->insert_or_assign(std::string(key), value);
  values_ = std::move(changed);
  changed_ = true;
}

void IniStore::flush(SaveMedium& medium) {
  if (std::exchange(changed_, false)) medium.store(*values_);
}

}  // namespace vusk
