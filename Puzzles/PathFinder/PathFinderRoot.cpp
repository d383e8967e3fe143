/*
 * Follows the player's taps along the solution path and resets the grid at the first one that
 * differs. Each cell's Pressed event leads to OnPressed, which compares the cell number with
 * currentBlock and then moves on, completes or calls Refresh. RestartPath puts the expected cell
 * and the position back together, as they must always agree.
 */
#include "Puzzles/PathFinder/PathFinderRoot.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Platform/Log.h"
#include "Puzzles/PathFinder/PathFinderBlock.h"

namespace Game {

void PathFinderRoot::OnStart() {
    if (correctPath.empty())
        Engine::Log::Warning("Path puzzle {0} has no solution path; every tap resets the grid.", GetGameObject().Name());
    RestartPath();
    auto* parent = parentObject.Get();
    if (!parent) {
        Engine::Log::Warning("Path puzzle {0} has no cell parent; taps are not judged.", GetGameObject().Name());
        return;
    }
    auto& parentTransform = parent->GetTransform();
    for (size_t i = 0; i < parentTransform.ChildCount(); ++i) {
        auto* cell = parentTransform.GetChild(i).GetGameObject().GetComponent<PathFinderBlock>();
        if (!cell) continue;
        subscriptions.Add(cell->Pressed.Subscribe(
            [this](void* sender, const PathFinderEventArgs& e) { OnPressed(sender, e); }));
    }
}

void PathFinderRoot::OnDestroy() { subscriptions.Clear(); }

void PathFinderRoot::OnPressed(void*, const PathFinderEventArgs& e) {
    if (e.index != currentBlock) {
        Refresh();
        return;
    }
    // With the path 1, 2, 6, tapping 1 expects 2 and sets index to 2, tapping 2 expects 6 and sets
    // it to 3, and tapping 6 finds no entry left and completes.
    if (index < static_cast<int>(correctPath.size())) {
        currentBlock = correctPath[static_cast<size_t>(index)];
        index += 1;
        return;
    }
    Completed.Raise(this, Engine::EventArgs{});
}

void PathFinderRoot::Refresh() {
    if (auto* parent = parentObject.Get()) {
        auto& parentTransform = parent->GetTransform();
        for (size_t i = 0; i < parentTransform.ChildCount(); ++i) {
            auto& child = parentTransform.GetChild(i).GetGameObject();
            auto* cell = child.GetComponent<PathFinderBlock>();
            if (!cell) continue;
            cell->WasPressed = false;
            if (auto* collider = child.GetComponent<Engine::Collider2D>()) collider->SetEnabled(i == 0);
            // Each cell raises its own Refreshed here, whereas after a tap the tapped cell raises
            // it for the others.
            cell->RefreshSpecificChild(static_cast<int>(i) + 1);
        }
    }
    RestartPath();
}

void PathFinderRoot::RestartPath() {
    // Cells are numbered from 1, so 0 matches none of them.
    currentBlock = correctPath.empty() ? 0 : correctPath.front();
    index = 1;
}

void PathFinderRoot::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<PathFinderRoot>("PathFinderRoot")
        .Field("cols", &PathFinderRoot::cols)
        .Field("correctPath", &PathFinderRoot::correctPath)
        .Field("parentObject", &PathFinderRoot::parentObject)
        .Method("Refresh", &PathFinderRoot::Refresh);
}

}  // namespace Game
