// The types of the constants that the bake writes below "names/", a header for each source.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

namespace vusk {

/// An asset that the code may name, as the bake lists it. Its number is its place in that list,
/// and the bake writes it in one source file alone, so that the headers of the constants hold no
/// number: a sprite that comes or goes changes the header of its own sheet and nothing else.
struct AssetName {
  std::string_view name;
  std::uint16_t number = 0;
};

enum class AssetKind : std::uint8_t { sprite, sound, path };

/// A sprite, sound or path: where its name lies, which the linker works out. Two are equal when
/// they are the same asset; they sort by number.
template <AssetKind kind>
class AssetId {
 public:
  /// No asset at all.
  constexpr AssetId() = default;
  constexpr explicit AssetId(const AssetName& name) : name_(&name) {}

  static const AssetId none;

  /// Its place in the catalog. Not for `none`.
  std::size_t number() const { return name_->number; }

  friend constexpr bool operator==(AssetId, AssetId) = default;
  friend auto operator<=>(AssetId a, AssetId b) { return a.rank() <=> b.rank(); }

 private:
  /// `none` comes after every asset.
  std::size_t rank() const {
    return name_ == nullptr ? std::numeric_limits<std::size_t>::max() : number();
  }

  const AssetName* name_ = nullptr;
};

template <AssetKind kind>
inline constexpr AssetId<kind> AssetId<kind>::none{};

using Sprite = AssetId<AssetKind::sprite>;
using Sound = AssetId<AssetKind::sound>;
using Path = AssetId<AssetKind::path>;

/// A sprite that a row of data cannot do without. It has no default, so a row that leaves it out
/// does not compile, where a plain `Sprite` would quietly be none.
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
  std::span<const AssetName* const> sprites;
  std::span<const AssetName* const> sounds;
  std::span<const AssetName* const> paths;
};

/// Those that this program was built with, which the bake writes beside the constants.
extern const AssetNames named_assets;

}  // namespace vusk
