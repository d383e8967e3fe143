/*
 * Grows or shrinks a fire according to the order in which its bellows finish blowing. Each
 * Finished event goes to OnFinished, which picks a target scale, moves the place in the order and
 * starts ScaleOverTime. That sequence eases the fire towards the target over several frames, then
 * frees isScaling and reaches the checkpoint if the order is complete. The flag, the counter and
 * the target are shared between the two, so one scaling runs at a time.
 */
#include "Chapters/Chapter10/Stories/TempleStory/Bellows/TempleLightTheFire.h"

#include "Chapters/Chapter10/Stories/TempleStory/Bellows/TempleFireBellow.h"
#include "Chapters/Chapter10/Stories/TempleStory/TempleEasing.h"
#include "Chapters/Chapter10/Stories/TempleStory/TempleSceneChange.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Clock.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/GameController.h"

namespace Game {

// The way from the starting scale to targetScale is split evenly over the bellows list: from 1 to
// 2 with four bellows, a step is 0.25. An empty list gives 0 instead of a division by zero.
float TempleLightTheFire::StepScale() const {
    return bellows.empty() ? 0 : (targetScale - initialScale) / static_cast<float>(bellows.size());
}

float TempleLightTheFire::FireScale() const {
    const auto* fire = fireAnchor.Get();
    return fire ? fire->GetTransform().LocalScale().x : initialScale;
}

void TempleLightTheFire::OnStart() {
    checkpoint = FindCheckpoint(GameController::Instance().CheckpointService(), checkpointName, *this);
    for (const auto& handle : bellows) {
        auto* bellow = handle.Get();
        if (!bellow) continue;
        subscriptions.Add(bellow->Finished.Subscribe([this](void*, const TempleBellowEventArgs& e) { OnFinished(e.bellow); }));
    }
    // Read before the first growth, because each step size is measured from this scale.
    initialScale = FireScale();
}

void TempleLightTheFire::OnDestroy() { subscriptions.Clear(); }

void TempleLightTheFire::OnFinished(TempleFireBellow* bellow) {
    // The order is done (judged against the order itself, whatever the length of `bellows`).
    if (isScaling || currentBellowIndex >= static_cast<int>(bellowsOrder.size())) return;
    isScaling = true;
    counter = 0;
    currentBellow = bellow;
    float s = 0;
    if (bellowsOrder[static_cast<size_t>(currentBellowIndex)].Get() == bellow) {
        // Moving the index now, not when the growth ends, lets ScaleOverTime see that this was the
        // last step.
        s = FireScale() + StepScale();
        ++currentBellowIndex;
    } else if (currentBellowIndex == 0) {
        // A wrong bellows at the start has no growth to undo, so the flag is released at once;
        // otherwise later bellows would be ignored.
        isScaling = false;
        return;
    } else {
        // Takes back one step for each right bellows so far: at scale 1.5 with steps of 0.25 and
        // index 2, the target is 1.5 - 0.5 = 1.
        s = FireScale() - StepScale() * static_cast<float>(currentBellowIndex);
        currentBellowIndex = 0;
    }
    toScale = {s, s, s};
    (void)StartSequence(ScaleOverTime());
}

Engine::Sequence TempleLightTheFire::ScaleOverTime() {
    auto* fire = fireAnchor.Get();
    const Engine::Vector3 start = fire ? fire->GetTransform().LocalScale() : toScale;
    while (counter < scaleDuration) {
        // The anchor is looked up again each frame, since the fire may go away while the sequence
        // waits.
        if (auto* live = fireAnchor.Get()) {
            const float t = EaseOutCubic(counter / scaleDuration);
            live->GetTransform().SetLocalScale(start + (toScale - start) * t);
        }
        counter += Engine::Clock::DeltaTime();
        co_await Engine::NextFrame();
    }
    isScaling = false;
    // After a wrong bellows the index is 0, so a shrinking fire doesn't get here with the order
    // complete.
    if (currentBellowIndex >= static_cast<int>(bellowsOrder.size())) ReachCheckpoint();
}

void TempleLightTheFire::ReachCheckpoint() { ReachStoryCheckpoint(checkpoint); }

void TempleLightTheFire::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TempleLightTheFire>("TempleLightTheFire")
        .Field("bellows", &TempleLightTheFire::bellows)
        .Field("bellowsOrder", &TempleLightTheFire::bellowsOrder)
        .Field("fireAnchor", &TempleLightTheFire::fireAnchor)
        .Field("targetScale", &TempleLightTheFire::targetScale)
        .Field("scaleDuration", &TempleLightTheFire::scaleDuration)
        .Field("checkpointName", &TempleLightTheFire::checkpointName);
}

}  // namespace Game
