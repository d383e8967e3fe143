#pragma once

#include "Puzzles/CodePuzzle/AbstractPuzzleBehaviour.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Game {

// A code root that collects the entered code itself and raises its own Completed event with it;
// the judge's clearing empties the code again.
class OwnCodePuzzleRoot : public AbstractPuzzleBehaviour {
public:
    // The feedback lines of the roots that show their judgement in the log only.
    static constexpr const char* CorrectMessage = "Correct!";
    static constexpr const char* WrongMessage = "Wrong!";

    // Set per scene object.
    std::string correctCode;

    // Raised with the entered code (sender: the root).
    Engine::Event<CodeEventArgs> Completed;

    const std::string& GuessedCode() const { return guessedCode; }

    void Clear() override { guessedCode.clear(); }
    void Subscribe(const void* subscriber, CodeHandler handler) override;
    void UnSubscribe(const void* subscriber) override;
    std::string GetCorrectCode() const override { return correctCode; }

    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    void RaiseCompleted() { Completed.Raise(this, CodeEventArgs(guessedCode)); }

    std::string guessedCode;

private:
    CodeSubscriptions subscriptions;
};

}  // namespace Game
