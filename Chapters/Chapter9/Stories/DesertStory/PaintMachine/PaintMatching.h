#pragma once

#include "Engine/Core/Color.h"

#include <functional>
#include <vector>

namespace Engine {
class Sprite;
}

namespace Game::PaintMatching {

// A layer as the matching sees it: the stencil's shape (compared by identity) and its colour.
struct Layer {
    const Engine::Sprite* sprite = nullptr;
    Engine::Color color;
};

// What is known of a stencil shape: the shapes that contain it entirely and those it does not
// overlap. A shape the lookup does not know has neither.
struct Relations {
    std::vector<const Engine::Sprite*> includedIn;
    std::vector<const Engine::Sprite*> disjoint;
};
using RelationsLookup = std::function<const Relations*(const Engine::Sprite*)>;

// Two colours are equal when their squared four-component distance is below 1e-10.
bool ColorsEqual(const Engine::Color& a, const Engine::Color& b);

// The layers that still show, in painting order: the last layer of each stencil (earlier ones
// through the same stencil are covered), then without the layers painted over by a containing
// shape or repainting an area of their own colour.
std::vector<Layer> VisibleLayers(const std::vector<Layer>& painted, const std::vector<const Engine::Sprite*>& stencils,
                                 const RelationsLookup& relations);

// Position i of the visible layers matches one of the accepted layers of phase i, and there are
// as many layers as phases.
bool Matches(const std::vector<Layer>& visible, const std::vector<std::vector<Layer>>& phases);

// The index of the first redundant layer, or -1.
int FindRedundantLayer(const std::vector<Layer>& layers, const RelationsLookup& relations);

}  // namespace Game::PaintMatching
