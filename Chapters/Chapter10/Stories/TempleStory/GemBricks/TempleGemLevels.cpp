/*
 * Plays the flicker sequence that shows the player the order, then opens the bricks for pressing.
 * Each run first works out its opening pause, then triggers the marker pairs with a wait between
 * them, and finally calls the TempleGemBrickRoot on the same object, which in turn starts a new
 * run after a wrong press.
 */
#include "Chapters/Chapter10/Stories/TempleStory/GemBricks/TempleGemLevels.h"

#include "Chapters/Chapter10/Stories/TempleStory/GemBricks/TempleGemBrick.h"
#include "Chapters/Chapter10/Stories/TempleStory/GemBricks/TempleGemBrickRoot.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/TypeRegistry.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"
#include "GameController/GameController.h"

namespace Game {

namespace {

void Flicker(const Engine::Handle<TempleGemMargin>& margin, float speed) {
    auto* marker = margin.Get();
    auto* animator = marker ? marker->GetComponent<Engine::Animator>() : nullptr;
    if (!animator) return;
    // The speed is set before the trigger so that it is in place when the flicker starts.
    animator->SetFloat(TempleGemLevels::speedAnimParam, speed);
    animator->SetTrigger(TempleGemLevels::flickerAnimTrigger);
}

}  // namespace

void TempleGemLevels::DecideTimeBeforeAnimation() {
    // Without a key the extra pause keeps its value, which starts at 0.
    if (envKeyAnim.empty()) return;
    auto* storage = GameController::Instance().EnvironmentStorage();
    timeAnimBar = StoredValue::Has(storage, envKeyAnim) ? 0 : firstAnimationTime;
}

void TempleGemLevels::PlayCurrentLevel() { (void)StartSequence(StartLevel()); }

Engine::Sequence TempleGemLevels::StartLevel() {
    // Checked anew on each run, so a replay drops the extra pause once something is stored under
    // the key.
    DecideTimeBeforeAnimation();
    co_await Engine::WaitForSeconds(timeBeforeLevel);
    if (timeAnimBar > 0) co_await Engine::WaitForSeconds(timeAnimBar);
    // A copy, because the loop is suspended between pairs and must not depend on the list staying
    // unchanged. With three pairs, a waitingTime of 1 and nothing stored under a set key, the
    // pairs flicker at about 3.5, 4.5 and 5.5 s.
    const auto pairs = level.margins;
    for (size_t i = 0; i < pairs.size(); ++i) {
        Flicker(pairs[i].margin1, level.speed);
        Flicker(pairs[i].margin2, level.speed);
        // There is no wait after the last pair, so the bricks can be pressed as soon as it is
        // triggered.
        if (i + 1 < pairs.size()) co_await Engine::WaitForSeconds(level.waitingTime);
    }
    if (auto* root = GetComponent<TempleGemBrickRoot>()) root->EnableBricksColliders(true);
}

void TempleGemLevels::RegisterType(Engine::TypeRegistry& registry) {
    registry.RegisterRecord<BricksPair>()
        .Field("margin1", &BricksPair::margin1)
        .Field("margin2", &BricksPair::margin2);
    registry.RegisterRecord<BricksLevel>()
        .Field("margins", &BricksLevel::margins)
        .Field("speed", &BricksLevel::speed)
        .Field("waitingTime", &BricksLevel::waitingTime);
    registry.Register<TempleGemLevels>("TempleGemLevels")
        .Field("level", &TempleGemLevels::level)
        .Field("envKeyAnim", &TempleGemLevels::envKeyAnim)
        .Method("PlayCurrentLevel", &TempleGemLevels::PlayCurrentLevel);
}

}  // namespace Game
