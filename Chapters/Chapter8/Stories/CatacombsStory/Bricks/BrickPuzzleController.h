#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Sequence.h"
#include "Engine/Platform/Event.h"

#include <map>
#include <string>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class SoundManager;

// One brick of the wall, bearing a symbol; it extends from the wall and retracts into it
// (animation triggers "Extend" and "Retract"). A press raises Clicked.
class BrickButtonBehaviour : public Engine::Component {
public:
    std::string symbol;

    Engine::Event<Engine::EventArgs> Clicked;

    const std::string& Symbol() const { return symbol; }
    bool IsExtended() const { return isExtended; }

    void Extend();
    void Retract();

    void OnPointerDown() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    bool isExtended = false;
    bool isRetracted = true;
};

// The wall of questions: for each question in turn the bricks of its choices extend, and a tap on
// one answers it. A right answer goes on to the next question, a wrong one back to the first; the
// right answer to the last reaches the checkpoint and retracts every brick, after which taps are
// ignored. Nothing is stored.
class BrickPuzzleController : public Engine::Component {
public:
    struct Question {
        std::vector<std::string> choices;
        std::string correctAnswer;
    };

    static constexpr float RetractWait = 0.5f;
    static constexpr float ExtendWait = 1.2f;
    static constexpr float AnswerWait = 0.5f;

    std::vector<Question> questions;
    Engine::Handle<SoundManager> pressSound;
    Engine::Handle<SoundManager> resetSound;
    std::string checkpointName;

    bool IsSolved() const { return solved; }
    bool IsInitialized() const { return initialized; }
    // The index of the question asked, or -1 when none is.
    int CurrentQuestionIndex() const { return currentQuestion; }
    BrickButtonBehaviour* Brick(const std::string& symbol) const;

    void Button_Clicked(BrickButtonBehaviour& brick);
    void UnderstandInitialState();

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Sequence SetupCurrentQuestion();
    Engine::Sequence RegisterAnswer(std::string symbol);
    Engine::Sequence AdvanceQuestion();
    Engine::Sequence ResetQuestions();
    void RetractAll() const;
    const Question* Current() const;

    std::map<std::string, Engine::Handle<BrickButtonBehaviour>> bricks;
    bool solved = false;
    bool initialized = false;
    bool registeringAnswer = false;
    int currentQuestion = -1;
    std::vector<Engine::Subscription> clicked;
};

}  // namespace Game
