// The types of the constants that the bake writes into "asset_names.hpp".
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace vusk {

enum class Sprite : std::uint16_t { none = 0xffff };
enum class Sound : std::uint16_t {};
enum class Path : std::uint16_t {};

/// The name of a field of a row, as a compiler's message shows it: `FieldName<5>{"idle"}`.
template <std::size_t length>
struct FieldName {
  consteval FieldName(const char (&name)[length]) {  // NOLINT(*-explicit-*, *-avoid-c-arrays)
    std::copy_n(name, length, text);
  }
  char text[length]{};  // NOLINT(*-avoid-c-arrays): a string literal's letters
};

/// A sprite that a row of data cannot do without, in its field `field`. It has no default, so a
/// row that leaves it out does not compile, where a plain `Sprite` would quietly be the first
/// sprite of all; and the compiler names the field that the row left out.
template <FieldName field>
class RequiredSprite {
 public:
  constexpr RequiredSprite(Sprite sprite) : sprite_(sprite) {}  // NOLINT(*-explicit-*)
  constexpr operator Sprite() const { return sprite_; }         // NOLINT(*-explicit-*)

  /// Made only for a row that leaves the field out, which it stops.
  template <bool left_out = true>
  constexpr RequiredSprite() {
    static_assert(
        !left_out,
        "a row of data leaves out a picture that it needs: the lines above name the "
        "row, which it is required from, and the field, as field = FieldName<5>{\"idle\"}");
  }

 private:
  Sprite sprite_ = Sprite::none;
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
