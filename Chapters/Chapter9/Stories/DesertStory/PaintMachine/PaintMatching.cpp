/*
 * Works out which painted layers still show on the canvas and whether they form the expected
 * picture. VisibleLayers keeps the latest layer of each stencil, then drops redundant ones until
 * FindRedundantLayer returns -1; Matches compares what is left, position by position, with the
 * accepted options of the phases. Shapes are compared by pointer and colours by ColorsEqual, and
 * nothing is kept between calls.
 */
#include "Chapters/Chapter9/Stories/DesertStory/PaintMachine/PaintMatching.h"

#include <algorithm>
#include <set>

namespace Game::PaintMatching {

namespace {

bool Contains(const std::vector<const Engine::Sprite*>& sprites, const Engine::Sprite* searched) {
    return std::find(sprites.begin(), sprites.end(), searched) != sprites.end();
}

// A layer is redundant when a later layer's shape contains it, whatever the colours, or when it
// repaints its own colour inside the shape beneath it. A shape without relations is never
// redundant.
bool IsLayerRedundant(size_t index, const std::vector<Layer>& layers, const RelationsLookup& lookup) {
    static const Relations none;
    const Layer& layer = layers[index];
    const Relations* found = lookup ? lookup(layer.sprite) : nullptr;
    const Relations& relations = found ? *found : none;
    for (size_t later = index + 1; later < layers.size(); ++later) {
        if (Contains(relations.includedIn, layers[later].sprite)) return true;
    }
    // Walks down from the nearest layer below. Disjoint shapes, and same-coloured ones that do not
    // contain this layer, cannot settle the question and are passed over; the first other layer
    // decides.
    for (size_t earlier = index; earlier-- > 0;) {
        const Layer& below = layers[earlier];
        const bool inside = Contains(relations.includedIn, below.sprite);
        if (Contains(relations.disjoint, below.sprite)) continue;
        if (ColorsEqual(below.color, layer.color) && !inside) continue;
        return inside && ColorsEqual(below.color, layer.color);
    }
    return false;
}

}  // namespace

bool ColorsEqual(const Engine::Color& a, const Engine::Color& b) {
    const float dr = a.r - b.r;
    const float dg = a.g - b.g;
    const float db = a.b - b.b;
    const float da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

int FindRedundantLayer(const std::vector<Layer>& layers, const RelationsLookup& relations) {
    for (size_t i = 0; i < layers.size(); ++i) {
        if (IsLayerRedundant(i, layers, relations)) return static_cast<int>(i);
    }
    return -1;
}

std::vector<Layer> VisibleLayers(const std::vector<Layer>& painted, const std::vector<const Engine::Sprite*>& stencils,
                                 const RelationsLookup& relations) {
    // The set holds indices in ascending order, which keeps painting order whatever the order of
    // stencils: for A red, B blue, A green it holds 1 and 2, giving B blue, A green.
    std::set<size_t> lastPerStencil;
    for (const Engine::Sprite* stencil : stencils) {
        for (size_t i = painted.size(); i-- > 0;) {
            if (painted[i].sprite == stencil) {
                lastPerStencil.insert(i);
                break;
            }
        }
    }
    std::vector<Layer> visible;
    for (size_t i : lastPerStencil) visible.push_back(painted[i]);
    // Searches afresh after each removal, because taking one layer out changes what lies beneath
    // the others.
    for (int redundant = FindRedundantLayer(visible, relations); redundant >= 0;
         redundant = FindRedundantLayer(visible, relations)) {
        visible.erase(visible.begin() + redundant);
    }
    return visible;
}

bool Matches(const std::vector<Layer>& visible, const std::vector<std::vector<Layer>>& phases) {
    // Equal sizes are required before phases is indexed by a layer's position.
    if (visible.size() != phases.size()) return false;
    for (size_t i = 0; i < visible.size(); ++i) {
        const auto& options = phases[i];
        const bool accepted = std::any_of(options.begin(), options.end(), [&](const Layer& option) {
            return option.sprite == visible[i].sprite && ColorsEqual(option.color, visible[i].color);
        });
        if (!accepted) return false;
    }
    return true;
}

}  // namespace Game::PaintMatching
