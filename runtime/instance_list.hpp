#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "runtime/behaviour.hpp"

namespace vusk {

/// The instances of a room, in the order in which they step.
class InstanceList {
 public:
  InstanceList() = default;
  InstanceList(const InstanceList& original);
  InstanceList(InstanceList&&) = default;
  InstanceList& operator=(const InstanceList&) = delete;
  InstanceList& operator=(InstanceList&&) = default;
  ~InstanceList() = default;

  /// Gives it its id. It is found from now on, but takes no turn until `begin_step`.
  Instance& add(std::unique_ptr<Instance> instance);
  void clear();

  void begin_step();
  void end_step();

  /// Whether the last step drew it.
  bool was_drawn(const Instance& instance) const { return instance.record.id <= last_drawn_id_; }

  /// Whether an event is worth raising: false if nothing in this room has ever handled it.
  bool anyone_handles(Event event) const { return handled_.on(event) != nullptr; }

  /// Visits the active instances that were there when this step began.
  template <class Visit>
  void for_each_in_turn(const Visit& visit) {
    visit_first(in_turn_, visit);
  }

  /// Visits all that are active by now. A visit may add more, which are not visited.
  template <class Visit>
  void for_each(const Visit& visit) {
    visit_first(all_.size(), visit);
  }

  /// Looks at all that are active, in the order in which the list holds them: unlike `active`,
  /// it neither sorts them by creation nor makes a list of them.
  template <class Visit>
  void look_at_each(const Visit& visit) const {
    for (const std::unique_ptr<Instance>& instance : all_) {
      if (instance->is_active()) visit(std::as_const(*instance));
    }
  }

  /// The active instances, in the order of their creation.
  std::vector<const Instance*> active() const;

  /// Those of the few classes that are `findable`, active or not.
  std::span<Instance* const> findable() const { return findable_; }

 private:
  template <class Visit>
  void visit_first(std::size_t count, const Visit& visit) {
    for (std::size_t i = 0; i < count; ++i) {
      if (Instance& instance = *all_[i]; instance.is_active()) visit(instance);
    }
  }

  void enlist(std::unique_ptr<Instance> instance);

  std::vector<std::unique_ptr<Instance>> all_;  ///< The first `in_turn_` are sorted by rank.
  std::vector<Instance*> findable_;
  std::size_t in_turn_ = 0;
  std::uint64_t last_id_ = 0;
  std::uint64_t last_drawn_id_ = 0;
  Behaviour handled_;  ///< Has a handler for each event that any instance has had one for.
};

}  // namespace vusk
