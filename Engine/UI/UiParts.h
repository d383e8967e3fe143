#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Handle.h"
#include "Engine/UI/RectTransform.h"

#include <type_traits>
#include <vector>

namespace Engine {

class CanvasGroup;
class Graphic;
class RectMask;
class Selectable;

// The UI components of one object, as the walks of every frame (drawing, the pointer) read them:
// kept by the object's RectTransform and gathered again when a component was added or freed,
// so reading them builds no list.
struct UiParts {
    size_t componentCount = static_cast<size_t>(-1);
    std::vector<Handle<CanvasGroup>> groups;
    std::vector<Handle<RectMask>> masks;
    std::vector<Handle<Graphic>> graphics;
    std::vector<Handle<Selectable>> selectables;

    // Brings them up to date with the object's components.
    void Refresh(const GameObject& object);

    template <typename T>
    const std::vector<Handle<T>>& Of() const {
        if constexpr (std::is_same_v<T, CanvasGroup>) return groups;
        if constexpr (std::is_same_v<T, RectMask>) return masks;
        if constexpr (std::is_same_v<T, Graphic>) return graphics;
        if constexpr (std::is_same_v<T, Selectable>) return selectables;
    }
};

// The parts of a UI object (one with a RectTransform), or nullptr.
inline const UiParts* UiPartsOf(const GameObject& object) {
    const RectTransform* rect = object.GetComponent<RectTransform>();
    return rect ? &rect->Parts() : nullptr;
}

// Calls visit(T&) for each component of type T on the object, in component order (T is one of
// the kinds UiParts keeps), reading `parts` when the object has them (see UiPartsOf).
template <typename T, typename Visit>
void ForEachUiPart(const GameObject& object, const UiParts* parts, Visit&& visit) {
    if (parts) {
        for (const Handle<T>& part : parts->Of<T>()) {
            if (T* live = part.Get()) visit(*live);
        }
        return;
    }
    for (T* part : object.GetComponents<T>()) visit(*part);
}

}  // namespace Engine
