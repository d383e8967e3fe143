/*
 * Answers the engine's questions about the device through SDL, turning each C result into a C++
 * value. Strings and lists that SDL allocates are copied first and then released with SDL_free,
 * and a failed call comes back as an empty list, false or nullopt.
 */
#include "Engine/Backends/SdlSystemServices.h"

#include "Engine/Platform/Log.h"

#include <SDL2/SDL.h>

namespace Engine {
namespace {

constexpr const char* GameFolderName = "PuzzleAdventure";

}  // namespace

std::vector<std::string> SdlSystemServices::PreferredLanguageCodes() {
    std::vector<std::string> codes;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // The array ends with an entry whose language is null. Only the language is kept, so
        // "en_US" and "en_GB" would both add "en".
        for (const SDL_Locale* locale = locales; locale->language; ++locale) codes.emplace_back(locale->language);
        SDL_free(locales);
    }
    return codes;
}

bool SdlSystemServices::OpenBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Could not open {0}: {1}", url, SDL_GetError());
        return false;
    }
    return true;
}

std::optional<std::filesystem::path> SdlSystemServices::PerUserFolder() {
    char* folder = SDL_GetPrefPath(nullptr, GameFolderName);
    if (!folder) return std::nullopt;
    std::filesystem::path path(folder);
    SDL_free(folder);
    return path;
}

std::optional<std::filesystem::path> SdlSystemServices::ExecutableFolder() {
    char* folder = SDL_GetBasePath();
    if (!folder) return std::nullopt;
    std::filesystem::path path(folder);
    SDL_free(folder);
    return path;
}

}  // namespace Engine
