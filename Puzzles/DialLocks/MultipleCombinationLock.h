#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"
#include "Puzzles/CodePuzzle/AbstractPuzzleBehaviour.h"

#include <string>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Game {

// One symbol on a dial of the multiple combination lock.
class MultipleCombinationLockSymbol : public Engine::Component {
public:
    // Set per scene object: one character.
    std::string symbolCharacter;

    // The first character of symbolCharacter ('\0' when it is empty).
    char GetSymbolCharacter() const { return symbolCharacter.empty() ? '\0' : symbolCharacter.front(); }

    static void RegisterType(Engine::TypeRegistry& registry);
};

// One dial of the multiple lock: while held it points at the pointer; on release it snaps to
// the nearest symbol position.
class MultipleCombinationLockRotation : public Engine::Component {
public:
    // Set per scene object.
    std::vector<Engine::Handle<MultipleCombinationLockSymbol>> symbols;
    float snapParameter = 10;

    // The facing symbol; nullptr when the dial has none there.
    MultipleCombinationLockSymbol* GetCurrentSymbol() const;
    int CurrentSymbolIndex() const { return currentSymbolIndex; }
    bool ShouldSnap() const { return shouldSnap; }

    void OnStart() override;
    void OnPointerHeld() override;
    void OnPointerUp() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    int noOfSymbols = 0;
    float differenceBetweenSymbols = 0;
    bool shouldSnap = false;
    int currentSymbolIndex = 0;
};

// The root of the multiple lock: each check appends the facing symbol of every dial, in code
// order, and Completed fires when the collected code is exactly noOfCodeCharacters long.
class MultipleCombinationLockRoot : public AbstractPuzzleBehaviour {
public:
    static constexpr const char* NoSymbolWarning =
        "Multiple combination lock {0}: dial {1} faces no symbol and adds nothing to the code.";

    // Set per scene object.
    std::string correctCode;
    int noOfCodeCharacters = 2;
    std::vector<Engine::Handle<MultipleCombinationLockRotation>> rotations;

    // Raised by CheckGuessedCode (sender: the root).
    Engine::Event<CodeEventArgs> Completed;

    const std::string& GuessedCode() const { return guessedCode; }

    void CheckGuessedCode();

    // The multiple lock has no feedback animation: it logs the judgement.
    void PlayCorrectAnimation() override;
    void PlayWrongAnimation() override;
    void Clear() override;
    void Subscribe(const void* subscriber, CodeHandler handler) override;
    void UnSubscribe(const void* subscriber) override;
    std::string GetCorrectCode() const override { return correctCode; }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    std::string guessedCode;
    CodeSubscriptions subscriptions;
};

// The check button of the multiple lock.
class MultipleCombinationLockPress : public Engine::Component {
public:
    // Set per scene object.
    Engine::Handle<MultipleCombinationLockRoot> root;

    void OnPointerDown() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
