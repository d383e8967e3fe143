/*
 * Ties the paper squares to one stored list of 0 and 1 entries and to a story checkpoint. Start-up
 * subscribes to the squares, creates the list if it is absent and hands each square its entry.
 * Later, a square's Saved event rewrites the entries of its group, and Completed tests whether the
 * whole page is shown. An entry belongs to a square by its position in squares, so reordering that
 * field changes what an existing list means.
 */
#include "Chapters/Chapter7/Stories/HomeStory/Newspaper/HomeStoryNewspaperRoot.h"

#include "Chapters/Chapter7/Stories/HomeStory/HomeStoryActions.h"
#include "Chapters/Chapter7/Stories/HomeStory/Newspaper/HomeStoryNewspaperSquare.h"
#include "Chapters/Chapter7/Stories/HomeStory/SquareStates/HomeSquareStates.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "Framework/Audio/SoundManager.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"
#include "GameController/GameController.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

#include <algorithm>

namespace Game {

void HomeStoryNewspaperRoot::OnStart() {
    environment = GameController::Instance().EnvironmentStorage();
    // Subscribing comes before the storage test, so finished animations can still reach the
    // checkpoint when there is no storage.
    for (const auto& handle : squares) {
        auto* square = handle.Get();
        if (!square) continue;
        subscriptions.Add(square->Saved.Subscribe([this](void* sender, const Engine::EventArgs&) {
            // The cast holds because the square raises Saved with its own pointer as sender.
            StoreGroup(*static_cast<HomeStoryNewspaperSquare*>(sender));
        }));
        subscriptions.Add(square->Completed.Subscribe([this](void*, const Engine::EventArgs&) { CheckForCheckpoint(); }));
    }
    if (!environment) return;
    if (!StoredValue::Has(environment, key)) environment->Set(key, HomeSquareStates::Uniform(squares.size(), 0));
    // The loop below indexes this list by square, so it needs an entry for each one, empty handles
    // included.
    const auto states = HomeSquareStates::Parse(StoredValue::Text(environment, key).value_or(""), squares.size());
    for (size_t index = 0; index < squares.size(); ++index) {
        if (auto* square = squares[index].Get()) square->SetCurrentStateFromEnvironment(states[index]);
    }
    // Catches a page whose last squares were stored as shown but left before their animation
    // raised Completed.
    CheckForCheckpoint();
}

// Reads the whole list, changes the tapped group's entries and writes it back, so other squares
// keep theirs: from 0, 0, 0, 1, a group of the second and third gives 0, 1, 1, 1.
void HomeStoryNewspaperRoot::StoreGroup(const HomeStoryNewspaperSquare& tapped) {
    if (!environment) return;
    auto states = HomeSquareStates::Parse(StoredValue::Text(environment, key).value_or(""), squares.size());
    for (const auto& member : tapped.Squares()) {
        const auto* square = member.Get();
        if (!square) continue;
        const auto found = std::find_if(squares.begin(), squares.end(), [&](const auto& handle) { return handle.Get() == square; });
        // A group member that is not in the root's own list has no entry to write, so it is logged
        // and the rest are still stored.
        if (found == squares.end()) {
            Engine::Log::Warning(SquareNotFoundWarning);
            continue;
        }
        states[static_cast<size_t>(found - squares.begin())] = square->CurrentState() == NewspaperSquareState::SHOW ? 1 : 0;
    }
    environment->Set(key, HomeSquareStates::Join(states));
}

void HomeStoryNewspaperRoot::CheckForCheckpoint() {
    auto* progress = GameController::Instance().PlayerProgressService();
    if (!progress || progress->HasReached(checkpointName)) return;
    // Squares count as shown from the tap, so the first animation to finish in the last group can
    // pass this test. An empty handle blocks the checkpoint, while an empty list passes at once.
    const bool allShown = std::all_of(squares.begin(), squares.end(), [](const auto& handle) {
        const auto* square = handle.Get();
        return square && square->CurrentState() == NewspaperSquareState::SHOW;
    });
    if (allShown) ReachStoryCheckpoint(checkpointName, *this);
}

void HomeStoryNewspaperRoot::PlayScratch1Sound() { PlayIfSet(scratch1Sound.Get()); }
void HomeStoryNewspaperRoot::PlayScratch2Sound() { PlayIfSet(scratch2Sound.Get()); }

void HomeStoryNewspaperRoot::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomeStoryNewspaperRoot>("HomeStoryNewspaperRoot")
        .Field("checkpointName", &HomeStoryNewspaperRoot::checkpointName)
        .Field("squares", &HomeStoryNewspaperRoot::squares)
        .Field("key", &HomeStoryNewspaperRoot::key)
        .Field("scratch1Sound", &HomeStoryNewspaperRoot::scratch1Sound)
        .Field("scratch2Sound", &HomeStoryNewspaperRoot::scratch2Sound)
        .Method("PlayScratch1Sound", &HomeStoryNewspaperRoot::PlayScratch1Sound)
        .Method("PlayScratch2Sound", &HomeStoryNewspaperRoot::PlayScratch2Sound);
}

}  // namespace Game
