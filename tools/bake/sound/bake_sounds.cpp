#include "tools/bake/sound/bake_sounds.hpp"

namespace vusk::bake {

void bake_sounds(const std::filesystem::path&, const std::filesystem::path&) {}

}  // namespace vusk::bake
