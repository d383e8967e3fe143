/*
 * Runs scene props whose animation plays once and which show a settled look on later visits. At
 * start a prop typically asks its OneShotAnimation, by key, whether the moment has passed, then
 * sets either the settled trigger or the first-time one, the latter usually under an animation
 * transaction. Methods registered by name then store the marker, play sounds and close the
 * transaction. The tomb and the right board also take taps once their opening is over, while the
 * sphinx door and the blinking eyes work without a one-shot.
 */
#include "Chapters/Chapter9/Stories/DesertStory/OneShots/DesertOneShotProps.h"

#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertStored.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Random.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/SpriteMask.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/GameController.h"

#include <algorithm>

namespace Game {

void DesertBlockingStones::OnStart() {
    // A true result means the fall belongs to the past, so the stones go straight to their resting
    // look and no transaction is opened.
    if (oneShot.Begin(*this, envKey)) {
        oneShot.SetTrigger("Stay");
    } else {
        oneShot.SetTrigger("Fall");
        // Opened only for the first fall. Finish closes it, and OnDestroy does so if the stones go
        // away before that.
        oneShot.OpenTransaction();
    }
}
// Storing the marker is separate from Finish, so the fall can count as done before the transaction
// closes. This class writes its own text, "Reached", instead of DoneMarker.
void DesertBlockingStones::StartAnimation() { oneShot.StoreMarker("Reached"); }
void DesertBlockingStones::Finish() { oneShot.FinishTransaction(); }
void DesertBlockingStones::PlaySound() { OneShotAnimation::Play(stonesSound); }

void DesertBlockingStones::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertBlockingStones>("DesertBlockingStones")
        .Field("envKey", &DesertBlockingStones::envKey)
        .Field("stonesSound", &DesertBlockingStones::stonesSound)
        .Method("StartAnimation", &DesertBlockingStones::StartAnimation)
        .Method("Finish", &DesertBlockingStones::Finish)
        .Method("PlaySound", &DesertBlockingStones::PlaySound);
}

void DesertPyramidSpikesDoor::BufferedOnStart() {
    // The key is a constant of the class, not a registered field, so all doors of this type share
    // one marker.
    if (oneShot.Begin(*this, ENV_KEY)) {
        oneShot.SetTrigger("Idle");
    } else {
        oneShot.SetTrigger("Open");
        oneShot.OpenTransaction();
    }
}
// Needs its own call besides Finish: closing the transaction does not go through this method, and
// a door whose marker is not stored would open anew.
void DesertPyramidSpikesDoor::SetToEnvironment() { oneShot.StoreMarker(OneShotAnimation::DoneMarker); }
void DesertPyramidSpikesDoor::Finish() { oneShot.FinishTransaction(); }
void DesertPyramidSpikesDoor::PlaySound() { OneShotAnimation::Play(spikesSound); }

void DesertPyramidSpikesDoor::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertPyramidSpikesDoor, BufferedMonoBehaviour>("DesertPyramidSpikesDoor")
        .Field("spikesSound", &DesertPyramidSpikesDoor::spikesSound)
        .Method("SetToEnvironment", &DesertPyramidSpikesDoor::SetToEnvironment)
        .Method("Finish", &DesertPyramidSpikesDoor::Finish)
        .Method("PlaySound", &DesertPyramidSpikesDoor::PlaySound);
}

void DesertPyramidOpenDoor::BufferedOnStart() {
    // As with the spikes door, the key is fixed for the class and a true result skips both the
    // movement and the transaction.
    if (oneShot.Begin(*this, ENV_KEY)) {
        oneShot.SetTrigger("Idle");
    } else {
        oneShot.SetTrigger("Move");
        oneShot.OpenTransaction();
    }
}
void DesertPyramidOpenDoor::SaveToEnvironment() { oneShot.StoreMarker("Done"); }
void DesertPyramidOpenDoor::FinishAnimation() { oneShot.FinishTransaction(); }
void DesertPyramidOpenDoor::PlaySound() { OneShotAnimation::Play(doorSound); }

void DesertPyramidOpenDoor::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertPyramidOpenDoor, BufferedMonoBehaviour>("DesertPyramidOpenDoor")
        .Field("doorSound", &DesertPyramidOpenDoor::doorSound)
        .Method("SaveToEnvironment", &DesertPyramidOpenDoor::SaveToEnvironment)
        .Method("FinishAnimation", &DesertPyramidOpenDoor::FinishAnimation)
        .Method("PlaySound", &DesertPyramidOpenDoor::PlaySound);
}

void DesertPyramidFallingObject::BufferedOnStart() {
    if (oneShot.Begin(*this, envKey)) {
        // Its final look: without it the object would stand where it was before the fall.
        oneShot.SetTrigger("Fallen");
        // The fall is over on this path and Finish will not be needed, so the mask has to be
        // switched on here.
        EnablePickupMask(true);
    } else {
        // Switched off before the fall is triggered, so the pickup is not uncovered while the
        // object still moves.
        EnablePickupMask(false);
        oneShot.SetTrigger("Fall");
        oneShot.OpenTransaction();
    }
}
void DesertPyramidFallingObject::SetToEnvironment() { oneShot.StoreMarker(OneShotAnimation::DoneMarker); }
void DesertPyramidFallingObject::EnablePickupMask(bool value) {
    // The mask may be unset; the object then falls as usual and only this step is skipped.
    if (auto* mask = pickupMask.Get()) mask->SetEnabled(value);
}
void DesertPyramidFallingObject::Finish() {
    // The pickup is uncovered before the transaction closes, so it is already there when the
    // animation counts as finished.
    EnablePickupMask(true);
    oneShot.FinishTransaction();
}
void DesertPyramidFallingObject::PlaySound() { OneShotAnimation::Play(fallSound); }

void DesertPyramidFallingObject::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertPyramidFallingObject, BufferedMonoBehaviour>("DesertPyramidFallingObject")
        .Field("envKey", &DesertPyramidFallingObject::envKey)
        .Field("pickupMask", &DesertPyramidFallingObject::pickupMask)
        .Field("fallSound", &DesertPyramidFallingObject::fallSound)
        .Method("SetToEnvironment", &DesertPyramidFallingObject::SetToEnvironment)
        .Method("EnablePickupMask", &DesertPyramidFallingObject::EnablePickupMask)
        .Method("Finish", &DesertPyramidFallingObject::Finish)
        .Method("PlaySound", &DesertPyramidFallingObject::PlaySound);
}

void DesertPyramidTomb::BufferedOnStart() {
    services = DesertServices::Take();
    // Set after the services are taken: OnPointerUp checks it, so a tap that comes before this
    // buffered start does not use them.
    started = true;
    // PlayOnce takes both triggers and so replaces the branch written out in the doors. Its result
    // is kept as the lock on taps for as long as the opening runs.
    isAnimating = oneShot.PlayOnce(*this, envKey, "Open", "Idle");
}
void DesertPyramidTomb::EmitParticles() {
    if (auto* particles = ps.Get()) {
        // The number given in particlesNo is emitted at once, then the system is set playing.
        particles->Emit(particlesNo);
        particles->Play();
    }
}
void DesertPyramidTomb::Finish() {
    oneShot.FinishTransaction();
    // This is the only place that lifts the lock, so the opening clip has to call Finish or the
    // tomb goes on ignoring taps.
    isAnimating = false;
}
void DesertPyramidTomb::PlaySound() { OneShotAnimation::Play(tombSound); }
void DesertPyramidTomb::OnPointerUp() {
    // Nothing here remembers an earlier tap, so each further one calls Reach again with the same
    // name.
    if (started && !isAnimating) services.Reach(checkpointName, *this);
}

void DesertPyramidTomb::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertPyramidTomb, BufferedMonoBehaviour>("DesertPyramidTomb")
        .Field("checkpointName", &DesertPyramidTomb::checkpointName)
        .Field("ps", &DesertPyramidTomb::ps)
        .Field("particlesNo", &DesertPyramidTomb::particlesNo)
        .Field("tombSound", &DesertPyramidTomb::tombSound)
        .Method("EmitParticles", &DesertPyramidTomb::EmitParticles)
        .Method("Finish", &DesertPyramidTomb::Finish)
        .Method("PlaySound", &DesertPyramidTomb::PlaySound);
}

void DesertPyramidTombSolved::BufferedOnStart() {
    // No key and no marker are involved: the float starts at every buffered start, and without an
    // animator nothing happens.
    if (auto* animator = RequireAnimator(*this)) animator->SetTrigger("Float");
}

void DesertPyramidTombSolved::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertPyramidTombSolved, BufferedMonoBehaviour>("DesertPyramidTombSolved");
}

void DesertOpenRightBoard::BufferedOnStart() {
    services = DesertServices::Take();
    started = true;
    // Works like the tomb, but the settled trigger is "Solved". The result blocks taps until
    // Finish.
    isAnimating = oneShot.PlayOnce(*this, envKey, "Open", "Solved");
}
void DesertOpenRightBoard::Finish() {
    oneShot.FinishTransaction();
    isAnimating = false;
}
void DesertOpenRightBoard::PlaySound() { OneShotAnimation::Play(openSound); }
void DesertOpenRightBoard::OnPointerUp() {
    // Both conditions are needed: started covers the time before the buffered start, isAnimating
    // the time of the opening.
    if (started && !isAnimating) services.Reach(checkpointName, *this);
}

void DesertOpenRightBoard::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertOpenRightBoard, BufferedMonoBehaviour>("DesertOpenRightBoard")
        .Field("checkpointName", &DesertOpenRightBoard::checkpointName)
        .Field("openSound", &DesertOpenRightBoard::openSound)
        .Method("Finish", &DesertOpenRightBoard::Finish)
        .Method("PlaySound", &DesertOpenRightBoard::PlaySound);
}

void DesertPyramidFirePuzzle::OnStart() {
    // An already lit fire returns here, so its checkpoints are not asked about again.
    if (oneShot.Begin(*this, envKey)) {
        oneShot.SetTrigger("Idle");
        return;
    }
    const DesertServices services = DesertServices::Take();
    // One missing name leaves the fire untouched, and the question is asked again only at the next
    // start, not when a checkpoint is reached. An empty list passes, so a fire without names
    // lights at its first start.
    if (std::all_of(checkpointsNames.begin(), checkpointsNames.end(),
                    [&services](const std::string& name) { return services.HasReached(name); }))
        oneShot.PlayFirstTime("Fire");
}
void DesertPyramidFirePuzzle::Finish() { oneShot.FinishTransaction(); }

void DesertPyramidFirePuzzle::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertPyramidFirePuzzle>("DesertPyramidFirePuzzle")
        .Field("envKey", &DesertPyramidFirePuzzle::envKey)
        .Field("checkpointsNames", &DesertPyramidFirePuzzle::checkpointsNames)
        .Method("Finish", &DesertPyramidFirePuzzle::Finish);
}

// Begin is the argument of SetTrigger and therefore runs first; its true result picks "Rotate". No
// transaction is opened, so this class needs no OnDestroy to close one.
void DesertBoardBulb::BufferedOnStart() { oneShot.SetTrigger(oneShot.Begin(*this, envKey) ? "Rotate" : "Change"); }
void DesertBoardBulb::Finish() {
    // The other bulbs play their change but write nothing, so in a group with one shared key a
    // single bulb records it.
    if (isFirst) oneShot.StoreMarker(OneShotAnimation::DoneMarker);
}

void DesertBoardBulb::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertBoardBulb, BufferedMonoBehaviour>("DesertBoardBulb")
        .Field("envKey", &DesertBoardBulb::envKey)
        .Field("isFirst", &DesertBoardBulb::isFirst)
        .Method("Finish", &DesertBoardBulb::Finish);
}

void DesertLeftSphinxOpenedDoor::OnStart() {
    // The storage is looked at once, at start. A value stored later does not hide the door unless
    // EnableDoor is called.
    EnableDoor(!StoredValue::Has(GameController::Instance().EnvironmentStorage(), key));
}
void DesertLeftSphinxOpenedDoor::EnableDoor(bool value) {
    if (auto* renderer = sprite.Get()) renderer->SetEnabled(value);
}

void DesertLeftSphinxOpenedDoor::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertLeftSphinxOpenedDoor>("DesertLeftSphinxOpenedDoor")
        .Field("key", &DesertLeftSphinxOpenedDoor::key)
        .Field("sprite", &DesertLeftSphinxOpenedDoor::sprite)
        .Method("EnableDoor", &DesertLeftSphinxOpenedDoor::EnableDoor);
}

void EyeBlinkBehaviour::OnStart() {
    // Only the animator is found here; blinking does not begin until CheckBlinkProbability is
    // called.
    if (auto* found = RequireAnimator(*this)) animator = *found;
}
void EyeBlinkBehaviour::CheckBlinkProbability() {
    // Repeated calls keep the one running loop. A second loop beside it would add its own draws
    // and make the eyes blink more often.
    if (!IsSequenceRunning(blinking)) blinking = StartSequence(Blink());
}
Engine::Sequence EyeBlinkBehaviour::Blink() {
    while (true) {
        // The wait comes before the draw, so there is no blink during the first interval. Both
        // fields are read again on every round, so changed values take effect while the loop runs.
        co_await Engine::WaitForSeconds(timeBetweenBlinking);
        // With timeBetweenBlinking 4 and blinkProb 0.25, a draw of 0.2 blinks and a draw of 0.6
        // lets another 4 seconds pass.
        if (Engine::Random::Value() <= blinkProb) {
            // The handle is resolved anew for each blink, so a vanished animator only skips the
            // trigger and the loop goes on.
            if (auto* found = animator.Get()) found->SetTrigger(BlinkTrigger);
        }
    }
}

void EyeBlinkBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<EyeBlinkBehaviour>("EyeBlinkBehaviour")
        .Field("blinkProb", &EyeBlinkBehaviour::blinkProb)
        .Field("timeBetweenBlinking", &EyeBlinkBehaviour::timeBetweenBlinking)
        .Method("CheckBlinkProbability", &EyeBlinkBehaviour::CheckBlinkProbability);
}

}  // namespace Game
