/*
 * Runs a stone block through its jiggles to its fall, with taps setting animator triggers and the
 * clips' events moving the state on. OnStart works out how many intermediate poses the animator
 * has and shows the stored one. Each finished jiggle then adds to the stored count, up to that
 * number. The flag that allows the fall lives only in memory, and a held transaction covers the
 * fall itself.
 */
#include "Chapters/Chapter8/Stories/CatacombsStory/Props/CatacombsStone.h"

#include "Chapters/Chapter8/Stories/CatacombsStory/CatacombsStorage.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Numbers.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

namespace Game {

void CatacombsStone::OnStart() {
    services = CatacombsPropServices::Take();
    checkpoint = services.Find(checkpointName, *this);
    key = KeyPrefix + GetGameObject().Name();
    // Must be set before StoredStage is called, which uses it as the upper bound of the stored
    // count.
    lastStage = LastIntermediateStage();
    if (const int stage = StoredStage(); stage > 0) ShowIntermediate(stage);
}

int CatacombsStone::LastIntermediateStage() const {
    const auto* animator = GetGameObject().GetComponent<Engine::Animator>();
    if (!animator || !animator->Controller()) return 0;
    int last = 0;
    const std::string_view prefix = IntermediateTrigger;
    for (const auto& parameter : animator->Controller()->Parameters()) {
        const std::string_view name = parameter.name;
        if (name.substr(0, prefix.size()) != prefix) continue;
        // "Intermediate 2" leaves "2" after the prefix and counts as 2; a suffix that is no number
        // counts as 0. Taking the maximum makes the order of the parameters irrelevant.
        last = std::max(last, Engine::Numbers::ParseInt(name.substr(prefix.size())).value_or(0));
    }
    return last;
}

int CatacombsStone::StoredStage() const {
    // The graph holds as many intermediate states as the stone has jiggles; a player who replayed
    // the last jiggle has counted beyond them and sees the last one.
    return StoredValue::Int(services.environment, key, StoredRange::Count(lastStage)).value_or(0);
}

void CatacombsStone::ShowIntermediate(int stage) {
    auto* animator = RequireAnimator(*this);
    if (!animator || !animator->Controller()) return;
    // The stage is at most the last intermediate state; a gap in their numbers shows the one below.
    for (int shown = stage; shown > 0; --shown) {
        const std::string trigger = fmt::format("{0}{1}", IntermediateTrigger, shown);
        if (animator->Controller()->FindParameter(trigger)) {
            animator->SetTrigger(trigger);
            return;
        }
    }
}

void CatacombsStone::OnPointerUp() {
    // A running jiggle blocks taps through the flag, and a running fall through its transaction,
    // so neither can be triggered twice.
    if (!canStartNextAnim || animTransaction.IsOpen()) return;
    auto* animator = RequireAnimator(*this);
    if (!isFinishAnim) {
        if (animator) animator->SetTrigger(JiggleTrigger);
    } else if (canFall && animator) {
        animator->SetTrigger(FallTrigger);
        animTransaction.Open();
    }
}

void CatacombsStone::DisableCanStartAnimation() { canStartNextAnim = false; }

void CatacombsStone::EnableCanStartAnimation() {
    canStartNextAnim = true;
    SetStateToStorage();
}

void CatacombsStone::SetStateToStorage() const {
    // With two intermediate poses the stored count goes 0, 1, 2 and then stays at 2, however many
    // jiggles are replayed.
    if (services.environment) services.environment->Set(key, std::to_string(std::min(StoredStage() + 1, lastStage)));
}

void CatacombsStone::FinishJiggle3Animation() { isFinishAnim = true; }

void CatacombsStone::FinishFinalAnimation() {
    // The checkpoint is reached while the transaction is still open, so the fall does not count as
    // over before its result is in place.
    services.Reach(checkpoint);
    animTransaction.FinishIfOpen();
}

void CatacombsStone::PlaySound() { PlayIfSet(soundManager.Get()); }
// A stone destroyed in mid-fall gets no finish event, so the transaction is ended here; the
// checkpoint is not reached this way.
void CatacombsStone::OnDestroy() { animTransaction.FinishIfOpen(); }

void CatacombsStone::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CatacombsStone>("CatacombsStone")
        .Field("canFall", &CatacombsStone::canFall)
        .Field("soundManager", &CatacombsStone::soundManager)
        .Field("checkpointName", &CatacombsStone::checkpointName)
        .Method("DisableCanStartAnimation", &CatacombsStone::DisableCanStartAnimation)
        .Method("EnableCanStartAnimation", &CatacombsStone::EnableCanStartAnimation)
        .Method("FinishJiggle3Animation", &CatacombsStone::FinishJiggle3Animation)
        .Method("FinishFinalAnimation", &CatacombsStone::FinishFinalAnimation)
        .Method("PlaySound", &CatacombsStone::PlaySound);
}

}  // namespace Game
