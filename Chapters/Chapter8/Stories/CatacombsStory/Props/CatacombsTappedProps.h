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

// The ladder: a press plays "Open", whose end reaches the checkpoint. It holds no transaction, so
// leaving during the animation leaves the checkpoint unreached.
class CatacombsLadder : public Engine::Component {
public:
    static constexpr const char* OpenTrigger = "Open";

    std::string checkpointName;
    // Optional.
    Engine::Handle<SoundManager> wheelSound;
    Engine::Handle<SoundManager> openSound;

    bool IsAnimating() const { return isAnimating; }

    // Animation events.
    void FinishAnimation();
    void PlayWheelSound();
    void PlayOpenSound();

    void OnStart() override;
    void OnPointerDown() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    CatacombsPropServices services;
    const Checkpoint* checkpoint = nullptr;
    bool isAnimating = false;
};

// The cask's tap: a tap plays "FlowOut" under a transaction; its end reaches the checkpoint.
class CatacombsWineFlowOut : public Engine::Component {
public:
    static constexpr const char* FlowOutTrigger = "FlowOut";

    std::string checkpointName;
    // Optional.
    Engine::Handle<SoundManager> metalCreakSound;
    Engine::Handle<SoundManager> flowSound;

    // Animation events.
    void FinishAnimation();
    void PlaySound();
    void PlayFlowSound();

    void OnStart() override;
    void OnPointerUp() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    CatacombsPropServices services;
    const Checkpoint* checkpoint = nullptr;
    bool isAnimating = false;
    HeldAnimationTransaction animTransaction;
};

// The bellows: a tap swings them; once the wine checkpoint is reached a tap plays "Fall" under a
// transaction instead, and its end reaches the bellows' own checkpoint.
class CatacombsBellow : public Engine::Component {
public:
    static constexpr const char* SwingTrigger = "Swing";
    static constexpr const char* FallTrigger = "Fall";

    std::string reachChekpoint;
    std::string wineCheckpoint;
    // Optional.
    Engine::Handle<SoundManager> compressAirSound;
    Engine::Handle<SoundManager> barrelDropSound;

    bool IsAnimating() const { return isAnimating; }

    // Animation events.
    void SwingFinish();
    void FallFinish();
    void PlaySound();
    void PlayBarrelDropSound();

    void OnStart() override;
    void OnPointerUp() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    CatacombsPropServices services;
    const Checkpoint* checkpoint = nullptr;
    bool isAnimating = false;
    HeldAnimationTransaction transaction;
};

// The bellows once their work is done: a press only swings them.
class CatacombsBellowSolved : public Engine::Component {
public:
    // Optional.
    Engine::Handle<SoundManager> compressAirSound;

    bool IsAnimating() const { return isAnimating; }

    // Animation events.
    void FinishAnimation();
    void PlaySound();

    void OnPointerDown() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    bool isAnimating = false;
};

}  // namespace Game
