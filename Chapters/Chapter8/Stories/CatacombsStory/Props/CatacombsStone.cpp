#include "Chapters/Chapter8/Stories/CatacombsStory/Props/CatacombsStone.h"

#include "Chapters/Chapter8/Stories/CatacombsStory/CatacombsStorage.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"

#include <fmt/format.h>

#include <algorithm>

namespace Game {

void CatacombsStone::OnStart() {
    services = CatacombsPropServices::Take();
    checkpoint = services.Find(checkpointName, *this);
    key = KeyPrefix + GetGameObject().Name();
    if (const int stage = StoredStage(); stage > 0) ShowIntermediate(stage);
}

int CatacombsStone::StoredStage() const {
    return std::max(0, ReadStoredInt(services.environment, key).value_or(0));
}

void CatacombsStone::ShowIntermediate(int stage) {
    auto* animator = RequireAnimator(*this);
    if (!animator || !animator->Controller()) return;
    // The graph holds as many intermediate states as the stone has jiggles; a player who replayed
    // the last jiggle has counted beyond them and sees the last one.
    for (int shown = stage; shown > 0; --shown) {
        const std::string trigger = fmt::format("{0}{1}", IntermediateTrigger, shown);
        if (animator->Controller()->FindParameter(trigger)) {
            animator->SetTrigger(trigger);
            return;
        }
    }
}

void CatacombsStone::OnPointerUp() {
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
    if (services.environment) services.environment->Set(key, std::to_string(StoredStage() + 1));
}

void CatacombsStone::FinishJiggle3Animation() { isFinishAnim = true; }

void CatacombsStone::FinishFinalAnimation() {
    services.Reach(checkpoint);
    animTransaction.FinishIfOpen();
}

void CatacombsStone::PlaySound() { PlayIfSet(soundManager.Get()); }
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
