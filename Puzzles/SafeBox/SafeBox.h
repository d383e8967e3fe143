#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"
#include "Puzzles/CodePuzzle/AbstractPuzzleBehaviour.h"

#include <string>

namespace Engine {
class Animator;
class BoxCollider2D;
class GameObject;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class SoundManager;

// The display strip of a safe box: each key pressed is copied into the next slot, left to
// right, and when every slot is filled Completed carries the entered code. The slots split the
// strip's box collider evenly, one per character of the parent root's correct code.
class SafeBoxSetSymbol : public Engine::Component {
public:
    static constexpr const char* NoColliderWarning = "Safe box strip {0} has no box collider to lay out its slots.";

    // Raised when the last slot is filled (sender: the strip).
    Engine::Event<CodeEventArgs> Completed;

    void SetNextSymbol(const Engine::GameObject& newNumber, char codeCharacter);
    void LoadInitialValues();
    void ReloadValues();

    int NumberOfDigits() const { return numberOfDigits; }
    float DistanceToCentre() const { return distanceToCentre; }
    int DigitCounter() const { return digitCounter; }
    const std::string& Code() const { return code; }

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    // The collider's world box; an empty box at the strip's position without a collider.
    void ReadBounds(float& minX, float& maxX, float& minY, float& maxY) const;

    int numberOfDigits = 0;
    float distanceToCentre = 0;
    float newX = 0;
    float newY = 0;
    int digitCounter = 0;
    std::string code;
    Engine::Handle<Engine::BoxCollider2D> boxCollider2D;
};

// A key of the safe box: a press shows it on the strip (found among the key's grandparent's
// children) and plays its sound.
class SafeBoxSymbolPress : public Engine::Component {
public:
    // Set per scene object: one character.
    std::string codeCharacter;
    // May be empty.
    Engine::Handle<SoundManager> soundManager;

    char GetCodeCharacter() const { return codeCharacter.empty() ? '\0' : codeCharacter.front(); }
    SafeBoxSetSymbol* FindSafeBoxSetSymbol() const;

    void OnPointerDown() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

// The root of a safe box, judged on its strip's Completed event.
class SafeBoxRootObject : public AbstractPuzzleBehaviour {
public:
    static constexpr const char* CorrectTrigger = "TriggerCorrect";
    static constexpr const char* WrongTrigger = "TriggerWrong";
    static constexpr const char* NoStripWarning = "Safe box {0} has no display strip.";

    // Set per scene object.
    std::string correctCode;
    Engine::Handle<SafeBoxSetSymbol> safeBoxSetNumber;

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
