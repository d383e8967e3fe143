#pragma once

#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertServices.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"
#include "Framework/Interaction/HeldAnimationTransaction.h"

#include <string>
#include <vector>

namespace Engine {
class Animator;
class GameObject;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class SoundManager;

// A tape of the mummy: a tap switches its group of tapes between exposed and hidden.
class DesertMummyTape : public Engine::Component {
public:
    static constexpr float LockSeconds = 0.75f;

    std::vector<Engine::Handle<DesertMummyTape>> tapes;
    Engine::Handle<SoundManager> tapeSound;  // optional

    bool IsHiding = false;

    // Sender: the tape.
    Engine::Event<> Pressed;

    void PlaySound();
    void OnPointerUp() override;
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Sequence SetIsAnimating();

    bool isAnimating = false;
};

// Judges the tapes under `tapes`: done when every one of them is hidden.
class DesertMummyRoot : public Engine::Component {
public:
    Engine::Handle<Engine::GameObject> tapes;

    // Sender: the root.
    Engine::Event<> Completed;

    void OnStart() override;
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void OnPressed();
    std::vector<DesertMummyTape*> CountedTapes() const;

    Engine::SubscriptionBag subscriptions;
};

// The mummy's eye: it opens when the tapes are done and its clip's end reaches the checkpoint.
class DesertMummyCheckpoint : public Engine::Component {
public:
    std::string checkpointName;

    void FinishAnimation();  // animation event

    void OnStart() override;
    void OnDestroy() override { animTransaction.FinishIfOpen(); }
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    DesertServices services;
    HeldAnimationTransaction animTransaction;
    Engine::Subscription completed;
};

enum class VaseMoving { LEFT = 0, RIGHT = 1 };

class DesertVase;
struct DesertVaseEventArgs : Engine::EventArgs {
    DesertVase* vase = nullptr;
};

// A vase of the row: a tap while it stands still is one press.
class DesertVase : public Engine::Component {
public:
    VaseMoving vaseMoving = VaseMoving::LEFT;

    bool IsAnimating() const { return isAnimating; }

    // Sender: the vase.
    Engine::Event<DesertVaseEventArgs> Pressed;

    void SetAnimatorTrigger(const Engine::Handle<SoundManager>& vaseSound);
    void FinishMove();  // animation event

    void OnStart() override;
    void OnPointerUp() override;
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Handle<Engine::Animator> animator;
    bool isAnimating = false;
};

// The vases' order: a wrong tap starts over and moves every vase; after the last of the order
// the game waits 1 s, reaches the checkpoint and moves to its room scene.
class DesertVaseRoot : public Engine::Component {
public:
    std::string checkpointName;
    std::string targetSceneName;
    Engine::Handle<SoundManager> vaseSound;  // optional
    std::vector<Engine::Handle<DesertVase>> vases;
    std::vector<Engine::Handle<DesertVase>> correctOrder;

    int CurrentIndex() const { return currentIndex; }

    void OnStart() override;
    void OnDestroy() override { animTransaction.FinishIfOpen(); }
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void OnPressed(DesertVase& vase);
    Engine::Sequence WaitOneSecond();

    DesertServices services;
    HeldAnimationTransaction animTransaction;
    Engine::SubscriptionBag subscriptions;
    int currentIndex = 0;
};

// Registers the mummy's tapes and the vases.
void RegisterMummyTypes(Engine::TypeRegistry& registry);

}  // namespace Game
