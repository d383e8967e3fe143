#include "Engine/UI/UiParts.h"

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/Selectable.h"

#include <algorithm>

namespace Engine {

namespace {

template <typename T>
bool AllLive(const std::vector<Handle<T>>& parts) {
    return std::none_of(parts.begin(), parts.end(), [](const Handle<T>& part) { return part.IsGone(); });
}

template <typename T>
void Gather(const GameObject& object, std::vector<Handle<T>>& parts) {
    parts.clear();
    for (T* part : object.GetComponents<T>()) parts.emplace_back(part);
}

}  // namespace

// Components are only ever added or freed, never reordered: the same count with every part
// still alive means the same components.
void UiParts::Refresh(const GameObject& object) {
    if (componentCount == object.ComponentCount() && AllLive(groups) && AllLive(masks) && AllLive(graphics) &&
        AllLive(selectables)) {
        return;
    }
    componentCount = object.ComponentCount();
    Gather(object, groups);
    Gather(object, masks);
    Gather(object, graphics);
    Gather(object, selectables);
}

}  // namespace Engine
