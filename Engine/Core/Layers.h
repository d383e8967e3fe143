#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Object layers by name: the built-in ones ("Default" 0, "TransparentFX" 1, "Ignore Raycast" 2,
// "Water" 4, "UI" 5) and user layers from 8 up, defined by the scene table or on first use in a
// scene file.
class Layers {
public:
    static constexpr int Default = 0;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int UI = 5;
    static constexpr int Count = 32;

    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    // "" for an unused index.
    static std::string LayerToName(int layer);
    // The layer of that name, defining it at the next free user index when new (-1 when full).
    static int Define(std::string_view name);
    static void Reset();
};

// Renderer sorting layers, back to front. "Default" is always present.
class SortingLayers {
public:
    static void Set(std::vector<std::string> backToFront);
    static const std::vector<std::string>& Names();
    // Position in the order; an unknown name sorts as "Default".
    static int Value(std::string_view name);
    static void Reset();
};

}  // namespace Engine
