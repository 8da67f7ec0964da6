/*
 * Keeps saved numbers in two layers: a loaded one that never changes and, over it, the values
 * written since, which win every lookup. A change that alters nothing held is dropped. Any other
 * goes into the upper layer at once and into a queue, which a flush hands to the medium.
 */
#include "runtime/ini_store.hpp"

#include <utility>

namespace vusk {

IniStore::IniStore(std::shared_ptr<const SavedLookup> loaded)
    : loaded_(loaded ? std::move(loaded) : std::make_shared<SavedMap>()),
      written_(std::make_shared<const SavedValues>()) {}

std::optional<double> IniStore::held(std::string_view key) const {
  if (const auto found = written_->find(key); found != written_->end()) return found->second;
  return loaded_->find(key);
}

double IniStore::read(std::string_view key, double fallback) const {
  return held(key).value_or(fallback);
}

void IniStore::write(std::string_view key, double value) {
  change(key, {.value = value, .merge = Merge::replace});
}

void IniStore::raise(std::string_view key, double value) {
  change(key, {.value = value, .merge = Merge::raise});
}

void IniStore::change(std::string_view key, SavedChange change) {
  if (!change.alters(held(key))) return;
  // Copies of the store may share the old map, so the change goes into a fresh one and theirs
  // stays as it was.
  auto changed = std::make_shared<SavedValues>(*written_);
  changed->insert_or_assign(std::string(key), change.value);
  written_ = std::move(changed);
  unflushed_.insert_or_assign(std::string(key), change);
}

SavedValues IniStore::values() const {
  SavedValues all = loaded_->all();
  for (const auto& [key, value] : *written_) all.insert_or_assign(key, value);
  return all;
}

void IniStore::flush(SaveMedium& medium) {
  if (unflushed_.empty()) return;
  medium.store(std::exchange(unflushed_, {}));
}

}  // namespace vusk
