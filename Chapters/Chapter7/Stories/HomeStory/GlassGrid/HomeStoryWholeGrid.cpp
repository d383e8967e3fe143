/*
 * Restores the glass grid from a stored list, keeps that list in step with the squares and turns a
 * finished drawing into a checkpoint. A square's Saved event leads to StoreSquare, its Click event
 * to CheckCompletion, which raises Completed on a full match. The checkpoint component answers
 * Completed by reaching its checkpoint and removing the two tools. A dependency group shared by
 * both components triggers one more check at start-up, once the checkpoint is listening.
 */
#include "Chapters/Chapter7/Stories/HomeStory/GlassGrid/HomeStoryWholeGrid.h"

#include "Chapters/Chapter7/Stories/HomeStory/GlassGrid/HomeStorySquareGrid.h"
#include "Chapters/Chapter7/Stories/HomeStory/HomeStoryActions.h"
#include "Chapters/Chapter7/Stories/HomeStory/SquareStates/HomeSquareStates.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "Framework/Audio/SoundManager.h"
#include "GameController/DependencyManager/DependencyManager.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"
#include "GameController/DependencyManager/DependencyManagerProvider.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/GameController.h"
#include "GameController/Inventory/InventoryService.h"
#include "GameController/Items/ItemDefinitionService.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

#include <algorithm>

namespace Game {

namespace {
// The grid passes itself and the checkpoint passes its controller, so both ask for the same id and
// group name. A controller other than the grid beside the checkpoint would lead to a different
// group.
std::shared_ptr<DependencyManager> GridGroup(const HomeStoryWholeGrid& grid) {
    const auto& provider = GameController::Instance().DependencyManagerProvider();
    if (!provider) return nullptr;
    return provider->GetManager(DependencyId::FromInstanceId(grid.InstanceId()), HomeStoryWholeGrid::GroupName);
}
}  // namespace

void HomeStoryWholeGrid::OnStart() {
    for (const auto& handle : squares) {
        auto* square = handle.Get();
        if (!square) continue;
        subscriptions.Add(square->Click.Subscribe([this](void*, const Engine::EventArgs&) { CheckCompletion(); }));
        subscriptions.Add(square->Saved.Subscribe([this](void* sender, const Engine::EventArgs&) {
            StoreSquare(*static_cast<HomeStorySquareGrid*>(sender));
        }));
    }
    // Without storage the squares start empty and StoreSquare writes nothing, yet the grid can
    // still be completed.
    environment = GameController::Instance().EnvironmentStorage();
    if (environment) {
        if (!StoredValue::Has(environment, gridKey)) environment->Set(gridKey, HomeSquareStates::Uniform(squares.size(), 0));
        // The loop below indexes the result up to squares.size(), so Parse has to give that many
        // entries whatever the text holds.
        const auto states = HomeSquareStates::Parse(StoredValue::Text(environment, gridKey).value_or(""), squares.size());
        for (size_t index = 0; index < squares.size(); ++index) {
            if (auto* square = squares[index].Get()) square->SetCurrentStateFromEnvironment(states[index]);
        }
    }
    gridLoadedDependency = GridGroup(*this);
    if (!gridLoadedDependency) return;
    if (auto* checkpoint = GetComponent<HomeStoryWholeGridCheckpoint>()) {
        gridLoadedDependency->Initialize(DependencyId::FromInstanceId(checkpoint->InstanceId()));
    }
    // Squares restored from storage raise no Click, so this check is what notices a grid that was
    // already complete at load.
    subscriptions.Add(gridLoadedDependency->Completed.Subscribe([this](void*, const Engine::EventArgs&) { CheckCompletion(); }));
}

// An empty handle counts as a mismatch, so one unset square keeps the grid incomplete; an empty
// squares list counts as complete.
bool HomeStoryWholeGrid::IsComplete() const {
    return std::all_of(squares.begin(), squares.end(), [](const auto& handle) {
        const auto* square = handle.Get();
        return square && square->CurrentState() == square->RealState();
    });
}

// Completed can be raised more than once. If the last two squares are tapped in quick succession,
// both states have already changed when the first animation ends, so each ending finds a full
// match. Listeners must cope with repeats.
void HomeStoryWholeGrid::CheckCompletion() {
    if (IsComplete()) Completed.Raise(this, Engine::EventArgs{});
}

void HomeStoryWholeGrid::StoreSquare(const HomeStorySquareGrid& square) {
    const auto found = std::find_if(squares.begin(), squares.end(), [&](const auto& handle) { return handle.Get() == &square; });
    if (found == squares.end()) {
        Engine::Log::Warning(SquareNotFoundWarning);
        return;
    }
    if (!environment) return;
    auto states = HomeSquareStates::Parse(StoredValue::Text(environment, gridKey).value_or(""), squares.size());
    // The position in squares is the position in the stored list, so reordering squares changes
    // what old data means. With three empty squares, drawing the second gives index 1 and turns 0,
    // 0, 0 into 0, 1, 0.
    states[static_cast<size_t>(found - squares.begin())] = square.CurrentState();
    environment->Set(gridKey, HomeSquareStates::Join(states));
}

void HomeStoryWholeGrid::PlayWriteSound() { PlayIfSet(writeSound.Get()); }
void HomeStoryWholeGrid::PlayEraseSound() { PlayIfSet(eraseSound.Get()); }

void HomeStoryWholeGrid::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomeStoryWholeGrid>("HomeStoryWholeGrid")
        .Field("squares", &HomeStoryWholeGrid::squares)
        .Field("writeSound", &HomeStoryWholeGrid::writeSound)
        .Field("eraseSound", &HomeStoryWholeGrid::eraseSound)
        .Field("gridKey", &HomeStoryWholeGrid::gridKey)
        .Method("PlayWriteSound", &HomeStoryWholeGrid::PlayWriteSound)
        .Method("PlayEraseSound", &HomeStoryWholeGrid::PlayEraseSound);
}

void HomeStoryWholeGridCheckpoint::OnStart() {
    auto* grid = GetComponent<HomeStoryWholeGrid>();
    if (!grid || !controller.Get()) {
        Engine::Log::Warning("'{0}' has no glass grid beside it or as its owner; the grid cannot be finished.",
                             GetGameObject().Name());
        return;
    }
    // Subscribe before completing the dependency: that may finish the group and make the grid
    // raise Completed for a drawing restored at load, which a later subscription would miss.
    completed = grid->Completed.Subscribe([this](void*, const Engine::EventArgs&) { OnGridCompleted(); });
    if (auto group = GridGroup(*controller.Get())) group->CompleteDependency(DependencyId::FromInstanceId(InstanceId()));
}

void HomeStoryWholeGridCheckpoint::OnGridCompleted() {
    auto& game = GameController::Instance();
    auto* progress = game.PlayerProgressService();
    // Absorbs repeated Completed events and a grid found complete on a later load, so the tools
    // are not taken again once the checkpoint is reached.
    if (!progress || progress->HasReached(checkpointName)) return;
    ReachStoryCheckpoint(checkpointName, *this);
    auto* inventory = game.InventoryService();
    auto* items = game.ItemDefinitionService();
    if (!inventory || !items) return;
    for (const char* name : {HomeStorySquareGrid::MarkerItem, HomeStorySquareGrid::EraserItem}) {
        // Each tool is tested separately, as the player may hold just one of them.
        if (inventory->HasItem(name)) inventory->RemoveItem(items->Find(name));
    }
}

void HomeStoryWholeGridCheckpoint::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomeStoryWholeGridCheckpoint>("HomeStoryWholeGridCheckpoint")
        .Field("checkpointName", &HomeStoryWholeGridCheckpoint::checkpointName)
        .Field("controller", &HomeStoryWholeGridCheckpoint::controller);
}

}  // namespace Game
