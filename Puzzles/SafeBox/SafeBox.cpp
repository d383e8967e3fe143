/*
 * Runs a code lock with keys, a display strip and a root. A pressed key looks up the strip and
 * hands over its own object and character; the strip copies the object into the next slot and adds
 * the character to the code. Filling the last slot raises Completed, which the root passes on to
 * handlers added through Subscribe. The number of slots comes from the root's correct code when
 * the strip starts. After an entry, the root's Clear must empty the strip before a new one can
 * complete.
 */
#include "Puzzles/SafeBox/SafeBox.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Platform/Log.h"
#include "Framework/Audio/SoundManager.h"

namespace Game {

// The slot count is read once here, so a later change of the correct code does not change the
// layout. It stays 0 without a parent that carries the root component.
void SafeBoxSetSymbol::OnStart() {
    if (const Engine::Transform* parent = GetTransform().Parent()) {
        if (auto* root = parent->GetGameObject().GetComponent<SafeBoxRootObject>())
            numberOfDigits = static_cast<int>(root->GetCorrectCode().size());
    }
    if (auto* collider = GetComponent<Engine::BoxCollider2D>()) {
        boxCollider2D = *collider;
    } else {
        Engine::Log::Warning(NoColliderWarning, GetGameObject().Name());
    }
    // Must come last: the slot width depends on both the digit count and the collider found above.
    LoadInitialValues();
}

// Without a collider both extents are zero, so the slots fall on one point.
void SafeBoxSetSymbol::ReadBounds(float& minX, float& maxX, float& minY, float& maxY) const {
    if (const auto* collider = boxCollider2D.Get()) {
        const Engine::Bounds bounds = collider->GetBounds();
        minX = bounds.Min().x;
        maxX = bounds.Max().x;
        minY = bounds.Min().y;
        maxY = bounds.Max().y;
        return;
    }
    const Engine::Vector3 position = GetTransform().Position();
    minX = maxX = position.x;
    minY = maxY = position.y;
}

void SafeBoxSetSymbol::LoadInitialValues() {
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    ReadBounds(minX, maxX, minY, maxY);
    // Without slots nothing is ever shown; keep the layout finite.
    distanceToCentre = numberOfDigits > 0 ? (maxX - minX) / static_cast<float>(numberOfDigits) * 0.5f : 0;
    // A slot centre lies half a slot from its edge. For a box from x 0 to 8 and 4 digits,
    // distanceToCentre is 1 and the centres are 1, 3, 5 and 7.
    newX = minX + distanceToCentre;
    // Half the height down from the top, which is the vertical middle of the box.
    newY = maxY + (maxY - minY) * -0.5f;
}

// Starts a new entry at the first slot. The slot width and newY are kept from LoadInitialValues;
// the copies already shown are not touched here, Clear destroys those.
void SafeBoxSetSymbol::ReloadValues() {
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    ReadBounds(minX, maxX, minY, maxY);
    digitCounter = 0;
    newX = minX + distanceToCentre;
    code.clear();
}

void SafeBoxSetSymbol::SetNextSymbol(const Engine::GameObject& newNumber, char codeCharacter) {
    ++digitCounter;
    code += codeCharacter;
    // Presses past the last slot are still counted and added to the code, but show nothing and
    // raise nothing until ReloadValues. With 0 digits the first press already ends here.
    if (digitCounter > numberOfDigits) return;
    Engine::GameObject& copy =
        Engine::World::Current().Instantiate(newNumber, &GetGameObject(), {newX, newY, -0.1f}, Engine::Quaternion::Identity());
    // The copy is made from a key, so it brings the key's collider along; on the strip it is
    // display only.
    if (auto* collider = copy.GetComponent<Engine::BoxCollider2D>()) collider->SetEnabled(false);
    const Engine::Vector3 stripScale = GetTransform().LocalScale();
    // Cancels the strip's own scale, which the copy takes on as its child: a strip scaled 4 by 0.5
    // gives the copy a local scale of 0.25 by 2.
    copy.GetTransform().SetLocalScale({1 / stripScale.x, 1 / stripScale.y, 1});
    newX += 2 * distanceToCentre;
    // Raised after newX has moved on, so a handler may call Clear without this method changing the
    // reset values afterwards.
    if (digitCounter == numberOfDigits) Completed.Raise(this, CodeEventArgs(code));
}

void SafeBoxSetSymbol::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<SafeBoxSetSymbol>("SafeBoxSetSymbol");
}

// Looks only at direct children of the grandparent and takes the first strip in child order.
SafeBoxSetSymbol* SafeBoxSymbolPress::FindSafeBoxSetSymbol() const {
    const Engine::Transform* parent = GetTransform().Parent();
    const Engine::Transform* grandparent = parent ? parent->Parent() : nullptr;
    if (!grandparent) return nullptr;
    for (size_t i = 0; i < grandparent->ChildCount(); ++i) {
        if (auto* strip = grandparent->GetChild(i).GetGameObject().GetComponent<SafeBoxSetSymbol>()) return strip;
    }
    return nullptr;
}

void SafeBoxSymbolPress::OnPointerDown() {
    SafeBoxSetSymbol* strip = FindSafeBoxSetSymbol();
    // A key without a strip does nothing at all, not even play its sound.
    if (!strip) return;
    strip->SetNextSymbol(GetGameObject(), GetCodeCharacter());
    if (auto* sound = soundManager.Get()) sound->PlaySound();
}

void SafeBoxSymbolPress::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<SafeBoxSymbolPress>("SafeBoxSymbolPress")
        .Field("codeCharacter", &SafeBoxSymbolPress::codeCharacter)
        .Field("soundManager", &SafeBoxSymbolPress::soundManager);
}

void SafeBoxRootObject::OnStart() {
    FindFeedbackAnimator();
}

void SafeBoxRootObject::PlayCorrectAnimation() {
    AbstractPuzzleBehaviour::PlayCorrectAnimation();
    SetFeedbackTrigger(CorrectTrigger);
}

void SafeBoxRootObject::PlayWrongAnimation() {
    AbstractPuzzleBehaviour::PlayWrongAnimation();
    SetFeedbackTrigger(WrongTrigger);
}

void SafeBoxRootObject::Clear() {
    auto* strip = safeBoxSetNumber.Get();
    if (!strip) return;
    const Engine::Transform& transform = strip->GetTransform();
    // Removes every child of the strip, not just copied keys. Counting upwards relies on Destroy
    // leaving the child list as it is during the loop.
    for (size_t i = 0; i < transform.ChildCount(); ++i) Engine::Destroy(transform.GetChild(i).GetGameObject());
    strip->ReloadValues();
}

// Needs safeBoxSetNumber to be set already; otherwise the handler is dropped with a warning and is
// not added later.
void SafeBoxRootObject::Subscribe(const void* subscriber, CodeHandler handler) {
    auto* strip = safeBoxSetNumber.Get();
    if (!strip) {
        Engine::Log::Warning(NoStripWarning, GetGameObject().Name());
        return;
    }
    subscriptions.Add(strip->Completed, subscriber, std::move(handler));
}

void SafeBoxRootObject::UnSubscribe(const void* subscriber) { subscriptions.Remove(subscriber); }

void SafeBoxRootObject::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<SafeBoxRootObject, AbstractPuzzleBehaviour>("SafeBoxRootObject")
        .Field("correctCode", &SafeBoxRootObject::correctCode)
        .Field("safeBoxSetNumber", &SafeBoxRootObject::safeBoxSetNumber);
}

}  // namespace Game
