/*
 * Lets a block be dragged from bar to bar and keeps the rules of the tower in the transform
 * hierarchy itself: a block belongs to a place by being its child. A release looks for the first
 * other bar that accepts the drop, moves the block under that bar's lowest free place, and updates
 * which blocks can be grabbed through their colliders. initialPosition holds the last resting
 * point and is renewed with each change of place, so a refused drop can return there. OnStart must
 * run first, as it records that point and scales the drop tolerances.
 */
#include "Puzzles/Hanoi/HanoiBlock.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Renderer.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Platform/Log.h"
#include "Engine/Render/Camera.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"
#include "GameController/GameController.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Game {

namespace {

// Only the first child of a place counts as its block.
Engine::GameObject* BlockOn(const Engine::Transform& place) {
    return place.ChildCount() > 0 ? &place.GetChild(0).GetGameObject() : nullptr;
}

void SetColliderEnabled(Engine::GameObject& block, bool enabled) {
    if (auto* collider = block.GetComponent<Engine::BoxCollider2D>()) collider->SetEnabled(enabled);
}

// The world point under the pointer at a screen depth.
std::optional<Engine::Vector3> PointerWorldPoint(float depth) {
    const auto* camera = Engine::Camera::Main();
    if (!camera) return std::nullopt;
    const Engine::Vector2 pointer = Engine::Input::PointerPosition();
    return camera->ScreenToWorldPoint({pointer.x, pointer.y, depth});
}

}  // namespace

void HanoiBlock::OnStart() {
    auto& transform = GetTransform();
    // Recorded before the stored place is looked up, so a block without one still has a point to
    // return to.
    initialPosition = transform.Position();
    const auto* firstBar = bars.empty() ? nullptr : bars.front().Get();
    if (firstBar) {
        if (const auto* barsParent = firstBar->GetTransform().Parent()) {
            // The tolerances follow the scale of the bars' parent: with x scale 0.5, an epsilonX
            // of 1.5 becomes 0.75. The fields themselves are changed, so this must happen once per
            // block.
            epsilonX *= barsParent->LocalScale().x;
            epsilonY *= barsParent->LocalScale().y;
        }
    }
    if (const auto* renderer = GetComponent<Engine::Renderer>()) initialSortingOrder = renderer->SortingOrder();
    if (isStoredInEnvironment) {
        environmentStorage = GameController::Instance().EnvironmentStorage();
        LoadPositionFromEnvironment();
    }
}

void HanoiBlock::OnPointerDown() {
    SetSortingOrder(initialSortingOrder + DragSortingRaise);
    const auto* camera = Engine::Camera::Main();
    if (!camera) return;
    // The depth of the block on screen is kept for the whole drag, and the offset to the pointer
    // keeps the block from jumping when it is grabbed off-centre.
    screenPoint = camera->WorldToScreenPoint(GetTransform().Position());
    if (const auto pointer = PointerWorldPoint(screenPoint.z)) offset = GetTransform().Position() - *pointer;
}

void HanoiBlock::OnPointerHeld() {
    if (const auto pointer = PointerWorldPoint(screenPoint.z)) GetTransform().SetPosition(*pointer + offset);
}

void HanoiBlock::OnPointerUp() {
    SetSortingOrder(initialSortingOrder);
    auto& transform = GetTransform();
    const Engine::Vector3 dropped = transform.Position();
    for (auto* bar : GetOtherAvailableBars()) {
        const Engine::Vector3 barPosition = bar->GetTransform().Position();
        const float above = dropped.y - barPosition.y;
        // The height window excludes the bar's own y and includes its upper end: with the bar at y
        // -3 and epsilonY 7, drops above -3 and up to 4 pass.
        if (std::fabs(dropped.x - barPosition.x) > epsilonX || above <= 0 || above > epsilonY) continue;
        // Equal weights are refused as well, since the block must be strictly lighter.
        if (weight >= GetFirstBlockBeforeEmptyPlace(*bar)) continue;
        // Must be read before SetParent, because OwnBar follows the current parent.
        auto* oldBar = OwnBar();
        auto* place = GetFirstEmptyPlace(*bar);
        if (!place) {
            // A full bar cannot take the block; the scene should give every bar enough places.
            Engine::Log::Warning("Hanoi bar {0} has no free place for {1}.", bar->Name(), GetGameObject().Name());
            continue;
        }
        transform.SetParent(place);
        transform.SetLocalPosition({0, 0, 0});
        // From now on a refused drop returns to the new place.
        initialPosition = transform.Position();
        // The block has already left the old bar, so the topmost one found there is the block it
        // used to cover. Moved comes after this, when both bars are up to date.
        if (oldBar) EnableNextBlock(*oldBar);
        Moved.Raise(this, Engine::EventArgs{});
        return;
    }
    // No bar took the block. It is still the child of its old place, so restoring the position is
    // enough.
    transform.SetPosition(initialPosition);
}

std::vector<Engine::Transform*> HanoiBlock::Places(const Engine::GameObject& bar) {
    std::vector<Engine::Transform*> places;
    const auto& barTransform = bar.GetTransform();
    if (barTransform.ChildCount() == 0) return places;
    const auto& holder = barTransform.GetChild(0);
    for (size_t i = 0; i < holder.ChildCount(); ++i) places.push_back(&holder.GetChild(i));
    // Names compare as text, so "10" sorts before "2"; numbered places need equal digit counts.
    // Places with equal names keep their child order.
    std::stable_sort(places.begin(), places.end(), [](const Engine::Transform* a, const Engine::Transform* b) {
        return a->GetGameObject().Name() < b->GetGameObject().Name();
    });
    return places;
}

void HanoiBlock::LoadPositionFromEnvironment() {
    if (!environmentStorage) return;
    const auto stored = StoredValue::Text(environmentStorage, StorageKeyPrefix + GetGameObject().Name());
    if (!stored) return;
    const auto dot = stored->find('.');
    if (dot == std::string::npos) {
        Engine::Log::Warning("Hanoi block {0}: the stored place \"{1}\" names no bar and place.",
                             GetGameObject().Name(), *stored);
        return;
    }
    // The stored text is read as bar, dot, place, and anything from a second dot on is ignored:
    // "A.2.x" has dots at 1 and 3, giving bar "A" and a place name of 3 - 1 - 1 = 1 character,
    // "2". If no bar and place match, the block stays where the scene put it.
    const std::string barName = stored->substr(0, dot);
    const auto nextDot = stored->find('.', dot + 1);
    const std::string placeName = stored->substr(dot + 1, nextDot == std::string::npos ? std::string::npos
                                                                                         : nextDot - dot - 1);
    for (const auto& handle : bars) {
        const auto* bar = handle.Get();
        if (!bar || bar->Name() != barName || bar->GetTransform().ChildCount() == 0) continue;
        const auto& holder = bar->GetTransform().GetChild(0);
        for (size_t i = 0; i < holder.ChildCount(); ++i) {
            auto& place = holder.GetChild(i);
            if (place.GetGameObject().Name() != placeName) continue;
            auto& transform = GetTransform();
            transform.SetParent(&place);
            transform.SetLocalPosition({0, 0, 0});
            initialPosition = transform.Position();
            return;
        }
    }
}

std::vector<Engine::GameObject*> HanoiBlock::GetOtherAvailableBars() const {
    std::vector<Engine::GameObject*> others;
    const auto* own = OwnBar();
    for (const auto& handle : bars)
        if (auto* bar = handle.Get(); bar && bar != own) others.push_back(bar);
    return others;
}

// Climbs from place to holder to bar. A shorter parent chain gives nullptr, and then no bar is
// left out of the drop candidates.
Engine::GameObject* HanoiBlock::OwnBar() const {
    const auto* place = GetTransform().Parent();
    const auto* holder = place ? place->Parent() : nullptr;
    auto* bar = holder ? holder->Parent() : nullptr;
    return bar ? &bar->GetGameObject() : nullptr;
}

// Walks up from the lowest place and keeps the weight of the last block before the first gap:
// weights 5, 3, then an empty place give 3. An empty bar gives EmptyBarWeight, so a block must
// weigh less than that to be accepted.
int HanoiBlock::GetFirstBlockBeforeEmptyPlace(const Engine::GameObject& bar) {
    int below = EmptyBarWeight;
    for (const auto* place : Places(bar)) {
        auto* block = BlockOn(*place);
        if (!block) break;
        if (const auto* hanoi = block->GetComponent<HanoiBlock>()) below = hanoi->weight;
    }
    return below;
}

// Besides finding the place, this disables the colliders of the blocks below it, which the
// arriving block is about to cover. Call it only when the move will go ahead.
Engine::Transform* HanoiBlock::GetFirstEmptyPlace(const Engine::GameObject& bar) {
    const auto places = Places(bar);
    // Look first, so that a full bar keeps its top block draggable.
    const auto empty = std::find_if(places.begin(), places.end(), [](auto* place) { return !BlockOn(*place); });
    if (empty == places.end()) return nullptr;
    for (auto it = places.begin(); it != empty; ++it) SetColliderEnabled(*BlockOn(**it), false);
    return *empty;
}

void HanoiBlock::EnableNextBlock(const Engine::GameObject& bar) {
    const auto places = Places(bar);
    // Searches from the top down and stops at the first block, so those beneath it stay as they
    // are. An empty bar changes nothing.
    for (auto it = places.rbegin(); it != places.rend(); ++it) {
        if (auto* block = BlockOn(**it)) {
            SetColliderEnabled(*block, true);
            return;
        }
    }
}

void HanoiBlock::SetSortingOrder(int order) {
    if (auto* renderer = GetComponent<Engine::Renderer>()) renderer->SetSortingOrder(order);
}

void HanoiBlock::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HanoiBlock>("HanoiBlock")
        .Field("weight", &HanoiBlock::weight)
        .Field("bars", &HanoiBlock::bars)
        .Field("isStoredInEnvironment", &HanoiBlock::isStoredInEnvironment)
        .Field("epsilonX", &HanoiBlock::epsilonX)
        .Field("epsilonY", &HanoiBlock::epsilonY);
}

}  // namespace Game
