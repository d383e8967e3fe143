#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"
#include "Puzzles/CodePuzzle/AbstractPuzzleBehaviour.h"

#include <string>
#include <vector>

namespace Engine {
class Animator;
class TypeRegistry;
}  // namespace Engine

namespace Game {

// One symbol on a combination dial.
class CombinationLockSymbol : public Engine::Component {
public:
    // Set per scene object: one character.
    std::string symbolCharacter;

    // The first character of symbolCharacter ('\0' when it is empty).
    char GetSymbolCharacter() const { return symbolCharacter.empty() ? '\0' : symbolCharacter.front(); }

    static void RegisterType(Engine::TypeRegistry& registry);
};

// The dial of the single combination lock: dragged about its centre, it snaps on release to the
// nearest symbol position. Symbol i faces the player after i steps clockwise from the starting
// orientation. Each AddNextSymbolToCode appends the facing symbol; Completed fires when the code
// reaches noOfCodeCharacters, and presses after that only lengthen it until ReloadCode.
class CombinationLockRotation : public Engine::Component {
public:
    static constexpr const char* SymbolCountWarning =
        "Combination dial {0} has {1} symbol positions but {2} symbols.";
    static constexpr const char* NoSymbolWarning =
        "Combination dial {0} faces symbol {1}, which it does not have: nothing is entered.";

    // Set per scene object.
    std::vector<Engine::Handle<CombinationLockSymbol>> symbols;
    int noOfSymbols = 4;
    int noOfCodeCharacters = 4;
    float snapParameter = 10;

    // Raised when the code reaches noOfCodeCharacters (sender: the dial).
    Engine::Event<CodeEventArgs> Completed;

    void AddNextSymbolToCode();
    void ReloadCode();

    int CurrentSymbolIndex() const { return currentSymbolIndex; }
    const std::string& GuessedCode() const { return guessedCode; }
    int CodeCharCounter() const { return codeCharCounter; }
    bool ShouldSnap() const { return shouldSnap; }

    void OnStart() override;
    void OnPointerDown() override;
    void OnPointerHeld() override;
    void OnPointerUp() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    float differenceBetweenSymbols = 90;
    bool shouldSnap = false;
    int currentSymbolIndex = 0;
    std::string guessedCode;
    int codeCharCounter = 0;
    float initialAngle = 0;
};

// The enter button of the single lock: a press enters the dial's facing symbol. The dial is the
// first sibling (in child order of the button's parent) that carries a CombinationLockRotation.
class CombinationLockPress : public Engine::Component {
public:
    CombinationLockRotation* Dial() const { return rotationObj.Get(); }

    void OnStart() override;
    void OnPointerDown() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Handle<CombinationLockRotation> rotationObj;
};

// The root of the single combination lock, judged on its dial's Completed event.
class CombinationLockRoot : public AbstractPuzzleBehaviour {
public:
    static constexpr const char* CorrectTrigger = "TriggerCorrect";
    static constexpr const char* WrongTrigger = "TriggerWrong";
    static constexpr const char* NoDialWarning = "Combination lock {0} has no dial.";

    // Set per scene object.
    std::string correctCode;
    Engine::Handle<CombinationLockRotation> rotationObj;

    void PlayCorrectAnimation() override;
    void PlayWrongAnimation() override;
    void Clear() override;
    void Subscribe(const void* subscriber, CodeHandler handler) override;
    void UnSubscribe(const void* subscriber) override;
    std::string GetCorrectCode() const override { return correctCode; }

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    CodeSubscriptions subscriptions;
};

}  // namespace Game
