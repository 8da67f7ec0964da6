#pragma once

#include <cstdint>

namespace vusk {

/// Alpha in the top byte, then red, green and blue, each already multiplied by the alpha.
using Pixel = std::uint32_t;

constexpr unsigned alpha_of(Pixel pixel) { return pixel >> 24U; }

/// A pixel with 16 bits for each channel, so that one multiplication weighs all four.
using WidePixel = std::uint64_t;

inline constexpr unsigned full_weight = 256;
inline constexpr WidePixel low_bytes = 0x00ff00ff00ff00ff;

constexpr WidePixel widened(Pixel pixel) { return (pixel | WidePixel{pixel} << 24U) & low_bytes; }
constexpr Pixel narrowed(WidePixel wide) { return static_cast<Pixel>(wide | wide >> 24U); }

/// The rounded mean, from a sum of pixels whose weights add up to `full_weight`.
constexpr WidePixel mean_of(WidePixel sum) { return (sum + 0x0080008000800080) >> 8U & low_bytes; }

constexpr WidePixel mixed(WidePixel a, WidePixel b, unsigned weight_of_b) {
  return mean_of(a * (full_weight - weight_of_b) + b * weight_of_b);
}

constexpr Pixel dimmed(Pixel pixel, unsigned weight) {
  return ((pixel & 0xff00ffU) * weight >> 8U & 0xff00ffU) |
         ((pixel >> 8U & 0xff00ffU) * weight & 0xff00ff00U);
}

constexpr Pixel over(Pixel top, Pixel under) {
  return top + dimmed(under, full_weight - alpha_of(top));
}

/// From a pixel whose colours are not yet multiplied by its alpha.
constexpr Pixel premultiplied(Pixel straight) {
  return dimmed(straight & 0xffffffU, alpha_of(straight) + 1) | (straight & 0xff000000U);
}

}  // namespace vusk
