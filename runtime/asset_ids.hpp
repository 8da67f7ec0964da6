// The types of the constants that the bake writes below "names/", a header for each source.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace vusk {

/// An asset by its number, its place in the bake's list: what the game holds as it runs.
enum class Sprite : std::uint16_t { none = 0xffff };
enum class Sound : std::uint16_t {};
enum class Path : std::uint16_t {};

/// An asset that the code names: where its number lies, which the linker works out. The bake
/// writes the numbers in one source file alone, so that the headers of the constants hold none,
/// and a sprite that comes or goes changes the header of its own sheet and nothing else. Two are
/// equal when they are the same asset.
template <class Id>
class Named {
 public:
  /// Number 0, as a plain `Id{}` is.
  constexpr Named() : number_(&first) {}
  constexpr explicit Named(const Id& number) : number_(&number) {}

  static const Named none;

  operator Id() const { return *number_; }  // NOLINT(*-explicit-*)

  friend constexpr bool operator==(Named, Named) = default;

 private:
  static constexpr Id first{};

  const Id* number_;
};

/// Where a row's sprite that is none points.
inline constexpr Sprite no_sprite = Sprite::none;
template <>
inline constexpr Named<Sprite> Named<Sprite>::none{no_sprite};

/// The name of a field of a row, as a compiler's message shows it: `FieldName<5>{"idle"}`.
template <std::size_t length>
struct FieldName {
  consteval FieldName(const char (&name)[length]) {  // NOLINT(*-explicit-*, *-avoid-c-arrays)
    std::copy_n(name, length, text);
  }
  char text[length]{};  // NOLINT(*-avoid-c-arrays): a string literal's letters
};

/// A sprite that a row of data cannot do without, in its field `field`. It has no default, so a
/// row that leaves it out does not compile, where a plain `Named<Sprite>` would quietly be the
/// first sprite of all; and the compiler names the field that the row left out.
template <FieldName field>
class RequiredSprite {
 public:
  constexpr RequiredSprite(Named<Sprite> sprite) : sprite_(sprite) {}  // NOLINT(*-explicit-*)
  constexpr operator Named<Sprite>() const { return sprite_; }         // NOLINT(*-explicit-*)
  operator Sprite() const { return sprite_; }                          // NOLINT(*-explicit-*)

  /// Made only for a row that leaves the field out, which it stops.
  template <bool left_out = true>
  constexpr RequiredSprite() {
    static_assert(
        !left_out,
        "a row of data leaves out a picture that it needs: the lines above name the "
        "row, which it is required from, and the field, as field = FieldName<5>{\"idle\"}");
  }

 private:
  Named<Sprite> sprite_ = Named<Sprite>::none;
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

/// Those that this program was built with, which the bake writes beside the numbers.
extern const AssetNames named_assets;

}  // namespace vusk
