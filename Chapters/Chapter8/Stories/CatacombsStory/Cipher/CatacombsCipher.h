#pragma once

#include "Chapters/Chapter8/Stories/CatacombsStory/Cipher/CipherSymbolEventArgs.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"

#include <string>
#include <vector>

namespace Engine {
class SpriteRenderer;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class CatacombsOneCipher;
class EnvironmentStorage;
class SoundManager;

// One symbol of a door wheel; a release over it asks its wheel (its parent) to turn by one.
class CatacombsCipherSymbol : public Engine::Component {
public:
    std::string codeCharacter;

    Engine::Event<CipherSymbolEventArgs> Clicked;

    // The first character of codeCharacter ('\0' when it is empty).
    char CodeCharacter() const { return codeCharacter.empty() ? '\0' : codeCharacter.front(); }
    CatacombsOneCipher* Cipher() const { return cipher.Get(); }
    void PlaySound();

    void OnStart() override;
    void OnPointerUpAsButton() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Handle<CatacombsOneCipher> cipher;
};

// One wheel: a drum of symbols turning about its x axis, one symbol per tap; only the front symbol
// shows and takes taps. An animated turn ends by raising Moved.
class CatacombsOneCipher : public Engine::Component {
public:
    static constexpr float stepWait = 0.015f;
    static constexpr float fadeTime = 0.5f;

    std::vector<Engine::Handle<CatacombsCipherSymbol>> symbols;
    // May be empty.
    Engine::Handle<SoundManager> cipherSound;

    Engine::Event<Engine::EventArgs> Moved;

    const std::vector<Engine::Handle<CatacombsCipherSymbol>>& Symbols() const { return symbols; }
    bool CanRotate() const { return canRotate; }
    int SymbolIndex() const { return symbolIndex; }
    CatacombsCipherSymbol* CurrentSymbol() const;

    void OnClicked(void* sender, const CipherSymbolEventArgs& e);
    void SetNextSymbol(int noOfRotations, bool isManualRotation);
    // The instant turn: nothing is raised.
    void RotateWheel(int noOfRotations);
    void PlayCipherSound();
    static void DoFade(Engine::SpriteRenderer& sprite, float finalValue, float duration);

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    // The animated turn.
    Engine::Sequence RotateWheel(int noOfRotations, bool isManualRotation);
    CatacombsCipherSymbol* SymbolAt(int index) const;
    void ShowSymbol(int index, bool shown, float duration) const;

    bool canRotate = true;
    int symbolIndex = 0;
    std::vector<Engine::Subscription> clicked;
};

// Turns each wheel to the code character stored under "brickwall cipher key" (the wheels that
// cannot turn now are left); stores nothing and judges nothing.
void LoadCipherProgress(const EnvironmentStorage* storage, const std::vector<Engine::Handle<CatacombsOneCipher>>& ciphers);

// The door's root: restores the wheels, stores the code after every animated turn, and raises
// Completed when a turn completes the right code.
class CatacombsCiphers : public Engine::Component {
public:
    static constexpr const char* ENV_KEY = "brickwall cipher key";

    std::string correctCode;
    std::vector<Engine::Handle<CatacombsOneCipher>> ciphers;

    Engine::Event<Engine::EventArgs> Completed;

    const std::string& CorrectCode() const { return correctCode; }
    const std::vector<Engine::Handle<CatacombsOneCipher>>& Ciphers() const { return ciphers; }

    void LoadProgress();
    void OnMoved(void* sender, const Engine::EventArgs& e);

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    EnvironmentStorage* environmentStorage = nullptr;
    std::vector<Engine::Subscription> moved;
};

// A read-only view of the door's wheels in another scene.
class CatacombsCipherDoorEnv : public Engine::Component {
public:
    std::vector<Engine::Handle<CatacombsOneCipher>> ciphers;

    void LoadProgress();

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    EnvironmentStorage* environmentStorage = nullptr;
};

}  // namespace Game
