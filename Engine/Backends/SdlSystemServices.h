#pragma once

#include "Engine/Platform/System.h"

#include <filesystem>
#include <optional>

namespace Engine {

// The device services through SDL: the preferred locales and the browser (SDL_OpenURL).
class SdlSystemServices : public SystemServices {
public:
    std::vector<std::string> PreferredLanguageCodes() override;
    bool OpenBrowser(const std::string& url) override;

    // SDL's per-user folder for the game ("~/.local/share/PuzzleAdventure" on Linux); nothing
    // when SDL cannot give one.
    static std::optional<std::filesystem::path> PerUserFolder();
    // The folder of the running executable (SDL's base path); nothing when SDL cannot tell.
    static std::optional<std::filesystem::path> ExecutableFolder();
};

}  // namespace Engine
