/*
 * Lets the player drag candles between an upper and a lower anchor, and shows the same candles as
 * static copies elsewhere. Both candle classes build their storage key from the object name and
 * read side and capture state through the CandleStates helpers, so they agree as long as the names
 * match. The draggable candle also needs a CatacombsCandlesRoot on its direct parent for its drag
 * box and pawn column. Its pointer handlers form one cycle: press raises the sprites, hold moves
 * the candle inside the box, and release snaps or returns it and lowers the sprites again.
 */
#include "Chapters/Chapter8/Stories/CatacombsStory/Candles/CatacombsCandle.h"

#include "Chapters/Chapter8/Stories/CatacombsStory/CatacombsStorage.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/Chess/CatacombsChessBoardPieces.h"
#include "Framework/Audio/SoundManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Platform/Log.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace CandleStates {

// Callers pass their current isDown as the fallback, so the side authored in the editor survives
// when storage has no usable value.
bool LoadIsDown(const EnvironmentStorage* storage, const std::string& key, bool editorIsDown) {
    const auto value = StoredValue::Text(storage, key);
    if (!value) return editorIsDown;
    if (*value == ENV_TOP_VALUE) return false;
    if (*value == ENV_BOTTOM_VALUE) return true;
    Engine::Log::Warning("Something went wrong! Value " + *value + " should not be here.");
    return editorIsDown;
}

// The key comes from the chess board's own class, so the candles and the board share one format.
bool IsPawnCaptured(const EnvironmentStorage* storage, int column) {
    return StoredValue::Has(storage, CatacombsChessBoardPieces::PawnColumnKey(column));
}

}  // namespace CandleStates

namespace {

// An unset anchor yields the fallback, which callers set to the candle's own position so that it
// stays put.
Engine::Vector3 PositionOf(const Engine::Handle<Engine::GameObject>& anchor, const Engine::Vector3& fallback) {
    const auto* object = anchor.Get();
    return object ? object->GetTransform().Position() : fallback;
}

// Depth is ignored, so an anchor on another z plane can still catch the candle.
float Distance2D(const Engine::Vector3& a, const Engine::Vector3& b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

void CatacombsCandlesRoot::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CatacombsCandlesRoot>("CatacombsCandlesRoot")
        .Field("xMin", &CatacombsCandlesRoot::xMin)
        .Field("xMax", &CatacombsCandlesRoot::xMax)
        .Field("yMin", &CatacombsCandlesRoot::yMin)
        .Field("yMax", &CatacombsCandlesRoot::yMax)
        .Field("pawnInitialCols", &CatacombsCandlesRoot::pawnInitialCols);
}

void CatacombsCandle::OnStart() {
    const auto* parent = GetTransform().Parent();
    root = parent ? parent->GetGameObject().GetComponent<CatacombsCandlesRoot>() : nullptr;
    environmentStorage = CurrentEnvironmentStorage();
    // Direct children with a sprite renderer are collected here for ShiftSortingOrder; deeper
    // descendants are not.
    for (size_t i = 0; i < GetTransform().ChildCount(); ++i) {
        if (auto* sprite = GetTransform().GetChild(i).GetGameObject().GetComponent<Engine::SpriteRenderer>()) {
            sprites.emplace_back(sprite);
        }
    }
    // Without the root there is no drag box and no pawn column, so the collider goes off and setup
    // stops before root is used.
    if (!root) {
        WarnInert(*this, "candles root on its parent");
        if (auto* collider = GetComponent<Engine::Collider2D>()) collider->SetEnabled(false);
        return;
    }
    CheckIfCurrentCandleIsActive();
    key = CandleStates::KeyPrefix + GetGameObject().Name();
    xMin = root->XMin();
    xMax = root->XMax();
    yMin = root->YMin();
    yMax = root->YMax();
    // The key must be built before this load, and the load must precede the choice of anchor
    // below, which depends on isDown.
    LoadCurrentStateFromEnvironment();
    initialPosition = isDown ? PositionOf(bottomPosition, GetTransform().Position())
                             : PositionOf(topPosition, GetTransform().Position());
    GetTransform().SetPosition(initialPosition);
}

void CatacombsCandle::CheckIfCurrentCandleIsActive() {
    const auto& columns = root->PawnInitialCols();
    // A bad index is logged and the capture check skipped, so the candle stays lit and can still
    // be dragged.
    if (candleIndex < 0 || candleIndex >= static_cast<int>(columns.size())) {
        Engine::Log::Warning("Candle \"{0}\" has index {1}, but its root names {2} pawn columns.", GetGameObject().Name(),
                             candleIndex, columns.size());
        return;
    }
    if (!CandleStates::IsPawnCaptured(environmentStorage, columns[static_cast<size_t>(candleIndex)])) return;
    if (auto* sprite = flame.Get()) sprite->GetGameObject().SetActive(false);
    if (auto* collider = GetComponent<Engine::Collider2D>()) collider->SetEnabled(false);
}

void CatacombsCandle::LoadCurrentStateFromEnvironment() {
    isDown = CandleStates::LoadIsDown(environmentStorage, key, isDown);
}

void CatacombsCandle::SetCurrentStateToEnvironment(const std::string& value) {
    if (environmentStorage) environmentStorage->Set(key, value);
}

void CatacombsCandle::PlaySound() { PlayIfSet(snapSound.Get()); }

// A relative shift keeps the order of the candle's sprites among themselves: orders 2 and 3 become
// 1002 and 1003 during a drag, then return to 2 and 3.
void CatacombsCandle::ShiftSortingOrder(int amount) {
    for (const auto& handle : sprites) {
        if (auto* sprite = handle.Get()) sprite->SetSortingOrder(sprite->SortingOrder() + amount);
    }
}

void CatacombsCandle::OnPointerDown() {
    if (!root || !Engine::Camera::Main()) return;
    dragging = true;
    ShiftSortingOrder(stepSortingOrder);
    canSnap = false;
    drag.Begin(GetTransform());
}

void CatacombsCandle::OnPointerHeld() {
    if (!dragging || canSnap) return;
    auto target = drag.Target();
    if (!target) return;
    // std::clamp requires its lower bound not to exceed its upper one, so bounds authored in
    // reverse are sorted first: 3 and -3 still give the range -3 to 3.
    target->x = std::clamp(target->x, std::min(xMin, xMax), std::max(xMin, xMax));
    target->y = std::clamp(target->y, std::min(yMin, yMax), std::max(yMin, yMax));
    GetTransform().SetPosition(*target);
}

void CatacombsCandle::OnPointerUp() {
    if (!dragging) return;
    dragging = false;
    const Engine::Vector3 position = GetTransform().Position();
    // The candle can snap to the opposite anchor alone; a drop near its present side goes back to
    // initialPosition.
    const auto& other = isDown ? topPosition : bottomPosition;
    if (const auto* anchor = other.Get();
        anchor && Distance2D(position, anchor->GetTransform().Position()) <= epsilon + snapTolerance) {
        isDown = !isDown;
        canSnap = true;
        // The new anchor becomes the place that a later failed drop returns to.
        initialPosition = anchor->GetTransform().Position();
        GetTransform().SetPosition(initialPosition);
        // isDown has already been flipped, so the value stored is the new side.
        SetCurrentStateToEnvironment(isDown ? CandleStates::ENV_BOTTOM_VALUE : CandleStates::ENV_TOP_VALUE);
        PlaySound();
    } else {
        GetTransform().SetPosition(initialPosition);
    }
    // Undoes the shift made on press, whether the candle snapped or returned.
    ShiftSortingOrder(-stepSortingOrder);
}

void CatacombsCandle::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CatacombsCandle>("CatacombsCandle")
        .Field("bottomPosition", &CatacombsCandle::bottomPosition)
        .Field("topPosition", &CatacombsCandle::topPosition)
        .Field("isDown", &CatacombsCandle::isDown)
        .Field("candleIndex", &CatacombsCandle::candleIndex)
        .Field("flame", &CatacombsCandle::flame)
        .Field("snapSound", &CatacombsCandle::snapSound);
}

// The copy needs no root: it has no drag box, and its pawn column is set directly on it.
void CatacombsCandleOverviewScene::OnStart() {
    environmentStorage = CurrentEnvironmentStorage();
    CheckIfCurrentCandleIsActive();
    // The copy's object must bear the same name as the draggable candle, or it reads another key
    // and keeps its authored side.
    key = CandleStates::KeyPrefix + GetGameObject().Name();
    LoadCurrentStateFromEnvironment();
    const auto& anchor = isDown ? bottomPosition : topPosition;
    GetTransform().SetPosition(PositionOf(anchor, GetTransform().Position()));
}

void CatacombsCandleOverviewScene::CheckIfCurrentCandleIsActive() {
    if (!CandleStates::IsPawnCaptured(environmentStorage, initialCol)) return;
    if (auto* object = flame.Get()) object->SetActive(false);
}

void CatacombsCandleOverviewScene::LoadCurrentStateFromEnvironment() {
    isDown = CandleStates::LoadIsDown(environmentStorage, key, isDown);
}

void CatacombsCandleOverviewScene::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CatacombsCandleOverviewScene>("CatacombsCandleOverviewScene")
        .Field("topPosition", &CatacombsCandleOverviewScene::topPosition)
        .Field("bottomPosition", &CatacombsCandleOverviewScene::bottomPosition)
        .Field("flame", &CatacombsCandleOverviewScene::flame)
        .Field("initialCol", &CatacombsCandleOverviewScene::initialCol)
        .Field("isDown", &CatacombsCandleOverviewScene::isDown);
}

}  // namespace Game
