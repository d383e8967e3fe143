#include "Engine/Backends/FontLibrary.h"

#include "Engine/Platform/Log.h"
#include "Engine/Platform/Paths.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>

namespace Engine {
namespace {

constexpr int MinPixelSize = 4;
constexpr int MaxPixelSize = 512;

std::optional<std::filesystem::path> ExistingFont(const std::filesystem::path& folder, std::string_view name) {
    std::error_code error;
    std::filesystem::path file = folder / (std::string(name) + ".ttf");
    if (std::filesystem::is_regular_file(file, error)) return file;
    return std::nullopt;
}

// Font names come from scene files: a plain file name, never a path.
bool IsPlainName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
           name != "." && name != "..";
}

}  // namespace

FontLibrary::FontLibrary() {
    // TTF_Init and TTF_Quit count, so several libraries may live at once.
    ready = TTF_Init() == 0;
    if (!ready) Log::Error("Text cannot be drawn: SDL_ttf did not start ({0})", TTF_GetError());
}

FontLibrary::~FontLibrary() {
    for (auto& [key, font] : fonts) {
        if (font) TTF_CloseFont(font);
    }
    if (ready) TTF_Quit();
}

std::optional<std::filesystem::path> FontLibrary::FindFontFile(std::string_view name) {
    const std::filesystem::path ownFolder = Paths::ResourceRoot() / "Assets" / "Fonts";
    if (IsPlainName(name)) {
        if (auto file = ExistingFont(ownFolder, name)) return file;
        if (auto file = ExistingFont(SystemFontFolder, name)) return file;
    }
    if (auto file = ExistingFont(ownFolder, DefaultFont)) return file;
    return ExistingFont(SystemFontFolder, DefaultFont);
}

TTF_Font* FontLibrary::Get(std::string_view name, int pixelSize) {
    if (!ready) return nullptr;
    pixelSize = std::clamp(pixelSize, MinPixelSize, MaxPixelSize);
    const auto key = std::make_pair(std::string(name), pixelSize);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;

    TTF_Font* font = nullptr;
    if (auto file = FindFontFile(name)) {
        font = TTF_OpenFont(file->string().c_str(), pixelSize);
        if (!font && reported.insert(key.first).second) {
            Log::Error("The font file {0} could not be opened: {1}", file->string(), TTF_GetError());
        }
    } else if (reported.insert(key.first).second) {
        Log::Error("No font file for \"{0}\" and no {1}.ttf in Assets/Fonts or {2} (install fonts-dejavu-core); text is not drawn.",
                   name, DefaultFont, SystemFontFolder);
    }
    fonts[key] = font;
    return font;
}

SDL_Surface* FontLibrary::Render(std::string_view fontName, int pixelSize, const std::string& text, int wrapWidth,
                                 LineAlignment alignment) {
    if (text.empty()) return nullptr;
    TTF_Font* font = Get(fontName, pixelSize);
    if (!font) return nullptr;
    switch (alignment) {
        case LineAlignment::Left: TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_LEFT); break;
        case LineAlignment::Center: TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER); break;
        case LineAlignment::Right: TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_RIGHT); break;
    }
    const SDL_Color white{255, 255, 255, 255};
    // Width 0 breaks lines only at '\n'.
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(std::max(0, wrapWidth)));
    if (!surface) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    return rgba;
}

}  // namespace Engine
