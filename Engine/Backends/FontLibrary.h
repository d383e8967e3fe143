#pragma once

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

    // UTF-8 text drawn white on transparent (tinted when drawn), lines broken at
    // `wrapWidth` pixels when positive and at '\n'. The caller frees the surface; nullptr for
    // empty text or when no font is available.
    SDL_Surface* Render(std::string_view fontName, int pixelSize, const std::string& text, int wrapWidth,
                        LineAlignment alignment);

private:
    std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    std::set<std::string> reported;
    bool ready = false;
};

}  // namespace Engine
