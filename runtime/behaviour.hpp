/*
 * Builds, at compile time, a table of plain function pointers for each class of instances, so that
 * a stage can drive objects without knowing their types. describe_class() looks for members with
 * set names, such as step or draw, and wraps each one it finds in a function that casts the
 * instance and the stage back to the class's own types. The casts are unchecked: a table must be
 * used only with instances of its class, on a stage that really is that class's Context.
 */
#pragma once

#include <array>
#include <memory>

#include "runtime/instance.hpp"
#include "runtime/key.hpp"

namespace vusk {

// References need no more than these names here, but the casts need the full types wherever a
// class is described.
class Canvas;
class Stage;

// count must stay last, as it sizes the handler array; it is no event itself.
enum class Event { create, begin_step, alarm, step, end_step, outside_view, outside_room, count };

/// The events that one class of instances handles; the others are null, and cost a step nothing.
struct Behaviour {
  using Handler = void (*)(Instance&, Stage&);
  using KeyHandler = void (*)(Instance&, Stage&, Key);
  using Painter = void (*)(const Instance&, const Stage&, Canvas&);

  constexpr Handler& on(Event event) { return handlers[static_cast<std::size_t>(event)]; }
  constexpr Handler on(Event event) const { return handlers[static_cast<std::size_t>(event)]; }

  // Lower ranks step first: a hero at -1 goes before the run controller at 1.
  int rank = 0;
  // Greater depths are drawn first and so lie further back.
  int depth = 0;
  bool findable = false;
  std::unique_ptr<Instance> (*copy)(const Instance&) = nullptr;
  std::array<Handler, static_cast<std::size_t>(Event::count)> handlers{};
  KeyHandler key_press = nullptr;
  KeyHandler key_release = nullptr;
  Painter draw = nullptr;  ///< Takes the place of drawing the current sprite.
  Painter draw_gui = nullptr;
};

/// Calls a member of `T`, handing it the stage as the game's own `T::Context`.
template <class T, auto Member, class... Arguments>
void call_member(Instance& self, Stage& stage, Arguments... arguments) {
  (static_cast<T&>(self).*Member)(static_cast<typename T::Context&>(stage), arguments...);
}

// The instance and the stage are const here, so T's draw and draw_gui must be const members.
template <class T, auto Member>
void call_painter(const Instance& self, const Stage& stage, Canvas& canvas) {
  (static_cast<const T&>(self).*Member)(static_cast<const typename T::Context&>(stage), canvas);
}

template <class T>
constexpr Behaviour describe_class() {
  // These three have no fallback: a T without a constant rank, depth and findable does not
  // compile.
  Behaviour b{.rank = T::rank, .depth = T::depth, .findable = T::findable};
  // Copies as T, so a class derived from T needs a table of its own, or its copies would lose the
  // derived part.
  b.copy = [](const Instance& self) -> std::unique_ptr<Instance> {
    return std::make_unique<T>(static_cast<const T&>(self));
  };
  // clang-format off
  if constexpr (requires { &T::create; })       b.on(Event::create) = call_member<T, &T::create>;
  // An inherited member is found too. One that is misspelt, overloaded or private is not, and its
  // entry stays null without an error.
  if constexpr (requires { &T::begin_step; })   b.on(Event::begin_step) = call_member<T, &T::begin_step>;
  // The alarm event is the one whose member has another name, ring.
  if constexpr (requires { &T::ring; })         b.on(Event::alarm) = call_member<T, &T::ring>;
  if constexpr (requires { &T::key_press; })    b.key_press = call_member<T, &T::key_press, Key>;
  if constexpr (requires { &T::key_release; })  b.key_release = call_member<T, &T::key_release, Key>;
  if constexpr (requires { &T::step; })         b.on(Event::step) = call_member<T, &T::step>;
  if constexpr (requires { &T::end_step; })     b.on(Event::end_step) = call_member<T, &T::end_step>;
  if constexpr (requires { &T::outside_view; }) b.on(Event::outside_view) = call_member<T, &T::outside_view>;
  if constexpr (requires { &T::outside_room; }) b.on(Event::outside_room) = call_member<T, &T::outside_room>;
  if constexpr (requires { &T::draw; })         b.draw = call_painter<T, &T::draw>;
  if constexpr (requires { &T::draw_gui; })     b.draw_gui = call_painter<T, &T::draw_gui>;
  // clang-format on
  return b;
}

// Inline, so the whole program shares one table for each T.
template <class T>
inline constexpr Behaviour behaviour_of = describe_class<T>();

}  // namespace vusk
