#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Rect.h"

#include <string>

namespace Engine {

class TypeRegistry;

// Base of everything drawn: its sorting layer and order (picking and drawing read them) and its
// world bounds. Enabled is the component's enabled flag. Scene-file fields: "sortingLayerName"
// (string), "sortingOrder" (int).
class Renderer : public Component {
public:
    const std::string& SortingLayerName() const { return sortingLayerName; }
    void SetSortingLayerName(std::string name) { sortingLayerName = std::move(name); }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }
    // Position of the sorting layer, back to front (SortingLayers).
    int SortingLayerValue() const;

    // World-space bounds; the base is an empty box at the object's position.
    virtual Bounds GetBounds() const;

    // Front-to-back comparison of two renderers by sorting layer, then order: true when `a`
    // is drawn in front of `b`.
    static bool InFrontOf(const Renderer& a, const Renderer& b);

    static void RegisterType(TypeRegistry& registry);

protected:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
};

}  // namespace Engine
