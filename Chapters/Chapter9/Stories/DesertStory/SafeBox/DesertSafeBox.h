#pragma once

#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertServices.h"
#include "Framework/Interaction/OneShotAnimation.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"
#include "Framework/Checkpoints/BufferedMonoBehaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class SpriteRenderer;
class Template;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class SoundManager;

struct DesertSafeBoxEventArgs : Engine::EventArgs {
    int IntSymbol = 0;
    Engine::SpriteRenderer* Pressed = nullptr;  // its sprite is copied into the strip
};

class DesertSafeBoxRoot;

// A symbol button: a press plays its "Press" clip, at whose end the symbol is entered.
class DesertSafeBoxSymbol : public BufferedMonoBehaviour {
public:
    int symbol = 0;
    Engine::Handle<Engine::SpriteRenderer> pressed;

    bool IsAnimating() const { return isAnimating; }

    // Sender: the button.
    Engine::Event<DesertSafeBoxEventArgs> Clicked;

    // Animation events.
    void FinishPress();
    void PlaySound();

    void BufferedOnStart() override;
    void OnPointerUp() override;
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Handle<DesertSafeBoxRoot> root;
    bool isAnimating = false;
};

// The safe box: the entered symbols line up in equal cells of the strip; a full code locks the
// buttons for 0.5 s, then opens the box or clears the strip.
class DesertSafeBoxRoot : public BufferedMonoBehaviour {
public:
    static constexpr int initialSymbolOrder = 150;
    static constexpr float JudgeDelay = 0.5f;

    Engine::Handle<Engine::GameObject> minPosition;
    Engine::Handle<Engine::GameObject> maxPosition;
    Engine::Handle<Engine::GameObject> input;
    std::vector<Engine::Handle<DesertSafeBoxSymbol>> symbols;
    std::vector<int> correctCode;
    std::shared_ptr<Engine::Template> prefab;
    std::string checkpointName;
    Engine::Handle<SoundManager> symbolSound;  // optional
    Engine::Handle<SoundManager> wrongSound;   // optional

    bool AreDisabledColliders() const { return areDisabledColliders; }
    const Engine::Handle<SoundManager>& SymbolSound() const { return symbolSound; }
    const std::vector<int>& CurrentCode() const { return currentCode; }

    void InitializeInputPositions();
    bool IsCurrentCodeCorrect() const;
    void ResetParameters();
    void EnableSymbolsColliders(bool enabled);

    void BufferedOnStart() override;
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void OnCliked(const DesertSafeBoxEventArgs& args);
    Engine::Sequence WhiteForTheLastSymbol(float timeToWait);
    float MinX() const;

    DesertServices services;
    Engine::SubscriptionBag subscriptions;
    std::vector<Engine::Handle<Engine::GameObject>> instantiatedSymbols;
    std::vector<int> currentCode;
    float stepDistance = 0;
    float currentStep = 0;
    int currentSymbolOrder = initialSymbolOrder;
    bool areDisabledColliders = false;
};

// The opened safe box: it opens once per play-through ("Open"), afterwards it stands open ("Idle").
class DesertSafeBoxEnv : public BufferedMonoBehaviour {
public:
    static constexpr const char* envKey = "pyramid safe box";
    Engine::Handle<SoundManager> plateSound;    // optional
    Engine::Handle<SoundManager> blockerSound;  // optional

    void StartAnimation();
    // Animation events.
    void SetStateToEnvironment();
    void PlayPlateSound();
    void PlayBlockerSound();

    void BufferedOnStart() override { StartAnimation(); }
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    OneShotAnimation oneShot;
};

// Registers the symbol safe box.
void RegisterSafeBoxTypes(Engine::TypeRegistry& registry);

}  // namespace Game
