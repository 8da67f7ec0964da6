#pragma once

#include <string_view>

namespace vusk {

/// Throws, in one line that says what to build, if building `target` would change anything: a
/// map, a picture or a rule edited since. Checks nothing where the build is not made by Ninja.
void require_current_build(std::string_view target);

}  // namespace vusk
