// The types of the constants that the bake writes into "asset_names.hpp".
#pragma once

#include <cstdint>
#include <string_view>

namespace vusk {

enum class Sprite : std::uint16_t { none = 0xffff };
enum class Sound : std::uint16_t {};
enum class Path : std::uint16_t {};

struct Room {
  std::string_view name;

  constexpr bool operator==(const Room&) const = default;
};

/// How many assets of each kind have a constant.
struct AssetCounts {
  std::size_t sprites = 0;
  std::size_t sounds = 0;
  std::size_t paths = 0;
};

}  // namespace vusk
