#pragma once

#include "Chapters/Chapter8/Stories/CatacombsStory/Props/CatacombsPropServices.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector.h"
#include "Engine/Platform/Event.h"
#include "Framework/Checkpoints/BufferedMonoBehaviour.h"
#include "Framework/Interaction/HeldAnimationTransaction.h"
#include "Puzzles/Common/PointerDrag.h"

#include <string>
#include <vector>

namespace Engine {
class SpriteRenderer;
class TypeRegistry;
}  // namespace Engine

namespace Game {

struct Checkpoint;
class CatacombsDraggableMatrioska;
class CatacombsMatrioskaRoot;
class SoundManager;

// One slot of the row: the doll standing in it.
class CatacombsMatrioskaPosition : public Engine::Component {
public:
    Engine::Handle<CatacombsDraggableMatrioska> matrioska;

    CatacombsDraggableMatrioska* Matrioska() const { return matrioska.Get(); }

    static void RegisterType(Engine::TypeRegistry& registry);
};

// One doll of the row, dragged within its box. Released within reach of another slot it swaps
// places with that slot's doll and raises Switched; otherwise it goes back. It finds the root on
// the parent of its parent.
class CatacombsDraggableMatrioska : public Engine::Component {
public:
    static constexpr const char* NoSlotWarning = "Something went wrong!";
    static constexpr int sortingOrderValue = 1000;

    float xMax = 0;
    float xMin = 0;
    float yMax = 0;
    float yMin = 0;
    float epsilonX = 0.75f;
    float epsilonY = 3;

    Engine::Event<Engine::EventArgs> Switched;

    CatacombsMatrioskaPosition* GetCurrentMatrioskaPosition() const;
    void IncreaseSpritesSortingOrder() const;
    void DecreaseSpritesSortingOrder() const;

    void OnStart() override;
    void OnPointerDown() override;
    void OnPointerHeld() override;
    void OnPointerUp() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void InitializeSprites();
    void InitializeRoot();
    void ShiftSortingOrder(int amount) const;

    OffsetDrag drag;
    Engine::Vector3 initialPosition;
    std::vector<Engine::Handle<Engine::SpriteRenderer>> sprites;
    Engine::Handle<CatacombsMatrioskaPosition> currentPosition;
    Engine::Handle<CatacombsMatrioskaRoot> root;
    bool isSnapped = false;
    bool dragging = false;
};

// The rule of the row: after every swap it plays the swap sound, and when every slot holds its
// doll of the sorted order it raises Completed.
class CatacombsMatrioskaRoot : public Engine::Component {
public:
    std::vector<Engine::Handle<CatacombsMatrioskaPosition>> sortedPositions;
    std::vector<Engine::Handle<CatacombsDraggableMatrioska>> sortedMatrioskas;
    // May be empty.
    Engine::Handle<SoundManager> swapSound;

    Engine::Event<Engine::EventArgs> Completed;

    const std::vector<Engine::Handle<CatacombsMatrioskaPosition>>& Positions() const { return sortedPositions; }
    bool IsSorted() const;

    void OnSwitched();
    void PlaySwapSound();

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    std::vector<Engine::Subscription> switched;
};

// On the root's object, in a buffered state: the sorted row clamps together ("ClampUp") under an
// animation transaction and the checkpoint is reached at the clip's end. The start of the clamp
// is stored, so one cut short plays again at the next showing. Animation events:
// FinishAnimation, PlayOpenSound, PlayPlaceSound, PlayScratchSound.
class CatacombsMatrioskaCheckpoint : public BufferedMonoBehaviour {
public:
    static constexpr const char* ENV_KEY = "catacombs matrioska draggable checkpoint";
    static constexpr const char* BegunValue = "Animation has begun";

    std::string checkpointName;
    // May be empty.
    Engine::Handle<SoundManager> openSound;
    Engine::Handle<SoundManager> placeSound;
    Engine::Handle<SoundManager> woodScratch;

    bool IsAnimating() const { return isAnimating; }

    void OnCompleted();
    void StartAnimation();
    void SetStateToEnvironment();
    void FinishAnimation();
    void PlayOpenSound();
    void PlayPlaceSound();
    void PlayScratchSound();

    void BufferedOnStart() override;
    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    CatacombsPropServices services;
    const Checkpoint* checkpoint = nullptr;
    HeldAnimationTransaction animationTransaction;
    bool isAnimating = false;
    Engine::Subscription completed;
};

}  // namespace Game
