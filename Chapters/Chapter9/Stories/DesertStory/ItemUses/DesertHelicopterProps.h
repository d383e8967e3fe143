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
class SpriteRenderer;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class SoundManager;

// The helicopter's safe door: a tap takes its key when owned and opens it, key or not (the door
// is shown only once the key can be had).
class DesertHelicopterSafeDoor : public Engine::Component {
public:
    std::string checkpointName;
    std::string itemName;

    void OnStart() override;
    void OnPointerUp() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    DesertServices services;
};

// A window smashed in stages with an item that is kept: each use shows the next stage sprite and
// stores it; a use on the last stage raises Reached.
class DesertBoardWindow : public Engine::Component {
public:
    static constexpr int initialState = 0;

    std::vector<Engine::Handle<Engine::SpriteRenderer>> sprites;
    std::string envKey;
    std::string itemName;
    // Optional.
    Engine::Handle<SoundManager> smashSound;

    // Sender: the window.
    Engine::Event<> Reached;

    int CurrentState() const { return currentState; }

    void OnStart() override;
    void OnPointerUp() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void LoadStateFromEnvironment();
    void ShowCurrentWindow();
    void SetStateToEnvironment() const;
    void PlaySound();

    DesertServices services;
    int currentState = initialState;
};

// Reaches the window's checkpoint when the window on its object raises Reached.
class DesertBoardWindowCheckpoint : public Engine::Component {
public:
    std::string checkpointName;

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void OnReached();

    DesertServices services;
    Engine::Subscription reached;
};

// A nut unscrewed with a tool; the nuts share one counter, and the tool is taken after the second.
class DesertNutUnscrew : public Engine::Component {
public:
    static constexpr const char* ENV_KEY = "desert unscrew nuts on board";
    // The nuts on the board; the counter stops there.
    static constexpr int Nuts = 2;
    static constexpr const char* UnscrewTrigger = "Unscrew";

    std::string checkpointName;
    std::string itemName;
    // Optional.
    Engine::Handle<SoundManager> unscrewSound;

    bool IsAnimating() const { return isAnimating; }

    // Animation events.
    void Finish();
    void PlaySound();

    void OnStart() override;
    void OnPointerUp() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void CheckStateFromEnvironment();

    DesertServices services;
    Engine::Handle<Engine::Animator> animator;
    bool isAnimating = false;
    HeldAnimationTransaction animTransaction;
};

}  // namespace Game
