#pragma once

#include <cstdint>

#include "runtime/asset_ids.hpp"
#include "runtime/geometry.hpp"
#include "runtime/motion.hpp"

namespace vusk {

struct Behaviour;

/// One thing in a room. A class derived from it handles an event by having a function of that
/// name (behaviour.hpp lists them), and may hide the three constants with its own. It holds only
/// values and pointers to constant data, so that a copy of it can live in a copy of the game.
struct Instance {
  static constexpr int rank = 0;   ///< A lower rank steps earlier; then the order of creation.
  static constexpr int depth = 0;  ///< A greater depth is drawn earlier; then likewise.
  static constexpr bool findable = false;  ///< Whether other instances can look for it.

  Instance() = default;
  Instance(const Instance&) = default;
  Instance& operator=(const Instance&) = delete;
  virtual ~Instance() = default;

  Point position() const { return {x, y}; }
  void move_to(Point point) {
    x = point.x;
    y = point.y;
  }

  /// Whether it was created from this row of data.
  template <class Kind>
  bool is(const Kind& row) const {
    return record.kind == &row;
  }

  /// An instance that is no longer active finishes its event, and is then neither found nor drawn.
  bool is_active() const { return record.state == State::active; }
  void remove() { record.state = State::removed; }
  void deactivate() { record.state = State::deactivated; }

  enum class State : std::uint8_t { active, deactivated, removed };

  /// The runtime's own.
  struct Record {
    const Behaviour* behaviour = nullptr;
    const void* kind = nullptr;
    std::uint64_t id = 0;
    State state = State::active;
  } record;

  double x = 0;
  double y = 0;
  Sprite sprite = Sprite::none;
  int alarm = 0;  ///< Steps until its alarm event; 0 for none.
  double frame = 0;
  double animation_speed = 1;  ///< Frames per step.
  double facing = 1;           ///< -1 mirrors the picture and the mask.
  double vertical_scale = 1;   ///< -1 turns them upside down.
  Motion motion;
  PathFollower path;
};

}  // namespace vusk
