/*
 * Moves the big spider between topY and downY as two checkpoints are reached, and feeds the web's
 * material. OnStart binds to the story progress, derives the state from checkpoints and stored
 * markers, then puts the spider at the matching height and starts a move that is still due. Later
 * checkpoint changes go through the same StartDrop and StartClimb, which both run MoveTo; it
 * writes the marker and moves the state on at the end. SpiderWebShaderController works apart from
 * this and shares no state with it.
 */
#include "Chapters/Chapter8/Stories/CatacombsStory/Spiders/SpiderMotherBehaviour.h"

#include "Chapters/Chapter8/Stories/CatacombsStory/CatacombsStorage.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/Spiders/SpiderPositioningBehaviour.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Render/SpriteRenderer.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

#include <algorithm>

namespace Game {

namespace {

// An empty stored text counts as not played, just like a missing one.
bool HoldsValue(const std::string& key) {
    const auto* storage = CurrentEnvironmentStorage();
    const auto value = StoredValue::Text(storage, key);
    return value && !value->empty();
}

}  // namespace

void SpiderMotherBehaviour::OnStart() {
    if (!story.Bind(*this, [this] { PlayerProgressService_CheckpointsReachedChange(); })) return;
    // The state must be derived first, because AknwoledgeInitialState picks the height and the
    // move from it.
    UnderstandInitialState();
    AknwoledgeInitialState();
}

void SpiderMotherBehaviour::OnDestroy() { story.Unbind(); }

float SpiderMotherBehaviour::Y() const { return HangingY(positioning.Get(), GetTransform()); }
void SpiderMotherBehaviour::SetY(float value) const { SetHangingY(positioning.Get(), GetTransform(), value); }

void SpiderMotherBehaviour::UnderstandInitialState() {
    const auto* progress = story.Progress();
    if (!progress->HasReached(spidersCheckpointName)) {
        state = SpiderMotherState::UP;
    } else if (progress->HasReached(pickupCheckpointName)) {
        // A reached checkpoint without its marker is treated as a move not yet finished, so it
        // plays from the start.
        state = HoldsValue(envClimbedAnimPlayed) ? SpiderMotherState::DONE : SpiderMotherState::CLIMBING;
    } else {
        state = HoldsValue(envDropAnimPlayed) ? SpiderMotherState::DOWN : SpiderMotherState::DROPPING;
    }
}

void SpiderMotherBehaviour::AknwoledgeInitialState() {
    switch (state) {
        case SpiderMotherState::UP:
        case SpiderMotherState::DONE:
            SetY(topY);
            break;
        case SpiderMotherState::DROPPING:
            SetY(topY);
            StartDrop();
            break;
        case SpiderMotherState::DOWN:
            SetY(downY);
            break;
        case SpiderMotherState::CLIMBING:
            SetY(downY);
            StartClimb();
            break;
    }
}

void SpiderMotherBehaviour::PlayerProgressService_CheckpointsReachedChange() {
    // Once the climb has begun no checkpoint matters any more; without this, each later change
    // would start the climb again.
    if (state == SpiderMotherState::CLIMBING || state == SpiderMotherState::DONE) return;
    const auto* progress = story.Progress();
    if (progress->HasReached(pickupCheckpointName)) {
        state = SpiderMotherState::CLIMBING;
        // A drop may still be running, and two MoveTo sequences would both set the height. The
        // climb then starts from wherever the drop had got to.
        StopAllSequences();
        StartClimb();
    }
    if (state == SpiderMotherState::UP && progress->HasReached(spidersCheckpointName)) {
        state = SpiderMotherState::DROPPING;
        StartDrop();
    }
}

void SpiderMotherBehaviour::StartDrop() {
    StartSequence(MoveTo(dropTime, downY, SpiderMotherState::DOWN, envDropAnimPlayed, DroppedValue));
}

void SpiderMotherBehaviour::StartClimb() {
    StartSequence(MoveTo(dropTime, topY, SpiderMotherState::DONE, envClimbedAnimPlayed, ClimbedValue));
}

// Moves linearly from the present height to targetY and finishes with the marker and the state.
// The strings are taken by value, since the sequence outlives the call that starts it and
// references to temporaries would dangle.
Engine::Sequence SpiderMotherBehaviour::MoveTo(float time, float targetY, SpiderMotherState nextState, std::string envKey,
                                              std::string envValue) {
    const float start = Y();
    float elapsed = 0;
    while (elapsed <= time) {
        // With time 2 and elapsed 0.5, f is 0.25, so a way from 10 to 2 stands at 8. A time of
        // zero gives 1 and avoids dividing by zero.
        const float f = time > 0 ? std::clamp(elapsed / time, 0.0f, 1.0f) : 1.0f;
        SetY(start + (targetY - start) * f);
        co_await Engine::NextFrame();
        elapsed += Engine::World::Current().DeltaTime();
    }
    if (auto* storage = CurrentEnvironmentStorage()) storage->Set(envKey, envValue);
    // The loop can end before f reaches 1, so the exact target is set here.
    SetY(targetY);
    state = nextState;
}

void SpiderMotherBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<SpiderMotherBehaviour>("SpiderMotherBehaviour")
        .Field("positioning", &SpiderMotherBehaviour::positioning)
        .Field("envDropAnimPlayed", &SpiderMotherBehaviour::envDropAnimPlayed)
        .Field("envClimbedAnimPlayed", &SpiderMotherBehaviour::envClimbedAnimPlayed)
        .Field("spidersCheckpointName", &SpiderMotherBehaviour::spidersCheckpointName)
        .Field("pickupCheckpointName", &SpiderMotherBehaviour::pickupCheckpointName)
        .Field("topY", &SpiderMotherBehaviour::topY)
        .Field("downY", &SpiderMotherBehaviour::downY)
        .Field("dropTime", &SpiderMotherBehaviour::dropTime);
}

void SpiderWebShaderController::OnStart() {
    auto* sprite = GetComponent<Engine::SpriteRenderer>();
    if (!sprite) return;
    oldShaderValue = sprite->GetMaterial().GetFloat(MaterialValue);
    initialized = true;
}

void SpiderWebShaderController::OnUpdate() {
    // Comparing with the last written value spares the material a write on frames without change.
    if (!initialized || shaderValue == oldShaderValue) return;
    if (auto* sprite = GetComponent<Engine::SpriteRenderer>()) sprite->GetMaterial().SetFloat(MaterialValue, shaderValue);
    oldShaderValue = shaderValue;
}

void SpiderWebShaderController::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<SpiderWebShaderController>("SpiderWebShaderController").Field("shaderValue", &SpiderWebShaderController::shaderValue);
}

}  // namespace Game
