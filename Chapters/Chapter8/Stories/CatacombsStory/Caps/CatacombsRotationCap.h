#pragma once

#include "Chapters/Chapter8/Stories/CatacombsStory/Props/CatacombsPropServices.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Sequence.h"
#include "Engine/Platform/Event.h"
#include "Framework/Interaction/HeldAnimationTransaction.h"

#include <string>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Game {

struct Checkpoint;
class EnvironmentStorage;
class SoundManager;

// One cap of the lock, turned by dragging around its centre. At the release it snaps to the
// nearest of its symbols in snapParameter small turns, stores its index under
// "Catacombs_Rotation_Cap_<object name>" and raises Rotated.
class CatacombsRotationCapBlock : public Engine::Component {
public:
    static constexpr const char* KeyPrefix = "Catacombs_Rotation_Cap_";
    static constexpr float SnapStepWait = 0.01f;

    float snapParameter = 10;
    int currentSymbolIndex = 0;
    int correctSymbolIndex = 0;
    int noOfSymbols = 8;
    // May be empty.
    Engine::Handle<SoundManager> rotateSound;

    Engine::Event<Engine::EventArgs> Rotated;

    bool IsInCorrectSpot() const { return currentSymbolIndex == correctSymbolIndex; }
    int CurrentSymbolIndex() const { return currentSymbolIndex; }
    float AngleBetweenSymbols() const { return angleBetweenSymbols; }
    bool IsSnapping() const { return shouldSnap; }

    void SetCurrentSymbolIndexToEnvironment();
    void PlayRotateSound();

    void OnStart() override;
    void OnPointerDown() override;
    void OnPointerHeld() override;
    void OnPointerUp() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Sequence SnapSymbol(float degreesToSnap, bool isPositive);
    // The angle in degrees of the pointer around the cap's centre, on the screen.
    float PointerAngle() const;

    EnvironmentStorage* environmentStorage = nullptr;
    std::string key = KeyPrefix;
    float angleBetweenSymbols = 45;
    float initialAngle = 0;
    bool shouldSnap = false;
    bool usable = false;
};

// The lock of caps: when a release leaves every cap on its correct symbol it plays "Open" under
// an animation transaction; at the clip's end (FinishAnimation) the checkpoint is reached and the
// player moves to sceneToChange, or, when it is empty, stays to see the opened lock and what it
// held. Animation events: FinishAnimation, PlayOpenSound, PlayRotateSound.
class CatacombsRotationCapRoot : public Engine::Component {
public:
    std::vector<Engine::Handle<CatacombsRotationCapBlock>> rotations;
    std::string checkpointName;
    std::string sceneToChange;
    // May be empty.
    Engine::Handle<SoundManager> rotateSound;
    Engine::Handle<SoundManager> openSound;

    void OnRotated();
    void StartAnimation();
    void FinishAnimation();
    void PlayOpenSound();
    void PlayRotateSound();

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    CatacombsPropServices services;
    const Checkpoint* checkpoint = nullptr;
    HeldAnimationTransaction animTransaction;
    std::vector<Engine::Subscription> rotated;
};

}  // namespace Game
