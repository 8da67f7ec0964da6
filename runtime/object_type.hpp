#pragma once

#include <memory>
#include <string_view>
#include <type_traits>

#include "runtime/behaviour.hpp"

namespace vusk {

/// An object is a constant row of data, its *kind*, whose `Type` is the class of its instances.
/// This is the kind of an object that needs no data.
template <class T>
struct Plain {
  using Type = T;
};

/// An instance before its Create. A class that needs its row takes it in its constructor.
template <class Kind>
std::unique_ptr<typename Kind::Type> make_instance(const Kind& kind) {
  using T = typename Kind::Type;
  std::unique_ptr<T> instance;
  if constexpr (std::is_constructible_v<T, const Kind&>) {
    instance = std::make_unique<T>(kind);
  } else {
    instance = std::make_unique<T>();
  }
  instance->record = {.behaviour = &behaviour_of<T>, .kind = &kind};
  return instance;
}

/// A kind under the name by which maps know it.
struct ObjectType {
  std::string_view name;
  const void* kind = nullptr;
  std::unique_ptr<Instance> (*make)() = nullptr;
};

template <const auto& Kind>
constexpr ObjectType object_type(std::string_view name) {
  return {name, &Kind, []() -> std::unique_ptr<Instance> { return make_instance(Kind); }};
}

}  // namespace vusk
