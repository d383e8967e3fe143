#pragma once

#include "Engine/Core/Color.h"

#include <string>
#include <string_view>

struct SDL_Surface;

namespace Engine {

class FontLibrary;

// The picture drawn for a sprite whose PNG is missing: a rounded shape of the sprite's pixel
// size in a colour of its own (stable per name), with a darker rim and the picture's name
// written on it, so that unfinished scenes stay readable and playable.
class Placeholder {
public:
    // Larger placeholders are made at a reduced size (they are scaled when drawn).
    static constexpr int MaxSide = 2048;

    static Color FillColor(std::string_view name);
    static Color RimColor(std::string_view name);
    // Dark or light, whichever reads better on the fill.
    static Color TextColor(std::string_view name);
    // The name as written: the last part of the resource path.
    static std::string Label(std::string_view resourcePath);

    // An RGBA surface (the caller frees it); never nullptr for a positive size.
    static SDL_Surface* Create(const std::string& resourcePath, int width, int height, FontLibrary& fonts);
};

}  // namespace Engine
