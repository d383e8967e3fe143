#pragma once

// What a player sees on the current world's screen, checked for the faults that make a room hard
// to read or to play (ScreenCheck::Faults lists them, one readable line each):
//   - a picture drawn (by an active, not fully transparent sprite renderer or UI image) with no
//     picture file, or a PNG with fewer than twice the pixels it covers on a 1280x720 screen in
//     either dimension (an SVG is drawn at any size);
//   - a text that spills over its box even at its smallest size, or holds a word wider than its box;
//   - two visible texts whose laid-out lines overlap;
//   - a text or a tappable collider under the room's interface (the HUD: settings gear,
//     inventory bar, hint bulb, arrows, room title, item name bar) or beyond the screen's edges;
//   - a tappable collider that the colliders in front of it cover entirely.
// Texts are laid out exactly as the window draws them (Engine/Backends/UiTextLayout), with the
// real fonts. The HUD's own elements and full-screen blockers and backdrops are exempt.

#include "Engine/Backends/FontLibrary.h"

#include <string>
#include <vector>

namespace ScreenCheck {

// Which faults to look for: the pictures (which do not depend on the screen's shape), and the
// layout of texts and tappable areas.
struct Options {
    bool pictures = true;
    bool layout = true;
};

// The faults of what the current world shows now on a screen of Engine::Screen's size, each as
// "<object path>: <what is wrong>".
std::vector<std::string> Faults(Engine::FontLibrary& fonts, const Options& options);

}  // namespace ScreenCheck
