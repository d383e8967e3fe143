#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

#include <optional>

namespace Engine {
class GameObject;
class TypeRegistry;
}  // namespace Engine

namespace Game {

// The chevrons at the inventory bar's top and bottom edges, beside the bar's
// InventoryScrollViewBehaviour and ScrollView. A chevron is shown while an owned item's cell lies
// (wholly or partly) beyond the visible part of the bar on its side, so that a player learns the
// bar scrolls and that more is owned; a tap on it scrolls the nearest such item wholly into view.
// Scene-file fields: "upCue", "downCue" (the chevrons, whose buttons call "ScrollUp" and
// "ScrollDown").
class InventoryScrollCues : public Engine::Component {
public:
    enum class Side { Above, Below };

    // Whether an owned item lies out of view on that side.
    bool ItemBeyond(Side side) const { return ShiftToNearest(side).has_value(); }
    void ScrollUp();
    void ScrollDown();

    void OnStart() override;
    void OnLateUpdate() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    // How far (in viewport units, up positive) the content must move to bring the nearest owned
    // item out of view on that side wholly into view; nothing when there is none.
    std::optional<float> ShiftToNearest(Side side) const;
    void ScrollToward(Side side);
    void ShowCues();

    Engine::Handle<Engine::GameObject> upCue;
    Engine::Handle<Engine::GameObject> downCue;
};

}  // namespace Game
