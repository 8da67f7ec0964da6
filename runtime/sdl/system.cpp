#include "runtime/sdl/system.hpp"

#include "runtime/sdl/sdl.hpp"

namespace vusk {

std::string preferred_language() {
  const Owned<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
  return locales && locales->language != nullptr ? locales->language : "en";
}

void SystemBrowser::open(std::string_view address) { SDL_OpenURL(std::string(address).c_str()); }

}  // namespace vusk
