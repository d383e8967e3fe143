/*
 * Slides the strip of level numbers to the wall's current level and passes the final clip's events
 * on to the checkpoint. The counter places the strip once from the stored level, then turns each
 * StateChanged event into a signed difference that OnUpdate works off frame by frame.
 * DesertBricksCheckpoint is independent of it and acts through methods registered by name.
 */
#include "Chapters/Chapter9/Stories/DesertStory/Bricks/DesertBricksCounter.h"

#include "Chapters/Chapter9/Stories/DesertStory/Bricks/BricksRules.h"
#include "Chapters/Chapter9/Stories/DesertStory/Bricks/DesertBricksRoot.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Framework/Audio/SoundManager.h"

namespace Game {

void DesertBricksCounter::OnStart() {
    auto* wall = root.Get();
    if (!wall) return;
    stateChanged = wall->StateChanged.Subscribe([this](void*, const BricksCounterEventArgs& args) { OnStateChanged(args); });
    currentAimState = wall->LoadStateFromEnvironment();
    // Level 1 is the strip's place in the scene: with a spacing of 2, level 3 shifts it by -4.
    GetTransform().Translate({-differenceBetweenNumbers * static_cast<float>(currentAimState - 1), 0, 0},
                             Engine::Space::World);
    positionAfterEnv = GetTransform().Position();
}

void DesertBricksCounter::OnStateChanged(const BricksCounterEventArgs& args) {
    // Going from 3 to 4 gives 1 and a slide to the left; falling back from 3 to 1 gives -2 and a
    // slide to the right.
    difference = args.AimNumber - currentAimState;
    currentAimState = args.AimNumber;
    positionAfterEnv = GetTransform().Position();
}

void DesertBricksCounter::OnUpdate() {
    if (difference == 0) return;
    Engine::Vector3 position = GetTransform().Position();
    // The target is counted from where the strip stood when the level changed, so it stays fixed
    // while the position moves.
    const float target = positionAfterEnv.x - differenceBetweenNumbers * static_cast<float>(difference);
    position.x = BricksRules::StripStep(position.x, target, difference);
    GetTransform().SetPosition(position);
}

void DesertBricksCounter::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertBricksCounter>("DesertBricksCounter")
        .Field("root", &DesertBricksCounter::root)
        .Field("differenceBetweenNumbers", &DesertBricksCounter::differenceBetweenNumbers);
}

void DesertBricksCheckpoint::OnStart() { services = DesertServices::Take(); }
// OnDestroy finishes a transaction still open, should the clip be cut short before its finishing
// event.
void DesertBricksCheckpoint::StartTransaction() { animTransaction.Open(); }
void DesertBricksCheckpoint::FinishTransaction() { animTransaction.Finish(); }
void DesertBricksCheckpoint::ReachCheckpoint() { services.Reach(checkpointName, *this); }
void DesertBricksCheckpoint::PlaySound() {
    if (auto* sound = wallSound.Get()) sound->PlaySound();
}

void DesertBricksCheckpoint::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertBricksCheckpoint>("DesertBricksCheckpoint")
        .Field("checkpointName", &DesertBricksCheckpoint::checkpointName)
        .Field("wallSound", &DesertBricksCheckpoint::wallSound)
        .Method("StartTransaction", &DesertBricksCheckpoint::StartTransaction)
        .Method("FinishTransaction", &DesertBricksCheckpoint::FinishTransaction)
        .Method("ReachCheckpoint", &DesertBricksCheckpoint::ReachCheckpoint)
        .Method("PlaySound", &DesertBricksCheckpoint::PlaySound);
}

}  // namespace Game
