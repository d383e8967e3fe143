#pragma once

#include "Engine/UI/TextLayout.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace Engine {

enum class LineAlignment { Left, Center, Right };

// TrueType fonts by name and pixel size, through SDL2_ttf. A name is looked up as
// Assets/Fonts/<name>.ttf under the resource root (the game may ship its own), then in the
// system's DejaVu folder; an unknown name falls back to DejaVuSans, which covers the game's four
// languages.
class FontLibrary {
public:
    static constexpr const char* DefaultFont = "DejaVuSans";
    static constexpr const char* SystemFontFolder = "/usr/share/fonts/truetype/dejavu";

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The file a font name resolves to (the default font for an empty or unknown name);
    // nothing when not even the default font is installed.
    static std::optional<std::filesystem::path> FindFontFile(std::string_view name);

    // The font at that pixel size; nullptr (logged once per name) when no font file is found.
    TTF_Font* Get(std::string_view name, int pixelSize);

    // UTF-8 text drawn white on transparent (tinted when drawn), lines broken between words at
    // `wrapWidth` pixels when positive (see BreakLines) and at '\n'. The caller frees the
    // surface; nullptr for empty text or when no font is available.
    SDL_Surface* Render(std::string_view fontName, int pixelSize, const std::string& text, int wrapWidth,
                        LineAlignment alignment);
    // The lines of a layout of that text, each placed in the block by the alignment.
    SDL_Surface* Render(std::string_view fontName, std::string_view text, const TextLayout& layout, LineAlignment alignment);

private:
    std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    std::set<std::string> reported;
    bool ready = false;
};

// A font of the library measuring text for the layout (a font that cannot be opened measures
// everything as empty).
class FontMeasure : public TextMeasure {
public:
    FontMeasure(FontLibrary& fonts, std::string fontName) : fonts(fonts), fontName(std::move(fontName)) {}

    int Width(std::string_view line, int pixelSize) override;
    int LineHeight(int pixelSize) override;

private:
    FontLibrary& fonts;
    std::string fontName;
    std::string scratch;  // the line as a C string for SDL_ttf, reused
};

// Where a line of a layout starts in its block, in pixels from the block's left edge.
int LineOffset(const TextLayout& layout, const TextLine& line, LineAlignment alignment);

}  // namespace Engine
