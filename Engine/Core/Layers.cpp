/*
 * Holds two process-wide name tables: a fixed array of 32 object layers, where the index is the
 * layer number, and a list of sorting layers, where the position is the draw order. Both are
 * function-local statics, built at first use and replaced by the Reset methods. Lookups are linear
 * and case-sensitive.
 */
#include "Engine/Core/Layers.h"

#include <algorithm>
#include <array>

namespace Engine {
namespace {

constexpr int FirstUserLayer = 8;

std::array<std::string, Layers::Count> BuiltInLayers() {
    std::array<std::string, Layers::Count> names{};
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

std::array<std::string, Layers::Count>& LayerNames() {
    static std::array<std::string, Layers::Count> names = BuiltInLayers();
    return names;
}

std::vector<std::string>& SortingLayerNames() {
    static std::vector<std::string> names{"Default"};
    return names;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    const auto& names = LayerNames();
    for (int i = 0; i < Count; ++i) {
        // Unused slots hold empty names, so an empty query must not match one; it gives -1.
        if (!names[i].empty() && names[i] == name) return i;
    }
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= Count) return "";
    return LayerNames()[layer];
}

int Layers::Define(std::string_view name) {
    if (name.empty()) return -1;
    if (const int existing = NameToLayer(name); existing >= 0) return existing;
    auto& names = LayerNames();
    // Starts at 8, so the unnamed built-in slots 3, 6 and 7 are not handed out. New names get 8, 9
    // and so on up to 31, then -1.
    for (int i = FirstUserLayer; i < Count; ++i) {
        if (names[i].empty()) {
            names[i] = std::string(name);
            return i;
        }
    }
    return -1;
}

void Layers::Reset() { LayerNames() = BuiltInLayers(); }

void SortingLayers::Set(std::vector<std::string> backToFront) {
    // Value falls back to "Default", so the list must contain it; when omitted it goes in at the
    // back.
    if (std::find(backToFront.begin(), backToFront.end(), "Default") == backToFront.end()) {
        backToFront.insert(backToFront.begin(), "Default");
    }
    SortingLayerNames() = std::move(backToFront);
}

const std::vector<std::string>& SortingLayers::Names() { return SortingLayerNames(); }

int SortingLayers::Value(std::string_view name) {
    const auto& names = SortingLayerNames();
    auto it = std::find(names.begin(), names.end(), name);
    // With Back, Default, Front, an unknown name gives 1.
    if (it == names.end()) it = std::find(names.begin(), names.end(), "Default");
    return static_cast<int>(it - names.begin());
}

void SortingLayers::Reset() { SortingLayerNames() = {"Default"}; }

}  // namespace Engine
