/*
 * Handles taps on props that consume a selected inventory item. For the single-item props, a
 * pointer event leads to Tapped, which refuses the wrong item or starts the prop's animation;
 * FinishAnimation then takes the item, runs the subclass hook and reaches the checkpoint. Props
 * without a trigger go straight to FinishAnimation. The subclasses differ mainly in their Use
 * settings and registered fields, while the crystal holder is a separate component that pairs
 * several items with checkpoints.
 */
#include "Chapters/Chapter8/Stories/CatacombsStory/Props/CatacombsItemUseProps.h"

#include "Chapters/Chapter8/Stories/CatacombsStory/CatacombsStorage.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/TypeRegistry.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Hud/StoryTexts/StaticStoryText.h"
#include "Framework/Interaction/StoryLookups.h"

namespace Game {

void CatacombsItemUse::OnStart() {
    services = CatacombsPropServices::Take();
    // Looked up once at start and kept; Reach skips a null checkpoint, so the item is still taken
    // when the lookup finds nothing.
    checkpoint = services.Find(checkpointName, *this);
}

// Use.onPointerDown picks exactly one of the two pointer events, so one press and release makes
// one tap, not two.
void CatacombsItemUse::OnPointerDown() {
    if (use.onPointerDown) Tapped();
}

void CatacombsItemUse::OnPointerUp() {
    if (!use.onPointerDown) Tapped();
}

void CatacombsItemUse::Tapped() {
    // Covers props with and without a transaction; a second tap during the clip would otherwise
    // set the trigger again.
    if (IsAnimating()) return;
    if (!services.SelectedIs(itemName)) {
        Refuse();
        return;
    }
    // RequireAnimator is asked only when there is a trigger, so props that act at once do not need
    // an animator.
    Engine::Animator* animator = use.trigger ? RequireAnimator(*this) : nullptr;
    if (!animator) {
        // Without an animation (or its animator) the prop acts at once.
        FinishAnimation();
        return;
    }
    isAnimating = true;
    animator->SetTrigger(use.trigger);
    if (use.holdsTransaction) animTransaction.Open();
}

// The item is removed by name, not by the current selection, so selecting something else during
// the clip does not change what is taken. Until this event the item stays in the inventory and the
// checkpoint unreached. FinishIfOpen also fits the direct call from Tapped, where no transaction
// was opened.
void CatacombsItemUse::FinishAnimation() {
    services.Remove(itemName);
    AfterItemTaken();
    services.Reach(checkpoint);
    isAnimating = false;
    animTransaction.FinishIfOpen();
}

void CatacombsItemUse::Refuse() { SayRefused(storyText.Get(), lockedSound.Get()); }
void CatacombsItemUse::PlaySound() { PlayIfSet(sound.Get()); }
void CatacombsItemUse::PlayLockedSound() { PlayIfSet(lockedSound.Get()); }
void CatacombsItemUse::OnDestroy() { animTransaction.FinishIfOpen(); }

// T is the concrete prop, so the inherited members are registered under its own type. A null
// soundField leaves out both the sound field and its event, as for CatacombsHeadPlaceDown;
// otherwise soundEvent is the name by which the clip calls PlaySound. The returned info lets a
// caller chain further fields.
template <typename T>
Engine::TypeInfo& CatacombsItemUse::RegisterCommon(Engine::TypeRegistry& registry, const char* typeName,
                                                   const char* soundField, const char* soundEvent) {
    auto& info = registry.Register<T>(typeName)
                     .Field("checkpointName", &T::checkpointName)
                     .Field("storyText", &T::storyText)
                     .Field("lockedSound", &T::lockedSound)
                     .Method("FinishAnimation", &T::FinishAnimation);
    if (soundField) info.Field(soundField, &T::sound).Method(soundEvent, &T::PlaySound);
    return info;
}

void CatacombsBrushArmour::RegisterType(Engine::TypeRegistry& registry) {
    RegisterCommon<CatacombsBrushArmour>(registry, "CatacombsBrushArmour", "brushSound", "PlayBrushSound")
        .Field("itemName", &CatacombsBrushArmour::itemName);
}

void CatacombsHeadPlaceDown::RegisterType(Engine::TypeRegistry& registry) {
    RegisterCommon<CatacombsHeadPlaceDown>(registry, "CatacombsHeadPlaceDown", nullptr, nullptr);
}

void CatacombsLadderLock::RegisterType(Engine::TypeRegistry& registry) {
    RegisterCommon<CatacombsLadderLock>(registry, "CatacombsLadderLock", "unlockSound", "PlaySound");
}

// Registered by hand because RegisterCommon would use the names storyText and lockedSound.
// FinishAnimation is not registered, as this prop has no trigger and Tapped calls it directly.
void CatacombsMatrioshkaCloset::RegisterType(Engine::TypeRegistry& registry) {
    // The closet's text and sound keep their editor names.
    registry.Register<CatacombsMatrioshkaCloset>("CatacombsMatrioshkaCloset")
        .Field("checkpointName", &CatacombsMatrioshkaCloset::checkpointName)
        .Field("itemName", &CatacombsMatrioshkaCloset::itemName)
        .Field("staticStoryText", &CatacombsMatrioshkaCloset::storyText)
        .Field("lockedDoorSound", &CatacombsMatrioshkaCloset::lockedSound);
}

void CatacombsSpiderweb::RegisterType(Engine::TypeRegistry& registry) {
    RegisterCommon<CatacombsSpiderweb>(registry, "CatacombsSpiderweb", "soundManager", "PlaySound");
}

// Runs after the unlit torch has left the inventory and before the checkpoint is reached, so the
// new item is added by the time progress changes.
void CatacombsTorchWithFire::AfterItemTaken() { services.Add(itemToAddName, *this); }

void CatacombsTorchWithFire::RegisterType(Engine::TypeRegistry& registry) {
    RegisterCommon<CatacombsTorchWithFire>(registry, "CatacombsTorchWithFire", "soundManager", "PlaySound")
        .Field("itemToAddName", &CatacombsTorchWithFire::itemToAddName);
}

void CatacombsUnlockTorch::RegisterType(Engine::TypeRegistry& registry) {
    RegisterCommon<CatacombsUnlockTorch>(registry, "CatacombsUnlockTorch", "soundManager", "PlaySound");
}

void CatacombsTapSetDown::RegisterType(Engine::TypeRegistry& registry) {
    RegisterCommon<CatacombsTapSetDown>(registry, "CatacombsTapSetDown", "tapSound", "PlayTapSound");
}

void CatacombsCrystalsPlaceDown::OnStart() {
    services = CatacombsPropServices::Take();
    checkpoints.clear();
    // The lists are paired by index, so unequal lengths leave checkpoints empty: with three items
    // and two names no crystal is accepted and each tap is refused.
    if (itemNames.size() != checkpointNames.size()) {
        WarnInert(*this, "checkpoint for each of its crystals");
        return;
    }
    // Failed lookups are stored too, which keeps checkpoints[i] in step with itemNames[i].
    for (const auto& name : checkpointNames) checkpoints.push_back(services.Find(name, *this));
}

void CatacombsCrystalsPlaceDown::OnPointerUp() {
    // Bounded by checkpoints, not itemNames, so a mismatch found in OnStart can never index past
    // the end.
    for (size_t i = 0; i < checkpoints.size(); ++i) {
        if (services.SelectedIs(itemNames[i])) {
            RemoveItemAndReachCheckpoint(itemNames[i], checkpoints[i]);
            return;
        }
    }
    SayRefused(storyText.Get(), lockedSound.Get());
}

void CatacombsCrystalsPlaceDown::RemoveItemAndReachCheckpoint(const std::string& name, const Checkpoint* checkpoint) {
    services.Remove(name);
    services.Reach(checkpoint);
}

void CatacombsCrystalsPlaceDown::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CatacombsCrystalsPlaceDown>("CatacombsCrystalsPlaceDown")
        .Field("itemNames", &CatacombsCrystalsPlaceDown::itemNames)
        .Field("checkpointNames", &CatacombsCrystalsPlaceDown::checkpointNames)
        .Field("storyText", &CatacombsCrystalsPlaceDown::storyText)
        .Field("lockedSound", &CatacombsCrystalsPlaceDown::lockedSound);
}

}  // namespace Game
