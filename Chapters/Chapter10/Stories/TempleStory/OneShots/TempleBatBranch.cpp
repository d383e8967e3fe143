/*
 * Runs a bat branch whose state comes from two stored markers. OnStart reads them and sets the
 * bat, the pickup and whether a tap counts; OnPointerUp stores the branch's own marker and starts
 * the shake. The clip's events then play the sounds and leaves and call FinishAnimation, which
 * closes the transaction and shows the pickup.
 */
#include "Chapters/Chapter10/Stories/TempleStory/OneShots/TempleBatBranch.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"
#include "GameController/GameController.h"

namespace Game {

bool TempleBatBranch::Stored(const std::string& key) const {
    return StoredValue::Has(environmentStorage, key);
}

void TempleBatBranch::OnStart() {
    environmentStorage = GameController::Instance().EnvironmentStorage();
    const bool batArrived = Stored(previousKey);
    // The branch's own marker counts only together with the previous one: with currentKey stored
    // but previousKey missing, bat and pickup both stay hidden.
    const bool shaken = batArrived && Stored(currentKey);
    EnableBat(batArrived);
    EnableConditional(shaken);
    if (!shaken) return;
    // EnableBat has just set isAlive to true, so it is cleared here: the sprite stays visible but
    // the branch takes no more taps.
    isAlive = false;
    if (auto* animator = RequireAnimator(*this)) animator->SetTrigger(IdleTrigger);
}

void TempleBatBranch::OnPointerUp() {
    if (!isAlive || isAnimating) return;
    isAnimating = true;
    if (auto* animator = RequireAnimator(*this)) {
        animator->SetTrigger(ShakeTrigger);
        animTransaction.Open();
        // Stored as the shake starts, so a player who leaves halfway still finds the pickup on the
        // next visit.
        if (environmentStorage) environmentStorage->Set(currentKey, DoneValue);
        return;
    }
    // Without an animator no clip event will come, so the tap finishes at once; no transaction was
    // opened on this path.
    if (environmentStorage) environmentStorage->Set(currentKey, DoneValue);
    FinishAnimation();
}

void TempleBatBranch::FinishAnimation() {
    animTransaction.FinishIfOpen();
    EnableConditional(true);
    PlayImpactSound();
}

void TempleBatBranch::EnableBat(bool value) {
    if (auto* sprite = batSprite.Get()) sprite->SetEnabled(value);
    isAlive = value;
}

void TempleBatBranch::EnableConditional(bool value) {
    if (auto* pickup = shellPickupConditional.Get()) pickup->SetActive(value);
}

void TempleBatBranch::PlayRustleSound() { PlayIfSet(rustleSound.Get()); }
void TempleBatBranch::PlayImpactSound() { PlayIfSet(impactSound.Get()); }

void TempleBatBranch::EmitLeaves() {
    if (auto* leaves = leavesPS.Get()) leaves->Play();
}

// Closes the transaction if the branch goes away before the clip's end.
void TempleBatBranch::OnDestroy() { animTransaction.FinishIfOpen(); }

void TempleBatBranch::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TempleBatBranch>("TempleBatBranch")
        .Field("batSprite", &TempleBatBranch::batSprite)
        .Field("previousKey", &TempleBatBranch::previousKey)
        .Field("currentKey", &TempleBatBranch::currentKey)
        .Field("leavesPS", &TempleBatBranch::leavesPS)
        .Field("rustleSound", &TempleBatBranch::rustleSound)
        .Field("impactSound", &TempleBatBranch::impactSound)
        .Field("shellPickupConditional", &TempleBatBranch::shellPickupConditional)
        .Method("FinishAnimation", &TempleBatBranch::FinishAnimation)
        .Method("PlayRustleSound", &TempleBatBranch::PlayRustleSound)
        .Method("PlayImpactSound", &TempleBatBranch::PlayImpactSound)
        .Method("EmitLeaves", &TempleBatBranch::EmitLeaves);
}

}  // namespace Game
