/*
 * Finds, opens and caches fonts, and draws text that was broken into lines onto surfaces whose
 * alpha holds the glyphs. Measuring and drawing both fetch their font through Get, so the widths
 * used for breaking lines come from the font that draws them. The library owns its fonts and
 * closes them when it is destroyed, so pointers from Get must not outlive it. A rendered surface
 * belongs to the caller, who has to free it.
 */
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
    // The error code overload does not throw; a file that cannot be examined counts as missing.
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
    // Fonts have to be closed before TTF_Quit. Null entries are remembered failures.
    for (auto& [key, font] : fonts) {
        if (font) TTF_CloseFont(font);
    }
    if (ready) TTF_Quit();
}

// Tries the name in the game's own folder, then in the system folder, then the default font in the
// same order. A name that is not plain goes straight to the default, and the result is empty when
// that is missing too.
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
    // Clamped before the key is made, so sizes 600 and 900 share the entry for 512.
    pixelSize = std::clamp(pixelSize, MinPixelSize, MaxPixelSize);
    const auto key = std::make_pair(std::string(name), pixelSize);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;

    TTF_Font* font = nullptr;
    if (auto file = FindFontFile(name)) {
        font = TTF_OpenFont(file->string().c_str(), pixelSize);
        // The insert succeeds only the first time for a name, so failures at further sizes stay
        // quiet.
        if (!font && reported.insert(key.first).second) {
            Log::Error("The font file {0} could not be opened: {1}", file->string(), TTF_GetError());
        }
    } else if (reported.insert(key.first).second) {
        Log::Error("No font file for \"{0}\" and no {1}.ttf in Assets/Fonts or {2} (install fonts-dejavu-core); text is not drawn.",
                   name, DefaultFont, SystemFontFolder);
    }
    // Failures are stored as null as well, which spares a new file search on each later request. A
    // font added afterwards is therefore not noticed for that name and size.
    fonts[key] = font;
    return font;
}

SDL_Surface* FontLibrary::Render(std::string_view fontName, int pixelSize, const std::string& text, int wrapWidth,
                                 LineAlignment alignment) {
    // Without a font every width measures 0, so there would be nothing to break lines by.
    if (text.empty() || !Get(fontName, pixelSize)) return nullptr;
    FontMeasure measure(*this, std::string(fontName));
    return Render(fontName, text, BreakLines(text, pixelSize, wrapWidth, measure), alignment);
}

SDL_Surface* FontLibrary::Render(std::string_view fontName, std::string_view text, const TextLayout& layout,
                                 LineAlignment alignment) {
    // Nothing to draw gives null, just as a failure does, so callers must expect it.
    if (text.empty() || layout.width <= 0 || layout.height <= 0) return nullptr;
    TTF_Font* font = Get(fontName, layout.pixelSize);
    if (!font) return nullptr;
    SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, layout.width, layout.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!block) return nullptr;
    // Clear pixels are white rather than black, so that smooth scaling does not pull a dark fringe
    // into the glyph edges.
    SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 0));
    const SDL_Color white{255, 255, 255, 255};
    std::string line;
    for (size_t index = 0; index < layout.lines.size(); ++index) {
        const TextLine& range = layout.lines[index];
        // An empty line draws nothing but keeps its row, since the height comes from the index: at
        // a line height of 20, index 2 starts at y = 40.
        if (range.length == 0) continue;
        // SDL_ttf reads up to a terminating zero, which a piece of a longer text lacks, so the
        // line is copied.
        line.assign(text.substr(range.begin, range.length));
        SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, line.c_str(), white);
        if (!drawn) continue;
        // Copied as it is (no blending), so the glyphs' coverage becomes the block's alpha.
        SDL_SetSurfaceBlendMode(drawn, SDL_BLENDMODE_NONE);
        SDL_Rect place{LineOffset(layout, range, alignment), static_cast<int>(index) * layout.lineHeight, drawn->w, drawn->h};
        SDL_BlitSurface(drawn, nullptr, block, &place);
        SDL_FreeSurface(drawn);
    }
    return block;
}

int FontMeasure::Width(std::string_view line, int pixelSize) {
    TTF_Font* font = fonts.Get(fontName, pixelSize);
    // A missing font or a failed measurement counts as width 0, the same as an empty line.
    if (!font || line.empty()) return 0;
    scratch.assign(line);
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(font, scratch.c_str(), &width, &height) != 0) return 0;
    return width;
}

int FontMeasure::LineHeight(int pixelSize) {
    TTF_Font* font = fonts.Get(fontName, pixelSize);
    // The larger value is used because a font's line skip can be smaller than its height, and rows
    // would then overlap.
    return font ? std::max(TTF_FontLineSkip(font), TTF_FontHeight(font)) : 0;
}

int LineOffset(const TextLayout& layout, const TextLine& line, LineAlignment alignment) {
    switch (alignment) {
        case LineAlignment::Left: return 0;
        case LineAlignment::Center: return (layout.width - line.width) / 2;
        case LineAlignment::Right: return layout.width - line.width;
    }
    return 0;
}

}  // namespace Engine
