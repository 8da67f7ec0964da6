/*
 * Owns the instances of a room and keeps their turn order. New ones wait at the tail until
 * `begin_step` sorts them in by rank. Removal only marks an instance; `end_step` frees it.
 */
#include "runtime/instance_list.hpp"

#include <algorithm>
#include <utility>

namespace vusk {

InstanceList::InstanceList(const InstanceList& original)
    : in_turn_(original.in_turn_),
      last_id_(original.last_id_),
      last_drawn_id_(original.last_drawn_id_),
      handled_(original.handled_) {
  all_.reserve(original.all_.size());
  // Enlisting the clones in the same order keeps `in_turn_` valid and makes `findable_` point at
  // the clones, not the originals.
  for (const auto& instance : original.all_) enlist(instance->record.behaviour->copy(*instance));
}

Instance& InstanceList::add(std::unique_ptr<Instance> instance) {
  instance->record.id = ++last_id_;
  for (std::size_t event = 0; event < handled_.handlers.size(); ++event) {
    if (const auto handler = instance->record.behaviour->handlers.at(event)) {
      handled_.handlers.at(event) = handler;
    }
  }
  enlist(std::move(instance));
  return *all_.back();
}

// The id counters run on, so instances added later do not pass for already drawn.
void InstanceList::clear() {
  all_.clear();
  findable_.clear();
  in_turn_ = 0;
  handled_ = {};
}

void InstanceList::begin_step() {
  const auto rank_of = [](const auto& instance) { return instance->record.behaviour->rank; };
  for (auto newcomer = all_.begin() + static_cast<std::ptrdiff_t>(in_turn_); newcomer != all_.end();
       ++newcomer) {
    // Everything before the newcomer is already sorted. With ranks 0, 2 and a newcomer of 1, the
    // rotation gives 0, 1, 2; among equal ranks it lands last, which keeps the order of creation.
    std::rotate(std::ranges::upper_bound(all_.begin(), newcomer, rank_of(*newcomer), {}, rank_of),
                newcomer, newcomer + 1);
  }
  in_turn_ = all_.size();
}

void InstanceList::end_step() {
  const auto is_removed = [](const auto& instance) {
    return instance->record.state == Instance::State::removed;
  };
  last_drawn_id_ = last_id_;
  if (std::ranges::none_of(all_, is_removed)) return;
  // Must be counted before the erasure, while the first `in_turn_` places still hold the same
  // instances.
  in_turn_ -= std::ranges::count_if(std::span(all_).first(in_turn_), is_removed);
  // Goes before `all_`, because these plain pointers are followed here and would dangle once their
  // owners are gone.
  std::erase_if(findable_, is_removed);
  std::erase_if(all_, is_removed);
}

std::vector<const Instance*> InstanceList::active() const {
  std::vector<const Instance*> instances;
  for (const auto& instance : all_) {
    if (instance->is_active()) instances.push_back(instance.get());
  }
  std::ranges::sort(instances, {}, [](const Instance* instance) { return instance->record.id; });
  return instances;
}

void InstanceList::enlist(std::unique_ptr<Instance> instance) {
  if (instance->record.behaviour->findable) findable_.push_back(instance.get());
  all_.push_back(std::move(instance));
}

}  // namespace vusk
