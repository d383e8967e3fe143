/*
 * Moves blocks between the squares of a board and reports when they all stand on target squares.
 * At its buffered start a block finds the root two levels up, takes its saved square or else the
 * editor's, and marks that square as occupied. A drag is held inside the root's box; the release
 * either claims a free square, saves its name and raises Moved, or puts the block back. The root
 * tests the board after each Moved and raises Completed, which the checkpoint on the same object
 * turns into progress. A block's currentSquare and that square's Block must change together.
 */
#include "Chapters/Chapter7/Stories/HomeStory/Wood/HomeStoryWood.h"

#include "Chapters/Chapter7/Stories/HomeStory/HomeStoryActions.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Framework/Audio/SoundManager.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"
#include "GameController/GameController.h"

#include <algorithm>
#include <cmath>

namespace Game {

// Block is not registered as a field: it is runtime state that the blocks fill in at their start.
void HomeStoryWoodSquare::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomeStoryWoodSquare>("HomeStoryWoodSquare");
}

void HomeStoryWoodBlock::BufferedOnStart() {
    auto* parent = GetTransform().Parent();
    auto* grandparent = parent ? parent->Parent() : nullptr;
    root = grandparent ? grandparent->GetGameObject().GetComponent<HomeStoryWoodRoot>() : nullptr;
    if (!root) {
        Engine::Log::Warning("'{0}' has no wood board two levels up; the block stays where it is.", GetGameObject().Name());
        return;
    }
    key = KeyPrefix + GetGameObject().Name();
    if (const auto stored = StoredValue::Text(GameController::Instance().EnvironmentStorage(), key)) {
        // An unknown name keeps the editor's square rather than taking another block's.
        if (auto* square = root->GetCurrentSquare(*stored)) currentSquare = square;
    }
    if (auto* square = currentSquare.Get()) {
        // Marking the square keeps other blocks off it, since OnPointerUp skips squares whose
        // Block is set.
        square->Block = this;
        MoveTo(*square);
    }
}

void HomeStoryWoodBlock::MoveTo(const HomeStoryWoodSquare& square) {
    const Engine::Vector3 at = square.GetTransform().Position();
    // The block keeps its own z, so snapping does not change its depth.
    GetTransform().SetPosition({at.x, at.y, GetTransform().Position().z});
}

void HomeStoryWoodBlock::RaiseSortingOrder(int by) {
    if (auto* renderer = sprite.Get()) renderer->SetSortingOrder(renderer->SortingOrder() + by);
}

void HomeStoryWoodBlock::OnPointerDown() {
    // The dragging test keeps a second press from raising the order twice, as a release lowers it
    // once: with the default 10, an order of 3 becomes 13 and then 3 again.
    if (!root || dragging) return;
    dragging = true;
    RaiseSortingOrder(sortingOrderValue);
    drag.Begin(GetTransform());
}

void HomeStoryWoodBlock::OnPointerHeld() {
    if (!dragging) return;
    const auto target = drag.Target();
    if (!target) return;
    // The inner std::max keeps the upper bound from falling below the lower one, which std::clamp
    // does not allow. With min.x 2 and max.x -1 the block is held at x = 2.
    GetTransform().SetPosition({std::clamp(target->x, root->min.x, std::max(root->min.x, root->max.x)),
                                std::clamp(target->y, root->min.y, std::max(root->min.y, root->max.y)),
                                GetTransform().Position().z});
}

void HomeStoryWoodBlock::OnPointerUp() {
    if (!dragging) return;
    dragging = false;
    RaiseSortingOrder(-sortingOrderValue);
    const Engine::Vector3 at = GetTransform().Position();
    for (const auto& handle : root->squares) {
        auto* square = handle.Get();
        // The block's own square is occupied too, by itself, so a drop back on it finds no match
        // here and ends in the return below, with no save, sound or Moved.
        if (!square || square->Block) continue;
        const Engine::Vector3 centre = square->GetTransform().Position();
        // Each axis is tested alone, so the reach is a box and not a circle: at the default 0.65,
        // an offset of 0.6 on both axes passes although the distance is about 0.85. If several
        // free squares fit, the first in the root's list wins.
        if (std::abs(centre.x - at.x) > epsilon || std::abs(centre.y - at.y) > epsilon) continue;
        // The old square is freed before currentSquare is overwritten, or it would stay blocked.
        // Moved comes after both links are set, because the root's handler reads CurrentSquare()
        // at once.
        if (auto* old = currentSquare.Get()) old->Block = nullptr;
        MoveTo(*square);
        currentSquare = square;
        square->Block = this;
        SetCurrentStateToEnvironment();
        Moved.Raise(this, Engine::EventArgs{});
        PlaySound();
        return;
    }
    // A block that has no square yet stays where it was dropped.
    if (auto* square = currentSquare.Get()) MoveTo(*square);
}

void HomeStoryWoodBlock::SetCurrentStateToEnvironment() {
    auto* environment = GameController::Instance().EnvironmentStorage();
    // The square is saved by object name and looked up by that name at the next start, so names
    // have to be unique on a board and renaming one loses the saved place.
    if (environment && currentSquare) environment->Set(key, currentSquare->GetGameObject().Name());
}

void HomeStoryWoodBlock::PlaySound() { PlayIfSet(soundManager.Get()); }

void HomeStoryWoodBlock::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomeStoryWoodBlock, BufferedMonoBehaviour>("HomeStoryWoodBlock")
        .Field("currentSquare", &HomeStoryWoodBlock::currentSquare)
        .Field("sprite", &HomeStoryWoodBlock::sprite)
        .Field("soundManager", &HomeStoryWoodBlock::soundManager)
        .Field("epsilon", &HomeStoryWoodBlock::epsilon)
        .Field("sortingOrderValue", &HomeStoryWoodBlock::sortingOrderValue);
}

HomeStoryWoodSquare* HomeStoryWoodRoot::GetCurrentSquare(const std::string& squareName) const {
    for (const auto& handle : squares) {
        if (auto* square = handle.Get(); square && square->GetGameObject().Name() == squareName) return square;
    }
    Engine::Log::Warning(SquareNotFoundMessage, squareName);
    return nullptr;
}

bool HomeStoryWoodRoot::IsComplete() const {
    return std::all_of(blocks.begin(), blocks.end(), [this](const auto& block) {
        // Blocks are interchangeable: any target square will do, and targets may stay empty, so
        // two blocks on two of three targets are complete. An empty block handle or a block
        // without a square makes the result false.
        const auto* square = block ? block->CurrentSquare() : nullptr;
        return square && std::any_of(trueSquares.begin(), trueSquares.end(),
                                     [square](const auto& target) { return target.Get() == square; });
    });
}

void HomeStoryWoodRoot::OnStart() {
    for (const auto& handle : blocks) {
        if (auto* block = handle.Get()) {
            subscriptions.Add(block->Moved.Subscribe([this](void*, const Engine::EventArgs&) {
                // The test runs on a move, so a board restored in its finished state raises
                // nothing by itself.
                if (IsComplete()) Completed.Raise(this, Engine::EventArgs{});
            }));
        }
    }
}

void HomeStoryWoodRoot::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomeStoryWoodRoot>("HomeStoryWoodRoot")
        .Field("squares", &HomeStoryWoodRoot::squares)
        .Field("blocks", &HomeStoryWoodRoot::blocks)
        .Field("trueSquares", &HomeStoryWoodRoot::trueSquares)
        .Field("min", &HomeStoryWoodRoot::min)
        .Field("max", &HomeStoryWoodRoot::max);
}

void HomeStoryWoodCheckpoint::OnStart() {
    auto* root = GetComponent<HomeStoryWoodRoot>();
    completed = ReachCheckpointOnCompleted(root ? &root->Completed : nullptr, checkpointName, *this);
}

void HomeStoryWoodCheckpoint::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomeStoryWoodCheckpoint>("HomeStoryWoodCheckpoint")
        .Field("checkpointName", &HomeStoryWoodCheckpoint::checkpointName);
}

}  // namespace Game
