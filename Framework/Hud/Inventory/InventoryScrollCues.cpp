/*
 * Keeps two cue objects in step with what is scrolled out of the inventory bar, and scrolls when
 * one of them is used. ShiftToNearest does the measuring: it walks the bar's cells, compares the
 * occupied ones with the viewport's edges and returns a signed distance. The cues are shown when
 * that distance exists, and ScrollToward passes the same distance to the scroll view. No scroll
 * state is stored here, so each call measures the layout as it stands.
 */
#include "Framework/Hud/Inventory/InventoryScrollCues.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollView.h"
#include "Framework/Hud/Inventory/InventoryScrollViewBehaviour.h"
#include "Framework/Hud/Inventory/ItemBehaviour.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {

// Rounding in the layout leaves a cell at the very edge a hair outside the viewport.
constexpr float EdgeTolerance = 0.5f;

void SetShown(Engine::GameObject* cue, bool shown) {
    if (cue && cue->ActiveSelf() != shown) cue->SetActive(shown);
}

}  // namespace

// Shifts are positive for Below and negative for Above, so the nearest item has the smallest
// positive shift or the negative one closest to zero. With a viewport bottom at -300, cells ending
// at -340 and -514 give 40 and 214, and 40 is returned.
std::optional<float> InventoryScrollCues::ShiftToNearest(Side side) const {
    const auto* bar = GetComponent<InventoryScrollViewBehaviour>();
    const auto* scrollView = GetComponent<Engine::ScrollView>();
    const Engine::RectTransform* view = scrollView ? scrollView->Viewport() : nullptr;
    if (!bar || !view) return std::nullopt;
    const Engine::Rect area = view->LocalRect();
    std::optional<float> nearest;
    for (size_t position = 0; position < bar->ContainerTotal(); ++position) {
        const ItemBehaviour* cell = bar->ContainerAt(static_cast<int>(position));
        if (!cell || !cell->Item()) continue;
        const auto* rect = cell->GetComponent<Engine::RectTransform>();
        if (!rect) continue;
        // Corners are compared in the viewport's own space, and the infinities make the first
        // corner set both bounds.
        float top = -INFINITY;
        float bottom = INFINITY;
        for (const Engine::Vector3& corner : rect->WorldCorners()) {
            const float y = view->GetTransform().InverseTransformPoint(corner).y;
            top = std::max(top, y);
            bottom = std::min(bottom, y);
        }
        if (side == Side::Below && bottom < area.YMin() - EdgeTolerance) {
            const float shift = area.YMin() - bottom;
            nearest = nearest ? std::min(*nearest, shift) : shift;
        } else if (side == Side::Above && top > area.YMax() + EdgeTolerance) {
            const float shift = area.YMax() - top;
            nearest = nearest ? std::max(*nearest, shift) : shift;
        }
    }
    return nearest;
}

void InventoryScrollCues::ScrollToward(Side side) {
    auto* scrollView = GetComponent<Engine::ScrollView>();
    const std::optional<float> shift = ShiftToNearest(side);
    if (scrollView && shift) scrollView->ScrollBy(*shift);
    // Refreshes the cues at once instead of leaving them stale until the next late update.
    ShowCues();
}

void InventoryScrollCues::ScrollUp() { ScrollToward(Side::Above); }

void InventoryScrollCues::ScrollDown() { ScrollToward(Side::Below); }

void InventoryScrollCues::ShowCues() {
    SetShown(upCue.Get(), ItemBeyond(Side::Above));
    SetShown(downCue.Get(), ItemBeyond(Side::Below));
}

void InventoryScrollCues::OnStart() { ShowCues(); }

// After the scroll view has kept its content within the viewport this frame.
void InventoryScrollCues::OnLateUpdate() { ShowCues(); }

void InventoryScrollCues::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<InventoryScrollCues>("InventoryScrollCues")
        .Field("upCue", &InventoryScrollCues::upCue)
        .Field("downCue", &InventoryScrollCues::downCue)
        .Method("ScrollUp", &InventoryScrollCues::ScrollUp)
        .Method("ScrollDown", &InventoryScrollCues::ScrollDown);
}

}  // namespace Game
