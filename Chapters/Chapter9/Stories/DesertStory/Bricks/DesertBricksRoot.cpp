/*
 * Runs the wall level by level: targets report arrows, a level judges them, and the root stores
 * the result and drives the animator. A hit goes from DesertBricksAimCollider through Hit to
 * DesertBricksAim, which raises Failed or LevelCompleted for the root. OnOutcome then sets the
 * next level and triggers the reverse animation, and DecideFailOrSuccess, registered by name, ends
 * that phase by removing the arrows. Between the two, isAnimating keeps further outcomes out.
 */
#include "Chapters/Chapter9/Stories/DesertStory/Bricks/DesertBricksRoot.h"

#include "Chapters/Chapter9/Stories/DesertStory/Bricks/DesertBricksLauncher.h"
#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertStored.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Platform/Log.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/GameController.h"

#include <algorithm>
#include <fmt/format.h>

namespace Game {

void DesertBricksAimCollider::OnTriggerEnter(Engine::Collider2D& other) {
    auto* arrow = other.GetComponent<DesertBricksArrow>();
    if (!arrow) return;
    if (auto* sound = hitSound.Get()) sound->PlaySound();
    ArrowHitEventArgs args;
    args.Arrow = arrow;
    args.Collider = GetComponent<Engine::Collider2D>();
    // The box is switched off only after the listeners have run, and it belongs to the arrow, not
    // to this target.
    Hit.Raise(this, args);
    // One arrow hits at most once.
    if (auto* box = other.GetComponent<Engine::BoxCollider2D>()) box->SetEnabled(false);
    auto* renderer = GetComponent<Engine::SpriteRenderer>();
    if (!struckSprite || !renderer) return;
    // A second arrow may strike while the first still shows; saving the sprite again would then
    // keep the struck one as the resting one.
    if (!showsStruck) restingSprite = renderer->GetSprite();
    renderer->SetSprite(struckSprite);
    lodged = arrow;
    showsStruck = true;
}

void DesertBricksAimCollider::OnUpdate() {
    if (!showsStruck) return;
    const auto* arrow = lodged.Get();
    // The struck look lasts as long as the latest arrow is present and active.
    if (arrow && arrow->GetGameObject().ActiveInHierarchy()) return;
    showsStruck = false;
    if (auto* renderer = GetComponent<Engine::SpriteRenderer>()) renderer->SetSprite(restingSprite);
}

void DesertBricksAimCollider::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertBricksAimCollider>("DesertBricksAimCollider")
        .Field("hitSound", &DesertBricksAimCollider::hitSound)
        .Field("struckSprite", &DesertBricksAimCollider::struckSprite);
}

void DesertBricksAim::OnStart() {
    if (arrowDirections.size() != aimColliders.size() || arrowDirections.size() != positions.size())
        Engine::Log::Warning("Something went wrong. The length of the lists is not the same...");
    // Hits are heard from colliders, while aimColliders only states which are expected, so a
    // target in the first list alone fails the level when struck.
    for (const auto& target : colliders) {
        if (auto* found = target.Get())
            subscriptions.Add(found->Hit.Subscribe([this](void*, const ArrowHitEventArgs& args) { OnHit(args); }));
    }
}

std::vector<BrickExpectedHit> DesertBricksAim::ExpectedHits() const {
    // The shortest list decides: lengths of 3, 3 and 2 give two expected hits, and the unpaired
    // entries are ignored.
    const size_t count = std::min({arrowDirections.size(), aimColliders.size(), positions.size()});
    std::vector<BrickExpectedHit> expected;
    for (size_t i = 0; i < count; ++i) {
        const auto* place = positions[i].Get();
        // A missing place counts as height 0.
        expected.push_back({arrowDirections[i], aimColliders[i].Get(),
                            place ? place->GetTransform().Position().y : 0.0f});
    }
    return expected;
}

void DesertBricksAim::OnHit(const ArrowHitEventArgs& args) {
    if (!args.Arrow) return;
    // The arrow is added before judging, since Judge compares the count including this one: with
    // two expected hits, the second arrow makes 2 == 2.
    arrows.emplace_back(args.Arrow);
    const auto expected = ExpectedHits();
    const bool matched = BricksRules::Matches(expected, args.Arrow->Direction(), args.Collider,
                                              args.Arrow->GetTransform().Position().y);
    BrickAimEventArgs outcome;
    outcome.AimNumber = aimNumber;
    switch (BricksRules::Judge(matched, arrows.size(), expected.size())) {
        case BricksRules::HitOutcome::Fail: Failed.Raise(this, outcome); break;
        case BricksRules::HitOutcome::Complete: LevelCompleted.Raise(this, outcome); break;
        case BricksRules::HitOutcome::Wait: break;
    }
}

void DesertBricksAim::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertBricksAim>("DesertBricksAim")
        .Field("aimNumber", &DesertBricksAim::aimNumber)
        .Field("colliders", &DesertBricksAim::colliders)
        .Field("arrowDirections", &DesertBricksAim::arrowDirections)
        .Field("aimColliders", &DesertBricksAim::aimColliders)
        .Field("positions", &DesertBricksAim::positions);
}

void DesertBricksRoot::OnStart() {
    if (auto* found = RequireAnimator(*this)) animator = *found;
    environmentStorage = GameController::Instance().EnvironmentStorage();
    // The trigger name ends in the level number, so the animator needs one such trigger per level.
    SetAnimatorTrigger(fmt::format("{0} {1}", AIM, LoadStateFromEnvironment()));
    for (const auto& aim : aims) {
        auto* level = aim.Get();
        if (!level) continue;
        subscriptions.Add(level->Failed.Subscribe([this](void*, const BrickAimEventArgs& args) { OnFailed(args); }));
        subscriptions.Add(
            level->LevelCompleted.Subscribe([this](void*, const BrickAimEventArgs& args) { OnLevelCompleted(args); }));
    }
}

// Falls back to the game's own storage because DesertBricksCounter may call this before OnStart
// has set environmentStorage. A level that cannot be read gives initialAimNumber.
int DesertBricksRoot::LoadStateFromEnvironment() const {
    return StoredValue::Int(environmentStorage ? environmentStorage : GameController::Instance().EnvironmentStorage(),
                            envKey, StoredRange::Between(initialAimNumber, AimCount()))
        .value_or(initialAimNumber);
}

void DesertBricksRoot::SetStateToEnvironment(int aimNumber) {
    // Completing the last level asks for one more: with five levels, 6 is neither stored nor
    // announced, so the stored level stays 5.
    if (aimNumber > AimCount()) return;
    if (environmentStorage) environmentStorage->Set(envKey, std::to_string(aimNumber));
    BricksCounterEventArgs args;
    args.AimNumber = aimNumber;
    StateChanged.Raise(this, args);
}

void DesertBricksRoot::OnOutcome(BricksState state, int aimNumber) {
    // Only the first outcome counts until DecideFailOrSuccess runs; a second one would otherwise
    // change the level again.
    if (isAnimating) return;
    isAnimating = true;
    bricksState = state;
    // Only the lists are emptied, so the next try counts from zero; the arrow objects stay until
    // DestroyArrows.
    ClearAimArrows();
    SetAnimatorTrigger(fmt::format("{0} {1}", AIM_REVERSE, aimNumber));
    SetStateToEnvironment(state == BricksState::FAIL ? initialAimNumber : aimNumber + 1);
}

void DesertBricksRoot::ClearAimArrows() {
    for (const auto& aim : aims) {
        if (auto* level = aim.Get()) level->Arrows().clear();
    }
}

std::vector<DesertBricksArrow*> DesertBricksRoot::ActiveArrows() const {
    return GetComponentsInChildren<DesertBricksArrow>();
}

void DesertBricksRoot::DestroyArrows() {
    for (auto* arrow : ActiveArrows()) Engine::Destroy(arrow->GetGameObject());
}

// Relies on the bricksState left by OnOutcome, since it takes no argument that tells the result.
void DesertBricksRoot::DecideFailOrSuccess() {
    SetAnimatorTrigger(bricksState == BricksState::SUCCESS ? "Success" : "Fail");
    DestroyArrows();
    // From here new outcomes are accepted again.
    isAnimating = false;
}

// Only triggers each arrow's own animator; the objects are not destroyed here.
void DesertBricksRoot::DecreaseArrowsSize() {
    for (auto* arrow : ActiveArrows()) {
        if (auto* arrowAnimator = arrow->GetComponent<Engine::Animator>()) arrowAnimator->SetTrigger("Disappear");
    }
}

void DesertBricksRoot::SetAnimatorTrigger(const std::string& triggerName) {
    if (auto* found = animator.Get()) found->SetTrigger(triggerName);
}

void DesertBricksRoot::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertBricksRoot>("DesertBricksRoot")
        .Field("aims", &DesertBricksRoot::aims)
        .Field("envKey", &DesertBricksRoot::envKey)
        .Method("DecideFailOrSuccess", &DesertBricksRoot::DecideFailOrSuccess)
        .Method("DecreaseArrowsSize", &DesertBricksRoot::DecreaseArrowsSize)
        .Method("SetAnimatorTrigger", &DesertBricksRoot::SetAnimatorTrigger);
}

}  // namespace Game
