#pragma once

#include "Engine/Core/Component.h"

#include <string>

namespace Engine {

class GameObject;
class TypeRegistry;

// Draws the renderers of its object and descendants as one unit, placed among the other
// renderers by the group's own sorting layer and order; inside the group they sort as usual.
// Scene-file fields: "sortingLayerName", "sortingOrder".
class SortingGroup : public Component {
public:
    const std::string& SortingLayerName() const { return sortingLayerName; }
    void SetSortingLayerName(std::string name) { sortingLayerName = std::move(name); }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }
    // Position of the sorting layer, back to front.
    int SortingLayerValue() const;

    // The outermost enabled group on the object or its ancestors, which decides where the
    // object's renderers are drawn among the others; nullptr when there is none.
    static const SortingGroup* Enclosing(const GameObject& object);

    static void RegisterType(TypeRegistry& registry);

private:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
};

}  // namespace Engine
