/*
 * Runs a lock with several dials that are read together. Each dial keeps the index of its facing
 * symbol, updated on release; a press on the button makes the root join the facing symbols into
 * one code and raise its own Completed event when the length fits. The judge then asks the root
 * for feedback, which logs the code, and clears it afterwards.
 */
#include "Puzzles/DialLocks/MultipleCombinationLock.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "Puzzles/DialLocks/DialSnap.h"

namespace Game {

void MultipleCombinationLockSymbol::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<MultipleCombinationLockSymbol>("MultipleCombinationLockSymbol")
        .Field("symbolCharacter", &MultipleCombinationLockSymbol::symbolCharacter);
}

// Gives null both for an index outside the list, as with an empty one, and for a handle that
// resolves to nothing, so the caller needs a single test.
MultipleCombinationLockSymbol* MultipleCombinationLockRotation::GetCurrentSymbol() const {
    if (currentSymbolIndex < 0 || currentSymbolIndex >= static_cast<int>(symbols.size())) return nullptr;
    return symbols[static_cast<size_t>(currentSymbolIndex)].Get();
}

void MultipleCombinationLockRotation::OnStart() {
    noOfSymbols = static_cast<int>(symbols.size());
    // Six symbols give a step of 60 degrees. An empty list gives an infinite step, which
    // ComputeDialSnap answers with no turn and index 0.
    differenceBetweenSymbols = 360.0f / static_cast<float>(noOfSymbols);
}

void MultipleCombinationLockRotation::OnPointerHeld() {
    float pointer = 0;
    if (!DialPointerAngle(GetTransform(), pointer)) return;
    shouldSnap = true;
    // The dial takes the pointer's own angle, with no offset kept from the press: a pointer at 30
    // degrees puts the dial at 30, wherever it stood before.
    GetTransform().SetRotation(Engine::Quaternion::AngleAxis(pointer, {0, 0, 1}));
}

void MultipleCombinationLockRotation::OnPointerUp() {
    const DialSnap snap = ComputeDialSnap(DialAngle(GetTransform()), differenceBetweenSymbols, noOfSymbols);
    // The index is stored before the turn has run, so a check made during the snap reads the
    // symbol the dial will come to rest on.
    currentSymbolIndex = snap.symbolIndex;
    StartSequence(RunDialSnap(GetTransform(), snap, snapParameter, shouldSnap));
}

void MultipleCombinationLockRotation::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<MultipleCombinationLockRotation>("MultipleCombinationLockRotation")
        .Field("symbols", &MultipleCombinationLockRotation::symbols)
        .Field("snapParameter", &MultipleCombinationLockRotation::snapParameter);
}

// Reads the dials in the order of rotations, which is therefore the order of the characters in the
// code: dials facing 1, 2, 3 and 4 add 1234, which fits a noOfCodeCharacters of 4. The event
// carries a copy, so clearing the root later does not change what the handlers received.
void MultipleCombinationLockRoot::CheckGuessedCode() {
    for (size_t i = 0; i < rotations.size(); ++i) {
        const MultipleCombinationLockRotation* dial = rotations[i].Get();
        const MultipleCombinationLockSymbol* symbol = dial ? dial->GetCurrentSymbol() : nullptr;
        if (!symbol) {
            Engine::Log::Warning(NoSymbolWarning, GetGameObject().Name(), i);
            // The loop goes on after a dial without a symbol, so one press warns about each such
            // dial.
            continue;
        }
        guessedCode += symbol->GetSymbolCharacter();
    }
    if (static_cast<int>(guessedCode.size()) == noOfCodeCharacters) Completed.Raise(this, CodeEventArgs(guessedCode));
}

// Shows the judgement in the log only. The base operation is not called, so this lock's playing
// flags stay false. The code can still be printed here because the judge asks for feedback before
// its wait and clears the root after it.
void MultipleCombinationLockRoot::PlayCorrectAnimation() { Engine::Log::Info("{0} Correct!", guessedCode); }

void MultipleCombinationLockRoot::PlayWrongAnimation() { Engine::Log::Info("{0} Wrong!", guessedCode); }

void MultipleCombinationLockRoot::Clear() { guessedCode.clear(); }

// The event belongs to the root itself, so subscribing does not depend on the dials being set.
void MultipleCombinationLockRoot::Subscribe(const void* subscriber, CodeHandler handler) {
    subscriptions.Add(Completed, subscriber, std::move(handler));
}

void MultipleCombinationLockRoot::UnSubscribe(const void* subscriber) { subscriptions.Remove(subscriber); }

void MultipleCombinationLockRoot::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<MultipleCombinationLockRoot, AbstractPuzzleBehaviour>("MultipleCombinationLockRoot")
        .Field("correctCode", &MultipleCombinationLockRoot::correctCode)
        .Field("noOfCodeCharacters", &MultipleCombinationLockRoot::noOfCodeCharacters)
        .Field("rotations", &MultipleCombinationLockRoot::rotations)
        .Method("CheckGuessedCode", &MultipleCombinationLockRoot::CheckGuessedCode);
}

// One press checks all the dials at once; without a root it does nothing.
void MultipleCombinationLockPress::OnPointerDown() {
    if (auto* lock = root.Get()) lock->CheckGuessedCode();
}

void MultipleCombinationLockPress::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<MultipleCombinationLockPress>("MultipleCombinationLockPress")
        .Field("root", &MultipleCombinationLockPress::root);
}

}  // namespace Game
