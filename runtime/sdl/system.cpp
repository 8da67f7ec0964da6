#include "runtime/sdl/system.hpp"

#include "runtime/sdl/sdl.hpp"

namespace vusk {

std::string preferred_language() {
  const Owned<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
  return locales && locales->language != nullptr ? locales->language : "en";
}

std::filesystem::path user_folder(const char* application) {
  if (const Owned<char, SDL_free> folder{SDL_GetPrefPath("", application)}) return folder.get();
  if (const char* data = SDL_getenv("XDG_DATA_HOME"))
    return std::filesystem::path(data) / application;
  const char* home = SDL_getenv("HOME");
  return std::filesystem::path(home != nullptr ? home : "/nonexistent") / ".local/share" /
         application;
}

void SystemBrowser::open(std::string_view address) { SDL_OpenURL(std::string(address).c_str()); }

}  // namespace vusk
