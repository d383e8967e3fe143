/*
 * Drives props that answer a tap with one animation and wait for its finish event before they
 * accept another. Each tap handler sets a trigger and raises isAnimating; the finish method called
 * by the clip lowers it and, except after a bellows swing, reaches the prop's checkpoint. The wine
 * tap and the falling bellows also hold a transaction from the trigger to the finish event or
 * their destruction. Services and checkpoints are taken in OnStart, before taps can use them.
 */
#include "Chapters/Chapter8/Stories/CatacombsStory/Props/CatacombsTappedProps.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/TypeRegistry.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"

namespace Game {

namespace {
// Sets the trigger on the component's animator; false, with a warning, when it has none.
bool Trigger(const Engine::Component& owner, const char* trigger) {
    auto* animator = RequireAnimator(owner);
    if (animator) animator->SetTrigger(trigger);
    // Callers raise isAnimating only on true. Without an animator no finish event would come to
    // lower it, and the prop would ignore taps from then on.
    return animator != nullptr;
}
}  // namespace

void CatacombsLadder::OnStart() {
    services = CatacombsPropServices::Take();
    checkpoint = services.Find(checkpointName, *this);
}

void CatacombsLadder::OnPointerDown() {
    if (isAnimating) return;
    isAnimating = Trigger(*this, OpenTrigger);
}

void CatacombsLadder::FinishAnimation() {
    // The ladder can be pressed again afterwards and replay its clip; reaching the same checkpoint
    // a second time changes nothing.
    services.Reach(checkpoint);
    isAnimating = false;
}

void CatacombsLadder::PlayWheelSound() { PlayIfSet(wheelSound.Get()); }
void CatacombsLadder::PlayOpenSound() { PlayIfSet(openSound.Get()); }

void CatacombsLadder::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CatacombsLadder>("CatacombsLadder")
        .Field("checkpointName", &CatacombsLadder::checkpointName)
        .Field("wheelSound", &CatacombsLadder::wheelSound)
        .Field("openSound", &CatacombsLadder::openSound)
        .Method("FinishAnimation", &CatacombsLadder::FinishAnimation)
        .Method("PlayWheelSound", &CatacombsLadder::PlayWheelSound)
        .Method("PlayOpenSound", &CatacombsLadder::PlayOpenSound);
}

void CatacombsWineFlowOut::OnStart() {
    services = CatacombsPropServices::Take();
    checkpoint = services.Find(checkpointName, *this);
}

void CatacombsWineFlowOut::OnPointerUp() {
    // The trigger is tried before any state changes, so a failed one leaves no transaction open
    // and the next tap tries again.
    if (isAnimating || !Trigger(*this, FlowOutTrigger)) return;
    isAnimating = true;
    animTransaction.Open();
}

void CatacombsWineFlowOut::FinishAnimation() {
    isAnimating = false;
    // Reached before the transaction ends, so the result is in place by the time the hold is
    // released.
    services.Reach(checkpoint);
    animTransaction.FinishIfOpen();
}

void CatacombsWineFlowOut::PlaySound() { PlayIfSet(metalCreakSound.Get()); }
void CatacombsWineFlowOut::PlayFlowSound() { PlayIfSet(flowSound.Get()); }
// Ends the hold when the object goes before its finish event; the checkpoint then stays as it was.
void CatacombsWineFlowOut::OnDestroy() { animTransaction.FinishIfOpen(); }

void CatacombsWineFlowOut::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CatacombsWineFlowOut>("CatacombsWineFlowOut")
        .Field("checkpointName", &CatacombsWineFlowOut::checkpointName)
        .Field("metalCreakSound", &CatacombsWineFlowOut::metalCreakSound)
        .Field("flowSound", &CatacombsWineFlowOut::flowSound)
        .Method("FinishAnimation", &CatacombsWineFlowOut::FinishAnimation)
        .Method("PlaySound", &CatacombsWineFlowOut::PlaySound)
        .Method("PlayFlowSound", &CatacombsWineFlowOut::PlayFlowSound);
}

void CatacombsBellow::OnStart() {
    services = CatacombsPropServices::Take();
    checkpoint = services.Find(reachChekpoint, *this);
}

void CatacombsBellow::OnPointerUp() {
    if (isAnimating) return;
    // Asked at each accepted tap, not in OnStart, so wine that has flowed out since the scene
    // started changes the very next tap from a swing to a fall.
    const bool falls = services.HasReached(wineCheckpoint);
    if (!Trigger(*this, falls ? FallTrigger : SwingTrigger)) return;
    isAnimating = true;
    // Only the fall has a checkpoint to protect; a swing changes no progress and may be cut short.
    if (falls) transaction.Open();
}

// Ends a swing only. The fall has its own finish method because it must also reach the checkpoint
// and close the transaction.
void CatacombsBellow::SwingFinish() { isAnimating = false; }

void CatacombsBellow::FallFinish() {
    services.Reach(checkpoint);
    isAnimating = false;
    transaction.FinishIfOpen();
}

void CatacombsBellow::PlaySound() { PlayIfSet(compressAirSound.Get()); }
void CatacombsBellow::PlayBarrelDropSound() { PlayIfSet(barrelDropSound.Get()); }
void CatacombsBellow::OnDestroy() { transaction.FinishIfOpen(); }

void CatacombsBellow::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CatacombsBellow>("CatacombsBellow")
        .Field("reachChekpoint", &CatacombsBellow::reachChekpoint)
        .Field("wineCheckpoint", &CatacombsBellow::wineCheckpoint)
        .Field("compressAirSound", &CatacombsBellow::compressAirSound)
        .Field("barrelDropSound", &CatacombsBellow::barrelDropSound)
        .Method("SwingFinish", &CatacombsBellow::SwingFinish)
        .Method("FallFinish", &CatacombsBellow::FallFinish)
        .Method("PlaySound", &CatacombsBellow::PlaySound)
        .Method("PlayBarrelDropSound", &CatacombsBellow::PlayBarrelDropSound);
}

void CatacombsBellowSolved::OnPointerDown() {
    if (isAnimating) return;
    // Shares the trigger name with the unsolved bellows, so the animators of both need a parameter
    // of that name. No services are taken, as a swing touches no progress.
    isAnimating = Trigger(*this, CatacombsBellow::SwingTrigger);
}

void CatacombsBellowSolved::FinishAnimation() { isAnimating = false; }
void CatacombsBellowSolved::PlaySound() { PlayIfSet(compressAirSound.Get()); }

void CatacombsBellowSolved::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CatacombsBellowSolved>("CatacombsBellowSolved")
        .Field("compressAirSound", &CatacombsBellowSolved::compressAirSound)
        .Method("FinishAnimation", &CatacombsBellowSolved::FinishAnimation)
        .Method("PlaySound", &CatacombsBellowSolved::PlaySound);
}

}  // namespace Game
