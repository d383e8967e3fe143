/*
 * Runs a wall of bricks as a chain of multiple-choice questions that ends in a checkpoint. OnStart
 * maps the child bricks by symbol, subscribes to their presses and, unless the checkpoint is
 * already reached, starts the first setup. Button_Clicked filters presses and hands a valid one to
 * RegisterAnswer, which waits, compares and awaits AdvanceQuestion or ResetQuestions. Setup and
 * answers are timed coroutines, so initialized, registeringAnswer and solved gate the input while
 * one of them runs.
 */
#include "Chapters/Chapter8/Stories/CatacombsStory/Bricks/BrickPuzzleController.h"

#include "Chapters/Chapter8/Stories/CatacombsStory/CatacombsStorage.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/TypeRegistry.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/GameController.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

#include <algorithm>

namespace Game {

void BrickButtonBehaviour::OnPointerDown() { Clicked.Raise(this, Engine::EventArgs{}); }

// Both flags change together, so a repeated call sets no second trigger. Bricks begin as
// retracted, so the first RetractAll leaves them alone.
void BrickButtonBehaviour::Extend() {
    if (isExtended) return;
    isExtended = true;
    isRetracted = false;
    if (auto* animator = RequireAnimator(*this)) animator->SetTrigger("Extend");
}

void BrickButtonBehaviour::Retract() {
    if (isRetracted) return;
    isRetracted = true;
    isExtended = false;
    if (auto* animator = RequireAnimator(*this)) animator->SetTrigger("Retract");
}

void BrickButtonBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<BrickButtonBehaviour>("BrickButtonBehaviour").Field("symbol", &BrickButtonBehaviour::symbol);
}

void BrickPuzzleController::OnStart() {
    // A later brick with the same symbol takes its place in the wall's map.
    for (auto* brick : GetComponentsInChildren<BrickButtonBehaviour>()) {
        bricks[brick->Symbol()] = brick;
        clicked.push_back(brick->Clicked.Subscribe([this, brick](void*, const Engine::EventArgs&) { Button_Clicked(*brick); }));
    }
    // Setup finds bricks through the map, so the map has to be filled first.
    UnderstandInitialState();
}

// The handlers capture this, so the subscriptions are dropped before the controller goes away.
void BrickPuzzleController::OnDestroy() { clicked.clear(); }

BrickButtonBehaviour* BrickPuzzleController::Brick(const std::string& symbol) const {
    auto found = bricks.find(symbol);
    return found == bricks.end() ? nullptr : found->second.Get();
}

const BrickPuzzleController::Question* BrickPuzzleController::Current() const {
    if (currentQuestion < 0 || currentQuestion >= static_cast<int>(questions.size())) return nullptr;
    return &questions[static_cast<size_t>(currentQuestion)];
}

void BrickPuzzleController::UnderstandInitialState() {
    const auto* progress = GameController::Instance().PlayerProgressService();
    if (questions.empty()) {
        WarnInert(*this, "questions");
        return;
    }
    // A wall solved earlier starts no sequence: initialized stays false and the bricks keep their
    // starting pose.
    if (progress && progress->HasReached(checkpointName)) {
        solved = true;
        currentQuestion = -1;
        return;
    }
    solved = false;
    currentQuestion = 0;
    StartSequence(SetupCurrentQuestion());
}

void BrickPuzzleController::RetractAll() const {
    for (const auto& [symbol, handle] : bricks) {
        if (auto* brick = handle.Get()) brick->Retract();
    }
}

Engine::Sequence BrickPuzzleController::SetupCurrentQuestion() {
    RetractAll();
    // Fixed waits cover the animations, whose end is not queried. One setup takes 0.5 + 1.2 = 1.7
    // seconds.
    co_await Engine::WaitForSeconds(RetractWait);
    if (const auto* question = Current()) {
        for (const auto& choice : question->choices) {
            if (auto* brick = Brick(choice)) brick->Extend();
        }
    }
    PlayIfSet(resetSound.Get());
    co_await Engine::WaitForSeconds(ExtendWait);
    // Opens the wall after the first setup; during later ones registeringAnswer, still held by
    // RegisterAnswer, blocks presses.
    initialized = true;
}

void BrickPuzzleController::Button_Clicked(BrickButtonBehaviour& brick) {
    // Once the last question is answered the wall takes no more answers.
    if (!initialized || registeringAnswer || solved) return;
    const auto* question = Current();
    // A retracted brick still raises Clicked, so a symbol outside the current choices is dropped
    // here.
    if (!question || std::find(question->choices.begin(), question->choices.end(), brick.Symbol()) == question->choices.end()) {
        return;
    }
    registeringAnswer = true;
    StartSequence(RegisterAnswer(brick.Symbol()));
}

// The symbol is taken by value because the coroutine uses it after its wait, when a reference
// might have expired.
Engine::Sequence BrickPuzzleController::RegisterAnswer(std::string symbol) {
    if (auto* brick = Brick(symbol)) brick->Retract();
    PlayIfSet(pressSound.Get());
    co_await Engine::WaitForSeconds(AnswerWait);
    const auto& choices = Current()->choices;
    const auto chosen = std::find(choices.begin(), choices.end(), symbol);
    const auto right = std::find(choices.begin(), choices.end(), Current()->correctAnswer);
    // Both searches give the first match, so equal symbols give equal iterators. A correctAnswer
    // missing from the choices yields end(), which a pressed choice cannot equal, so that press
    // counts as wrong.
    if (chosen == right) {
        co_await AdvanceQuestion();
    } else {
        co_await ResetQuestions();
    }
    registeringAnswer = false;
}

Engine::Sequence BrickPuzzleController::AdvanceQuestion() {
    // With three questions, index 1 moves on to 2 (2 < 3), while index 2 falls through to the
    // solved branch (3 < 3 fails).
    if (currentQuestion + 1 < static_cast<int>(questions.size())) {
        ++currentQuestion;
        co_await SetupCurrentQuestion();
        co_return;
    }
    solved = true;
    auto& controller = GameController::Instance();
    auto* progress = controller.PlayerProgressService();
    if (progress && !progress->HasReached(checkpointName)) {
        if (const auto* checkpoint = FindCheckpoint(controller.CheckpointService(), checkpointName, *this)) {
            progress->ReachCheckpoint(checkpoint);
        }
    }
    RetractAll();
}

Engine::Sequence BrickPuzzleController::ResetQuestions() {
    currentQuestion = 0;
    co_await SetupCurrentQuestion();
}

void BrickPuzzleController::RegisterType(Engine::TypeRegistry& registry) {
    registry.RegisterRecord<Question>()
        .Field("choices", &Question::choices)
        .Field("correctAnswer", &Question::correctAnswer);
    registry.Register<BrickPuzzleController>("BrickPuzzleController")
        .Field("questions", &BrickPuzzleController::questions)
        .Field("pressSound", &BrickPuzzleController::pressSound)
        .Field("resetSound", &BrickPuzzleController::resetSound)
        .Field("checkpointName", &BrickPuzzleController::checkpointName);
}

}  // namespace Game
