#pragma once

#include <cstddef>
#include <cstdint>

namespace vusk {

/// A key code. Letters and digits have the codes of their capitals in ASCII.
enum class Key : std::uint8_t {
  back = 8,
  enter = 13,
  space = 32,
  left = 37,
  up = 38,
  right = 39,
  down = 40,
};

inline constexpr std::size_t key_count = 256;

constexpr Key letter_key(char capital) { return static_cast<Key>(capital); }
constexpr Key digit_key(int digit) { return static_cast<Key>('0' + digit); }
constexpr std::size_t code_of(Key key) { return static_cast<std::size_t>(key); }

}  // namespace vusk
