// The types of the constants that the bake writes into "asset_names.hpp".
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace vusk {

enum class Sprite : std::uint16_t { none = 0xffff };
enum class Sound : std::uint16_t {};
enum class Path : std::uint16_t {};

/// A sprite that a row of data cannot do without. It has no default, so a row that leaves it out
/// does not compile, where a plain `Sprite` would quietly be the first sprite of all.
class RequiredSprite {
 public:
  constexpr RequiredSprite(Sprite sprite) : sprite_(sprite) {}  // NOLINT(*-explicit-*)
  constexpr operator Sprite() const { return sprite_; }         // NOLINT(*-explicit-*)

 private:
  Sprite sprite_;
};

struct Room {
  std::string_view name;

  constexpr bool operator==(const Room&) const = default;
};

/// The names of the assets that have a constant, in the order of their numbers. A bake that lists
/// others is out of date.
struct AssetNames {
  std::span<const std::string_view> sprites;
  std::span<const std::string_view> sounds;
  std::span<const std::string_view> paths;
};

}  // namespace vusk
