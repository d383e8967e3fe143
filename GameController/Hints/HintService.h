#pragma once

#include "Engine/Platform/Event.h"
#include "GameController/Hints/HintRepository.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

#include <string>

namespace Game {

// Chooses the hint to offer from the checkpoints the player can solve now, and holds the hint
// whose pop-up is to be shown or is up.
class HintService {
public:
    HintService(const HintRepository& hintRepository, const PlayerProgressService& playerProgressService)
        : hintRepository(hintRepository), playerProgressService(playerProgressService) {}

    // The hint of that checkpoint, or nothing, without a message.
    const Hint* Find(const std::string& checkpointName) const { return hintRepository.Find(checkpointName); }
    const Engine::OrderedMap<std::string, Hint>& Hints() const { return hintRepository.Data(); }
    const std::string& FileStoragePath() const { return hintRepository.FileStoragePath(); }

    // The hint to offer now, or nothing: among the hints of the solvable checkpoints that still
    // open something (or that nothing requires), the first of the current room scene, else the
    // first of all, in hints-file order. Seen or not does not matter.
    const Hint* GetPotentialHint(const RoomScene* currentScene) const;

    const Hint* ToBeDisplayed() const { return toBeDisplayed; }
    // Only a change between nothing and a hint is taken (and raises HintToBeDisplayedChanged):
    // a hint set over another hint is ignored.
    void SetToBeDisplayed(const Hint* hint);

    Engine::Event<Engine::EventArgs> HintToBeDisplayedChanged;

private:
    const HintRepository& hintRepository;
    const PlayerProgressService& playerProgressService;
    const Hint* toBeDisplayed = nullptr;
};

}  // namespace Game
