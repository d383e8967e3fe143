/*
 * Runs a lock with one dial, whose code is entered one symbol at a time. Dragging turns the dial
 * and the release fixes its facing symbol; the button then has the dial append that symbol, and
 * the dial raises Completed at the full length. The root owns no completion event: it passes
 * subscriptions on to the dial's, and its Clear empties the dial's code for the next try.
 */
#include "Puzzles/DialLocks/CombinationLock.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "Puzzles/DialLocks/DialSnap.h"

namespace Game {

void CombinationLockSymbol::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CombinationLockSymbol>("CombinationLockSymbol")
        .Field("symbolCharacter", &CombinationLockSymbol::symbolCharacter);
}

void CombinationLockRotation::OnStart() {
    // Four symbols give a step of 90 degrees. The step comes from noOfSymbols but the release
    // passes the size of symbols, so the two have to agree for the index to match the dial's
    // position.
    differenceBetweenSymbols = 360.0f / static_cast<float>(noOfSymbols);
    if (noOfSymbols != static_cast<int>(symbols.size()))
        Engine::Log::Warning(SymbolCountWarning, GetGameObject().Name(), noOfSymbols, symbols.size());
}

void CombinationLockRotation::OnPointerDown() {
    float pointer = 0;
    // Keeps the angle between pointer and dial so that grabbing does not turn the dial: pointer
    // 100 and dial 30 store 70, and a drag to 130 then sets the dial to 60.
    if (DialPointerAngle(GetTransform(), pointer)) initialAngle = pointer - DialAngle(GetTransform());
}

void CombinationLockRotation::OnPointerHeld() {
    float pointer = 0;
    if (!DialPointerAngle(GetTransform(), pointer)) return;
    // Until a held step has set this, a release starts no turn.
    shouldSnap = true;
    GetTransform().SetRotation(Engine::Quaternion::AngleAxis(pointer - initialAngle, {0, 0, 1}));
}

void CombinationLockRotation::OnPointerUp() {
    const DialSnap snap =
        ComputeDialSnap(DialAngle(GetTransform()), differenceBetweenSymbols, static_cast<int>(symbols.size()));
    // The index is settled before the turning sequence has run, so a press during the snap already
    // enters the symbol the dial is heading for.
    currentSymbolIndex = snap.symbolIndex;
    StartSequence(RunDialSnap(GetTransform(), snap, snapParameter, shouldSnap));
}

void CombinationLockRotation::AddNextSymbolToCode() {
    const CombinationLockSymbol* symbol = currentSymbolIndex >= 0 && currentSymbolIndex < static_cast<int>(symbols.size())
                                              ? symbols[static_cast<size_t>(currentSymbolIndex)].Get()
                                              : nullptr;
    // A symbol that cannot be found is not counted either, so the player can still complete the
    // code with further presses.
    if (!symbol) {
        Engine::Log::Warning(NoSymbolWarning, GetGameObject().Name(), currentSymbolIndex);
        return;
    }
    guessedCode += symbol->GetSymbolCharacter();
    ++codeCharCounter;
    // The test for equality raises the event once per code: with four characters the fourth press
    // raises it and a fifth does not. The arguments carry a copy of the code, so a handler may
    // call ReloadCode without changing what it was given.
    if (codeCharCounter == noOfCodeCharacters) Completed.Raise(this, CodeEventArgs(guessedCode));
}

void CombinationLockRotation::ReloadCode() {
    codeCharCounter = 0;
    guessedCode.clear();
}

void CombinationLockRotation::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CombinationLockRotation>("CombinationLockRotation")
        .Field("symbols", &CombinationLockRotation::symbols)
        .Field("noOfSymbols", &CombinationLockRotation::noOfSymbols)
        .Field("noOfCodeCharacters", &CombinationLockRotation::noOfCodeCharacters)
        .Field("snapParameter", &CombinationLockRotation::snapParameter)
        .Method("AddNextSymbolToCode", &CombinationLockRotation::AddNextSymbolToCode)
        .Method("ReloadCode", &CombinationLockRotation::ReloadCode);
}

// Without a parent, or without a dial among its children, the handle stays empty and presses do
// nothing.
void CombinationLockPress::OnStart() {
    const Engine::Transform* parent = GetTransform().Parent();
    if (!parent) return;
    for (size_t i = 0; i < parent->ChildCount(); ++i) {
        if (auto* dial = parent->GetChild(i).GetGameObject().GetComponent<CombinationLockRotation>()) {
            rotationObj = *dial;
            return;
        }
    }
}

void CombinationLockPress::OnPointerDown() {
    if (auto* dial = rotationObj.Get()) dial->AddNextSymbolToCode();
}

void CombinationLockPress::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CombinationLockPress>("CombinationLockPress");
}

void CombinationLockRoot::OnStart() {
    FindFeedbackAnimator();
}

// Both calls are needed: the base operation sets the playing flag, and the trigger starts the
// animation whose closing event clears it again. PlayWrongAnimation works the same way.
void CombinationLockRoot::PlayCorrectAnimation() {
    AbstractPuzzleBehaviour::PlayCorrectAnimation();
    SetFeedbackTrigger(CorrectTrigger);
}

void CombinationLockRoot::PlayWrongAnimation() {
    AbstractPuzzleBehaviour::PlayWrongAnimation();
    SetFeedbackTrigger(WrongTrigger);
}

void CombinationLockRoot::Clear() {
    if (auto* dial = rotationObj.Get()) dial->ReloadCode();
}

// The dial must be set before a judge subscribes, since the handler is attached directly to the
// dial's event. Without a dial nothing is recorded, and a later UnSubscribe is harmless.
void CombinationLockRoot::Subscribe(const void* subscriber, CodeHandler handler) {
    auto* dial = rotationObj.Get();
    if (!dial) {
        Engine::Log::Warning(NoDialWarning, GetGameObject().Name());
        return;
    }
    subscriptions.Add(dial->Completed, subscriber, std::move(handler));
}

void CombinationLockRoot::UnSubscribe(const void* subscriber) { subscriptions.Remove(subscriber); }

void CombinationLockRoot::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CombinationLockRoot, AbstractPuzzleBehaviour>("CombinationLockRoot")
        .Field("correctCode", &CombinationLockRoot::correctCode)
        .Field("rotationObj", &CombinationLockRoot::rotationObj);
}

}  // namespace Game
