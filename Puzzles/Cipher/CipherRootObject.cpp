/*
 * Runs the cipher as a whole: it restores the wheels at start, reads them on validation and plays
 * the feedback. A check collects the facing symbols and raises Completed for the subscribers. The
 * two feedback methods then block further checks until an animation event lifts the block. Wheels
 * are found by walking the children, and that order fixes which character belongs to which wheel.
 */
#include "Puzzles/Cipher/CipherRootObject.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"
#include "GameController/GameController.h"
#include "Puzzles/Cipher/CipherSymbolPress.h"
#include "Puzzles/Cipher/OneCipherRootObject.h"

namespace Game {

namespace {

// The wheels among the root's children, in child order.
template <typename Visit>
void ForEachWheel(const Engine::Component& root, Visit visit) {
    const Engine::Transform& transform = root.GetTransform();
    for (size_t i = 0; i < transform.ChildCount(); ++i) {
        // Children without a wheel component are passed over and take up no character of the code.
        if (auto* wheel = transform.GetChild(i).GetGameObject().GetComponent<OneCipherRootObject>()) {
            // A visitor returns false to end the walk early.
            if (!visit(*wheel)) return;
        }
    }
}

}  // namespace

void CipherRootObject::OnStart() {
    storage = GameController::Instance().EnvironmentStorage();
    if (!storage) Engine::Log::Warning(NoStorageWarning, GetGameObject().Name());
    // Needs the storage fetched above; without one it returns at once and the wheels stay as they
    // are.
    LoadProgress();
    FindFeedbackAnimator();
}

void CipherRootObject::LoadProgress() {
    if (!storage) return;
    const std::optional<std::string> stored = StoredValue::Text(storage, keyStorage);
    if (!stored) return;
    std::string text = *stored;
    ForEachWheel(*this, [&text](OneCipherRootObject& wheel) {
        // A stored text shorter than the number of wheels leaves the remaining ones unturned.
        if (text.empty()) return false;
        const char wanted = text.front();
        // The symbol's position among the wheel's symbol children; one past them for no match,
        // which turns the wheel once round to where it was.
        int position = 0;
        const Engine::Transform& wheelTransform = wheel.GetTransform();
        for (size_t i = 0; i < wheelTransform.ChildCount(); ++i) {
            auto* symbol = wheelTransform.GetChild(i).GetGameObject().GetComponent<CipherSymbolPress>();
            if (!symbol) continue;
            if (symbol->GetCodeCharacter() == wanted) break;
            ++position;
        }
        // The position serves as a number of turns, so it fits a wheel still at symbol 0 whose
        // list follows child order. For symbols A, B, C and a stored 'C', it is 2. Passing false
        // keeps the restore from writing back while other wheels are still turning.
        wheel.SetNextSymbol(position, false);
        text.erase(0, 1);
        return true;
    });
}

std::string CipherRootObject::CurrentSymbols() const {
    std::string symbols;
    ForEachWheel(*this, [&symbols](OneCipherRootObject& wheel) {
        if (auto* symbol = wheel.GetCurrentSymbol()) symbols += symbol->GetCodeCharacter();
        return true;
    });
    return symbols;
}

void CipherRootObject::SetValue(const std::string& value) {
    if (storage) storage->Set(keyStorage, value);
}

void CipherRootObject::CheckGuessCode() {
    if (!canValidate) return;
    // The code grows over several checks: "AB" followed by "CD" gives "ABCD" unless Clear() comes
    // between.
    guessCode += CurrentSymbols();
    Completed.Raise(this, CodeEventArgs(guessCode));
}

void CipherRootObject::CanValidate() { canValidate = true; }

// The cipher plays its own feedback and keeps the base flags down.
void CipherRootObject::PlayCorrectAnimation() {
    // Nothing but CanValidate() sets this back to true, so the feedback animation has to carry
    // that event.
    canValidate = false;
    SetFeedbackTrigger(CorrectTrigger);
}

void CipherRootObject::PlayWrongAnimation() {
    canValidate = false;
    SetFeedbackTrigger(WrongTrigger);
}

void CipherRootObject::Clear() { guessCode.clear(); }

void CipherRootObject::Subscribe(const void* subscriber, CodeHandler handler) {
    subscriptions.Add(Completed, subscriber, std::move(handler));
}

void CipherRootObject::UnSubscribe(const void* subscriber) { subscriptions.Remove(subscriber); }

void CipherRootObject::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CipherRootObject, AbstractPuzzleBehaviour>("CipherRootObject")
        .Field("keyStorage", &CipherRootObject::keyStorage)
        .Field("correctCode", &CipherRootObject::correctCode)
        .Method("CanValidate", &CipherRootObject::CanValidate);
}

}  // namespace Game
