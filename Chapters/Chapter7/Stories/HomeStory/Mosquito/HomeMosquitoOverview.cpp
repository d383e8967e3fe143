/*
 * Shows a mosquito until its key is found in the environment storage, then removes the object at
 * start-up. Otherwise the motion comes from the animator or, with useAnimator off, from a bob
 * worked out in each update. InitializeParameters fixes the two ends of that bob, and the updates
 * then swap them after each leg.
 */
#include "Chapters/Chapter7/Stories/HomeStory/Mosquito/HomeMosquitoOverview.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Clock.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"
#include "GameController/GameController.h"

#include <cmath>

namespace Game {

void HomeMosquitoOverview::OnStart() {
    auto* environment = GameController::Instance().EnvironmentStorage();
    auto* animator = RequireAnimator(*this);
    // Equal ends make the bob's distance 0, so the picture holds its height until
    // InitializeParameters runs.
    initialPosition = targetPosition = GetTransform().Position();
    if (StoredValue::Has(environment, envKey)) {
        if (animator) animator->SetTrigger("Dead");
        Engine::Destroy(GetGameObject());
        return;
    }
    if (animator) animator->SetTrigger("Fly");
}

void HomeMosquitoOverview::InitializeParameters() {
    initialPosition = GetTransform().Position();
    targetPosition = initialPosition;
    // DOWN raises y and UP lowers it, as in OnUpdate: in UP at height 5 with yDistance 2, the
    // target is 3.
    targetPosition.y += currentState == MosquitoOverviewState::DOWN ? yDistance : -yDistance;
    elapsedTime = 0;
}

void HomeMosquitoOverview::OnUpdate() {
    // The bob needs a period to divide by.
    if (useAnimator || moveTime <= 0) return;
    const float distance = std::abs(targetPosition.y - initialPosition.y);
    auto& transform = GetTransform();
    auto position = transform.Position();
    // Halfway through moveTime the offset is half the distance: 1 of 2 seconds over 3 units gives
    // 1.5.
    const float offset = elapsedTime / moveTime * distance;
    position.y = currentState == MosquitoOverviewState::UP ? initialPosition.y - offset : initialPosition.y + offset;
    transform.SetPosition(position);
    elapsedTime += Engine::Clock::DeltaTime();
    if (elapsedTime > moveTime) {
        // The last step can stop short of the end, so the target is set exactly. Ends and state
        // must change together, or the next leg would run away from its target.
        transform.SetPosition(targetPosition);
        std::swap(initialPosition, targetPosition);
        elapsedTime = 0;
        currentState = currentState == MosquitoOverviewState::UP ? MosquitoOverviewState::DOWN : MosquitoOverviewState::UP;
    }
}

void HomeMosquitoOverview::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomeMosquitoOverview>("HomeMosquitoOverview")
        .Field("envKey", &HomeMosquitoOverview::envKey)
        .Field("useAnimator", &HomeMosquitoOverview::useAnimator)
        .Field("yDistance", &HomeMosquitoOverview::yDistance)
        .Field("moveTime", &HomeMosquitoOverview::moveTime)
        .Method("InitializeParameters", &HomeMosquitoOverview::InitializeParameters);
}

}  // namespace Game
