/*
 * Merges keyboard, finger and simulated input into one set of keys per step. Player events wait in
 * a queue until `latch` applies them in order and compares the raised keys around each one.
 * Simulated keys skip the queue and show at once.
 */
#include "runtime/input.hpp"

#include <algorithm>
#include <utility>

namespace vusk {

// Clears the state directly instead of queueing releases, so `latch` finds no difference to
// report. Simulated keys stay down.
void Input::let_go() {
  queue_.clear();
  fingers_.clear();
  keyboard_.reset();
  keyboard_from_earlier_room_.reset();
}

void Input::simulate_press(Key key) {
  if (simulated_[code_of(key)]) return;
  for (KeySet* keys : {&simulated_, &pressed_, &simulated_events_.presses}) keys->set(code_of(key));
}

void Input::simulate_release(Key key) {
  if (!simulated_[code_of(key)]) return;
  simulated_.reset(code_of(key));
  for (KeySet* keys : {&released_, &simulated_events_.releases}) keys->set(code_of(key));
}

int Input::add_zone(const Box& box, Key key) {
  zones_.push_back({++last_zone_id_, key, box});
  return last_zone_id_;
}

void Input::remove_zone(int id) {
  std::erase_if(zones_, [&](const TouchZone& zone) { return zone.id == id; });
  // A finger resting on the removed zone gives up its key here, outside `latch`, so no release is
  // raised. A remaining zone with the same key under the finger keeps it.
  for (Finger& finger : fingers_) finger.raised &= keys_under(finger.at);
}

Input::KeyEvents Input::latch() {
  pressed_.reset();
  released_.reset();
  new_touch_.reset();
  // One event at a time, so that a tap between two steps is seen as both a press and a release.
  for (const Event& event : queue_) {
    const KeySet before = raised_keys();
    apply(event);
    const KeySet after = raised_keys();
    pressed_ |= after & ~before;
    // Two fingers on one key count as one hold: lifting the first leaves the key in `after`, and
    // only the second lift releases it.
    released_ |= before & ~after;
  }
  queue_.clear();

  // Takes in what `raised_keys` leaves out, so a key kept down through a change of room still
  // reads as held.
  held_ = keyboard_;
  for (const Finger& finger : fingers_) held_ |= keys_under(finger.at);

  const KeyEvents simulated = std::exchange(simulated_events_, {});
  return {pressed_ | simulated.presses, released_ | simulated.releases};
}

void Input::leave_room() {
  zones_.clear();
  simulated_.reset();
  simulated_events_ = {};
  keyboard_from_earlier_room_ = keyboard_;
  for (Finger& finger : fingers_) finger = {finger.id, finger.at, {}, true};
}

void Input::apply(const Event& event) {
  switch (event.what) {
    case Event::What::press: keyboard_.set(code_of(event.key)); break;
    case Event::What::release:
      keyboard_.reset(code_of(event.key));
      // From here on the key counts as new, and its next press is raised again.
      keyboard_from_earlier_room_.reset(code_of(event.key));
      break;
    case Event::What::touch: move_finger(event.finger, event.at); break;
    case Event::What::lift:
      std::erase_if(fingers_, [&](const Finger& finger) { return finger.id == event.finger; });
      break;
  }
}

void Input::move_finger(FingerId id, Point to) {
  const KeySet under = keys_under(to);
  const auto finger = std::ranges::find(fingers_, id, &Finger::id);
  if (finger == fingers_.end()) {
    fingers_.push_back({id, to, under});
    newest_finger_ = id;
    new_touch_ = to;
  } else {
    // Only crossing into a zone presses its key. A zone added under a resting finger makes the key
    // held, but raises no press until the finger leaves and returns.
    const KeySet entered = finger->from_earlier_room ? KeySet{} : under & ~keys_under(finger->at);
    finger->raised = (finger->raised & under) | entered;
    finger->at = to;
  }
  // Older fingers never take the pointer over, even once the newest has lifted.
  if (id == newest_finger_) pointer_ = to;
}

KeySet Input::keys_under(Point point) const {
  KeySet keys;
  for (const TouchZone& zone : zones_) {
    if (zone.box.contains(point)) keys.set(code_of(zone.key));
  }
  return keys;
}

KeySet Input::raised_keys() const {
  KeySet keys = keyboard_ & ~keyboard_from_earlier_room_;
  for (const Finger& finger : fingers_) keys |= finger.raised;
  return keys;
}

}  // namespace vusk
