#include "runtime/ini_store.hpp"

#include <utility>

namespace vusk {

IniStore::IniStore(std::shared_ptr<const SavedLookup> loaded)
    : loaded_(loaded ? std::move(loaded) : std::make_shared<SavedMap>()),
      written_(std::make_shared<const SavedValues>()) {}

double IniStore::read(std::string_view key, double fallback) const {
  if (const auto found = written_->find(key); found != written_->end()) return found->second;
  return loaded_->find(key).value_or(fallback);
}

void IniStore::write(std::string_view key, double value) {
  const auto found = written_->find(key);
  const std::optional<double> held = found != written_->end() ? found->second : loaded_->find(key);
  if (held == value) return;
  auto changed = std::make_shared<SavedValues>(*written_);
  changed->insert_or_assign(std::string(key), value);
  written_ = std::move(changed);
  changed_ = true;
}

SavedValues IniStore::values() const {
  SavedValues all = loaded_->all();
  for (const auto& [key, value] : *written_) all.insert_or_assign(key, value);
  return all;
}

void IniStore::flush(SaveMedium& medium) {
  if (std::exchange(changed_, false)) medium.store(*written_);
}

}  // namespace vusk
