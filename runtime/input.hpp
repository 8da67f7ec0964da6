#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "runtime/geometry.hpp"
#include "runtime/key.hpp"

namespace vusk {

using KeySet = std::bitset<key_count>;
using FingerId = std::int64_t;

/// A rectangle of the display that holds a key down while a finger touches it.
struct TouchZone {
  int id = 0;
  Key key{};
  Box box;
};

/// Keyboard, fingers and simulated keys, merged into the state of one set of keys.
class Input {
 public:
  // What the player does. The next step sees it.
  void press(Key key) { queue_.push_back({.what = Event::What::press, .key = key}); }
  void release(Key key) { queue_.push_back({.what = Event::What::release, .key = key}); }
  void touch(FingerId finger, Point at) { queue_.push_back({Event::What::touch, {}, finger, at}); }
  void lift(FingerId finger) { queue_.push_back({.what = Event::What::lift, .finger = finger}); }
  /// Lets go of every key and finger, and raises no release: the player did not mean one.
  void let_go();

  // What this step sees.
  bool held(Key key) const { return held_[code_of(key)] || simulated_[code_of(key)]; }
  bool pressed(Key key) const { return pressed_[code_of(key)]; }
  bool released(Key key) const { return released_[code_of(key)]; }
  /// Where a finger came down in this step, if one did.
  std::optional<Point> new_touch() const { return new_touch_; }
  std::size_t fingers_down() const { return fingers_.size(); }
  /// Where the newest finger is, or was when it lifted.
  Point pointer() const { return pointer_; }

  /// The rest of this step sees a simulated key at once; its key event comes with the next.
  void simulate_press(Key key);
  void simulate_release(Key key);

  int add_zone(const Box& box, Key key);
  void remove_zone(int id);
  std::span<const TouchZone> zones() const { return zones_; }

  // For the stage.
  struct KeyEvents {
    KeySet presses;
    KeySet releases;
  };
  KeyEvents latch();
  /// The zones go. What is down stays held, but raises neither a press nor a release any more.
  void leave_room();

 private:
  struct Event {
    enum class What { press, release, touch, lift } what;
    Key key{};
    FingerId finger = 0;
    Point at;
  };

  struct Finger {
    FingerId id = 0;
    Point at;
    KeySet raised;  ///< The keys that it pressed, and so will release.
    bool from_earlier_room = false;
  };

  void apply(const Event& event);
  void move_finger(FingerId id, Point to);
  KeySet keys_under(Point point) const;
  KeySet raised_keys() const;

  std::vector<Event> queue_;
  std::vector<Finger> fingers_;
  std::vector<TouchZone> zones_;
  int last_zone_id_ = 0;
  KeySet keyboard_;
  KeySet keyboard_from_earlier_room_;
  KeySet simulated_;
  KeyEvents simulated_events_;
  KeySet held_;
  KeySet pressed_;
  KeySet released_;
  std::optional<Point> new_touch_;
  FingerId newest_finger_ = 0;
  Point pointer_;
};

}  // namespace vusk
