#pragma once

#include "Chapters/Chapter8/Stories/CatacombsStory/Props/CatacombsPropServices.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Framework/Interaction/HeldAnimationTransaction.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Game {

struct Checkpoint;
class SoundManager;

// The spot where the two halves of the first doll are put: the lower half ("MatrioskaDown")
// first, then the upper one ("MatrioskaUp"); each placement removes the item and reaches its own
// checkpoint. The upper half before the lower one is refused and stays in the inventory.
class CatacombsPlaceMatrioska : public Engine::Component {
public:
    static constexpr const char* downMatrioskaItem = "MatrioskaDown";
    static constexpr const char* upMatrioskaItem = "MatrioskaUp";

    std::string downMatrioskaCheckpointName;
    std::string upMatrioskaCheckpointName;

    void RemoveItemAndReachCheckpoint(const std::string& itemName, const Checkpoint* checkpoint);

    void OnStart() override;
    void OnPointerUp() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    CatacombsPropServices services;
    const Checkpoint* downMatrioskaCheckpoint = nullptr;
    const Checkpoint* upMatrioskaCheckpoint = nullptr;
};

// The assembled first doll: a tap plays "Open" under an animation transaction; at its end
// (ReachCheckpoint) "Done" is stored under envKey and the checkpoint is reached. With anything
// stored it shows open at once ("Stay") and takes no taps. Animation events: ReachCheckpoint,
// PlayOpenSound, PlayPlaceSound, SetStateToEnvironment.
class CatacombsInitialMatrioskaPiece : public Engine::Component {
public:
    static constexpr const char* DoneValue = "Done";

    std::string checkpointName;
    std::string envKey;
    // May be empty.
    Engine::Handle<SoundManager> openSound;
    Engine::Handle<SoundManager> placeSound;

    bool IsOpened() const { return isOpened; }
    bool IsAnimating() const { return isAnimating; }

    void ReachCheckpoint();
    void PlayOpenSound();
    void PlayPlaceSound();
    void SetStateToEnvironment();

    void OnStart() override;
    void OnPointerUp() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void LoadStateFromEnvironment();

    CatacombsPropServices services;
    const Checkpoint* checkpoint = nullptr;
    HeldAnimationTransaction animationTransaction;
    bool isAnimating = false;
    bool isOpened = false;
};

}  // namespace Game
