// Stitches screenshots into one contact sheet for a person to look over:
//
//     contact_sheet OUT.png TITLE SHOT.png...
//
// Each shot is scaled into a cell of a grid, four across, with its file name (without ".png")
// under it and the title over the sheet. tools/gallery.sh makes the shots and calls it.

#include "Engine/Backends/FontLibrary.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Four columns make the sheet 16 + 4 * (480 + 16) = 2000 pixels wide, whatever the number of
// shots.
constexpr int Columns = 4;
constexpr int CellWidth = 480;
constexpr int CellHeight = 270;
constexpr int Margin = 16;
constexpr int LabelHeight = 30;
constexpr int TitleHeight = 48;

// Draws white text tinted dark onto the sheet, centred in the box.
void Write(SDL_Surface& sheet, Engine::FontLibrary& fonts, const std::string& text, int pixelSize, SDL_Rect box) {
    // The rendered surface is freed below once it has been copied. When there is none, the box
    // just stays empty.
    SDL_Surface* drawn = fonts.Render(Engine::FontLibrary::DefaultFont, pixelSize, text, box.w, Engine::LineAlignment::Center);
    if (!drawn) return;
    // The modulation multiplies each channel, so white 255 becomes 30, while the alpha that shapes
    // the letters is kept for the blend.
    SDL_SetSurfaceColorMod(drawn, 30, 30, 30);
    SDL_SetSurfaceBlendMode(drawn, SDL_BLENDMODE_BLEND);
    // Text is centred across the box but starts at its top. A text 200 wide in a box of 480 moves
    // in by 140; one wider than the box starts at the left edge and loses its right end.
    SDL_Rect place{box.x + std::max(0, (box.w - drawn->w) / 2), box.y, std::min(drawn->w, box.w), std::min(drawn->h, box.h)};
    // The source is cut to the same size as the target, which keeps long names out of the next
    // cell.
    SDL_Rect source{0, 0, place.w, place.h};
    SDL_BlitSurface(drawn, &source, &sheet, &place);
    SDL_FreeSurface(drawn);
}

}  // namespace

int main(int argc, char** argv) {
    // The output, the title and at least one shot are required, so the list below is never empty.
    // Wrong usage exits with 2, a failure during the work with 1.
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s OUT.png TITLE SHOT.png...\n", argv[0]);
        return 2;
    }
    const std::vector<std::string> shots(argv + 3, argv + argc);
    // Rounds up so that a partly filled row counts: 5 shots give (5 + 3) / 4 = 2 rows.
    const int rows = (static_cast<int>(shots.size()) + Columns - 1) / Columns;
    const int width = Margin + Columns * (CellWidth + Margin);
    const int height = TitleHeight + Margin + rows * (CellHeight + LabelHeight + Margin);
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!sheet) {
        std::fprintf(stderr, "no sheet of %dx%d: %s\n", width, height, SDL_GetError());
        return 1;
    }
    SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 236, 232, 224, 255));
    Engine::FontLibrary fonts;
    Write(*sheet, fonts, argv[2], 32, {Margin, 8, width - 2 * Margin, TitleHeight});

    int failures = 0;
    for (size_t index = 0; index < shots.size(); ++index) {
        // Cells fill row by row. Index 5 is column 1 of row 1, at x = 16 + 496 = 512 and y = 64 +
        // 316 = 380.
        const int column = static_cast<int>(index) % Columns;
        const int row = static_cast<int>(index) / Columns;
        const int x = Margin + column * (CellWidth + Margin);
        const int y = TitleHeight + Margin + row * (CellHeight + LabelHeight + Margin);
        const std::string name = std::filesystem::path(shots[index]).stem().string();
        if (SDL_Surface* shot = IMG_Load(shots[index].c_str())) {
            // Fit the shot into its cell, keeping its shape.
            const float scale = std::min(static_cast<float>(CellWidth) / static_cast<float>(shot->w),
                                         static_cast<float>(CellHeight) / static_cast<float>(shot->h));
            // The smaller ratio wins, and small shots are enlarged too: 400 x 300 has ratios 1.2
            // and 0.9, so it becomes 360 x 270 and is centred with 60 pixels free on each side.
            const int w = static_cast<int>(static_cast<float>(shot->w) * scale);
            const int h = static_cast<int>(static_cast<float>(shot->h) * scale);
            SDL_Rect place{x + (CellWidth - w) / 2, y + (CellHeight - h) / 2, w, h};
            // Copies the pixels as they are; with blending, see-through parts of a shot would take
            // on the colour of the sheet.
            SDL_SetSurfaceBlendMode(shot, SDL_BLENDMODE_NONE);
            SDL_BlitScaled(shot, nullptr, sheet, &place);
            SDL_FreeSurface(shot);
        } else {
            std::fprintf(stderr, "%s could not be read: %s\n", shots[index].c_str(), IMG_GetError());
            // A shot that cannot be read leaves a dark red cell with its name below, so the others
            // keep their places. The sheet is still saved, but the exit status becomes 1.
            SDL_Rect cell{x, y, CellWidth, CellHeight};
            SDL_FillRect(sheet, &cell, SDL_MapRGBA(sheet->format, 120, 40, 40, 255));
            ++failures;
        }
        Write(*sheet, fonts, name, 20, {x, y + CellHeight + 4, CellWidth, LabelHeight});
    }
    // The result is kept so that the sheet can be freed before either way out.
    const int saved = IMG_SavePNG(sheet, argv[1]);
    SDL_FreeSurface(sheet);
    if (saved != 0) {
        std::fprintf(stderr, "%s could not be written: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
