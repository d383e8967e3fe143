#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Sequence.h"
#include "Framework/Interaction/HeldAnimationTransaction.h"

#include <string>
#include <vector>

namespace Engine {
class Animator;
class TypeRegistry;
}  // namespace Engine

namespace Game {

struct Checkpoint;
struct ItemDefinition;
class InventoryService;
class PlayerProgressService;
class SoundManager;

// A spot that takes several items one tap at a time, each reaching its own checkpoint at once,
// and combines them: as soon as the final checkpoint is solvable it plays "Combine" (one frame
// after opening an animation transaction), whose end reaches the final checkpoint. It keeps no
// state of its own: the reached checkpoints and the inventory say what it holds.
class ItemCombinerBehaviour : public Engine::Component {
public:
    static constexpr const char* CombineTrigger = "Combine";
    static constexpr const char* UnequalListsWarning = "ItemNames and CheckpointNames list are of unequal length.";
    static constexpr const char* UnknownItemWarning = "Item '{0}' of '{1}' is not defined in this story; it is not taken.";

    // Editor fields; the sounds may be empty. itemNames[i] reaches checkpointNames[i].
    std::vector<std::string> itemNames;
    std::vector<std::string> checkpointNames;
    std::string finalCheckpointName;
    Engine::Handle<SoundManager> itemSetDownSound;
    Engine::Handle<SoundManager> creationSound;

    // Binds the lists over their common length; an entry whose item or checkpoint the story lacks
    // is left out with a warning.
    void InitializeData();
    // The first taken entry for the selected item whose checkpoint is not reached yet; -1 for none.
    int GetIndex() const;
    void AddItem(int index);
    void CheckForAnimationStart();
    bool ShouldAnimationStart() const;
    void PlayItemSetDownSound();

    // Animation events.
    void FinishAnimation();
    void PlayDoughSound();

    void OnStart() override;
    void OnPointerUp() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Sequence StartAnimationAfterOneFrame();

    // Parallel lists of the entries taken.
    std::vector<const ItemDefinition*> items;
    std::vector<const Checkpoint*> checkpoints;
    const Checkpoint* finalCheckpoint = nullptr;
    Engine::Handle<Engine::Animator> animator;
    HeldAnimationTransaction animationTransaction;
    bool animationStarted = false;
    PlayerProgressService* playerProgressService = nullptr;
    InventoryService* inventory = nullptr;
};

}  // namespace Game
