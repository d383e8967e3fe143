#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"
#include "Puzzles/CodePuzzle/AbstractPuzzleBehaviour.h"

#include <string>

namespace Engine {
class Animator;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class EnvironmentStorage;

// The root of a symbol-wheel cipher: its child wheels (OneCipherRootObject) each face one symbol,
// and its validation button (CipherValidation) asks it to read them. The facing symbols are kept
// under keyStorage in the story's environment storage, one character per wheel in child order,
// and restored when the root starts. Each validation appends the facing symbols to guessCode and
// raises Completed; only Clear() empties it. Validation is blocked by the feedback until its
// animation calls CanValidate.
class CipherRootObject : public AbstractPuzzleBehaviour {
public:
    static constexpr const char* CorrectTrigger = "TriggerCorrect";
    static constexpr const char* WrongTrigger = "TriggerWrong";
    static constexpr const char* NoStorageWarning =
        "Cipher {0} has no story storage: its wheel positions are not remembered.";

    // Set per scene object.
    std::string keyStorage;
    std::string correctCode;

    // Raised by CheckGuessCode (sender: the root) with the collected code.
    Engine::Event<CodeEventArgs> Completed;

    const std::string& GuessCode() const { return guessCode; }
    bool ValidationAllowed() const { return canValidate; }

    // Reads the wheels into guessCode and raises Completed, unless validation is blocked.
    void CheckGuessCode();
    // Animation event of the feedback animations: validation may resume.
    void CanValidate();
    // Stores the wheels' facing symbols.
    void SetValue(const std::string& value);
    // Turns the wheels (animated, not stored) to the symbols kept in the storage.
    void LoadProgress();
    // The facing symbols of the child wheels, in child order.
    std::string CurrentSymbols() const;

    void PlayCorrectAnimation() override;
    void PlayWrongAnimation() override;
    void Clear() override;
    void Subscribe(const void* subscriber, CodeHandler handler) override;
    void UnSubscribe(const void* subscriber) override;
    std::string GetCorrectCode() const override { return correctCode; }

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    std::string guessCode;
    bool canValidate = true;
    Game::EnvironmentStorage* storage = nullptr;
    CodeSubscriptions subscriptions;
};

}  // namespace Game
