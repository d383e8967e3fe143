/*
 * Three props react to taps by taking items from the player and reaching checkpoints. Each
 * compares the selected item in OnPointerUp and works through the DesertServices taken in OnStart,
 * so OnStart has to run before the first tap. The trapdoor takes its item only when its animation
 * calls Finish, while the sphinx and the barrier take theirs at the tap itself. The trapdoor and
 * the barrier hold a transaction open while they animate, and Finish or OnDestroy closes it.
 */
#include "Chapters/Chapter9/Stories/DesertStory/ItemUses/DesertPyramidProps.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Physics/Collider2D.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"
#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertStored.h"
#include "Framework/Navigation/RoomSceneChange.h"
#include "GameController/GameController.h"
#include "GameController/Scenes/IScene.h"

namespace Game {

void DesertMummyTrapdoor::OnStart() {
    services = DesertServices::Take();
    if (auto* found = RequireAnimator(*this)) animator = *found;
}

// An open transaction means the trapdoor is already opening, so further taps are dropped until
// Finish. The item stays with the player during the animation.
void DesertMummyTrapdoor::OnPointerUp() {
    if (animTransaction.IsOpen() || !services.SelectedIs(itemName)) return;
    if (auto* found = animator.Get()) found->SetTrigger(OpenTrigger);
    animTransaction.Open();
}

// The item is removed by its name, not by the current selection, so a selection changed during the
// animation makes no difference.
void DesertMummyTrapdoor::Finish() {
    services.Remove(itemName);
    services.Reach(checkpointName, *this);
    animTransaction.FinishIfOpen();
}

void DesertMummyTrapdoor::PlayLockSound() { PlayIfSet(lockSound.Get()); }
void DesertMummyTrapdoor::PlayDoorSound() { PlayIfSet(doorSound.Get()); }
// Finish cannot arrive once the object is gone, so a transaction still open in mid-animation is
// closed here.
void DesertMummyTrapdoor::OnDestroy() { animTransaction.FinishIfOpen(); }

void DesertMummyTrapdoor::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertMummyTrapdoor>("DesertMummyTrapdoor")
        .Field("checkpointName", &DesertMummyTrapdoor::checkpointName)
        .Field("itemName", &DesertMummyTrapdoor::itemName)
        .Field("lockSound", &DesertMummyTrapdoor::lockSound)
        .Field("doorSound", &DesertMummyTrapdoor::doorSound)
        .Method("Finish", &DesertMummyTrapdoor::Finish)
        .Method("PlayLockSound", &DesertMummyTrapdoor::PlayLockSound)
        .Method("PlayDoorSound", &DesertMummyTrapdoor::PlayDoorSound);
}

void DesertObjectToSphinx::OnStart() { services = DesertServices::Take(); }

void DesertObjectToSphinx::OnPointerUp() {
    const std::string item = services.SelectedName();
    // Other items leave early, before the scene is looked up and before the final check below.
    if (item != baguetteItemName && item != crystalItemName) return;
    const auto& scene = GameController::Instance().CurrentScene();
    currentSceneName = scene ? scene->SceneName() : std::string();
    // Item and scene must match as a pair. A "Crystal" used in baguetteSceneName fits neither
    // branch, so it is neither removed nor counted.
    if (item == baguetteItemName && currentSceneName == baguetteSceneName) {
        services.Remove(baguetteItemName);
        services.Reach(baguetteCheckpointName, *this);
    } else if (item == crystalItemName && currentSceneName == crystalSceneName) {
        services.Remove(crystalItemName);
        services.Reach(crystalCheckpointName, *this);
    }
    // The check reads stored progress instead of a local flag, because the two crystals are given
    // in different scenes. The first one fails here, and the second one reaches the final
    // checkpoint and changes the scene.
    if (services.HasReached(baguetteCheckpointName) && services.HasReached(crystalCheckpointName)) {
        services.Reach(finalCheckpointName, *this);
        ChangeToRoomScene(finalSceneName, *this);
    }
}

void DesertObjectToSphinx::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertObjectToSphinx>("DesertObjectToSphinx")
        .Field("finalCheckpointName", &DesertObjectToSphinx::finalCheckpointName)
        .Field("baguetteCheckpointName", &DesertObjectToSphinx::baguetteCheckpointName)
        .Field("crystalCheckpointName", &DesertObjectToSphinx::crystalCheckpointName)
        .Field("crystalSceneName", &DesertObjectToSphinx::crystalSceneName)
        .Field("baguetteSceneName", &DesertObjectToSphinx::baguetteSceneName)
        .Field("finalSceneName", &DesertObjectToSphinx::finalSceneName);
}

void DesertScarabsPlaceDown::OnStart() {
    services = DesertServices::Take();
    if (auto* found = RequireAnimator(*this)) animator = *found;
    InitializeState();
}

void DesertScarabsPlaceDown::ShowNavigator(bool shown) {
    if (auto* hotspot = navigator.Get()) hotspot->SetActive(shown);
}

bool DesertScarabsPlaceDown::BothPlaced() const {
    return services.HasReached(redScarabCheckpointName) && services.HasReached(blueScarabCheckpointName);
}

// The hotspot starts hidden, and DoUnclickable shows it again in both cases where the barrier is
// up or rising.
void DesertScarabsPlaceDown::InitializeState() {
    ShowNavigator(false);
    // A stored key means the barrier rose on an earlier visit, so it gets the already raised
    // trigger and no transaction is opened.
    if (StoredValue::Has(services.environment, ENV_KEY)) {
        if (auto* found = animator.Get()) found->SetTrigger(AlreadyRaisedTrigger);
        DoUnclickable();
    } else if (BothPlaced()) {
        // Both scarabs are placed but no raise was stored, so the raise runs now.
        ShallPass();
    }
}

// Ends the barrier's time as a tap target. The collider stops the taps, and canPress also guards
// OnPointerUp if there is no box collider.
void DesertScarabsPlaceDown::DoUnclickable() {
    if (auto* collider = GetComponent<Engine::BoxCollider2D>()) collider->SetEnabled(false);
    ShowNavigator(true);
    canPress = false;
}

void DesertScarabsPlaceDown::SetStateToEnvironment() const { services.Store(ENV_KEY, "DONE"); }

// The key is stored before the animation starts, so leaving in the middle still gives a raised
// barrier on the next visit. DoUnclickable clears canPress, which keeps a later tap from raising
// it again.
void DesertScarabsPlaceDown::ShallPass() {
    SetStateToEnvironment();
    DoUnclickable();
    if (auto* found = animator.Get()) found->SetTrigger(RaiseTrigger);
    animTransaction.Open();
}

void DesertScarabsPlaceDown::OnPointerUp() {
    const std::string item = services.SelectedName();
    if (!canPress || item.empty()) return;
    if (item == redScarabItemName) {
        services.Remove(redScarabItemName);
        services.Reach(redScarabCheckpointName, *this);
    } else if (item == blueScarabItemName) {
        services.Remove(blueScarabItemName);
        services.Reach(blueScarabCheckpointName, *this);
    }
    // Either order works: with red placed first, BothPlaced is still false, and the blue scarab
    // then makes it true and starts the raise.
    if (BothPlaced()) ShallPass();
}

void DesertScarabsPlaceDown::Finish() { animTransaction.FinishIfOpen(); }
void DesertScarabsPlaceDown::PlaySound() { PlayIfSet(raiseSound.Get()); }
void DesertScarabsPlaceDown::OnDestroy() { animTransaction.FinishIfOpen(); }

// Finish and PlaySound are registered because the animation calls them; the steps that change
// state stay private.
void DesertScarabsPlaceDown::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertScarabsPlaceDown>("DesertScarabsPlaceDown")
        .Field("redScarabCheckpointName", &DesertScarabsPlaceDown::redScarabCheckpointName)
        .Field("blueScarabCheckpointName", &DesertScarabsPlaceDown::blueScarabCheckpointName)
        .Field("redScarabItemName", &DesertScarabsPlaceDown::redScarabItemName)
        .Field("blueScarabItemName", &DesertScarabsPlaceDown::blueScarabItemName)
        .Field("navigator", &DesertScarabsPlaceDown::navigator)
        .Field("raiseSound", &DesertScarabsPlaceDown::raiseSound)
        .Method("Finish", &DesertScarabsPlaceDown::Finish)
        .Method("PlaySound", &DesertScarabsPlaceDown::PlaySound);
}

}  // namespace Game
