/*
 * Owns the running tweens and advances them once per frame. Start either completes a tween on the
 * spot or appends it; Run applies eased values in list order. Ending a tween only sets its
 * finished flag, and the end of Run is the one place where entries leave the list.
 */
#include "Engine/Tweens/TweenSystem.h"

#include "Engine/Core/World.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

void Complete(Tween& tween) {
    // Flagged before the callbacks run, so that they already see the tween as ended and a Kill
    // from inside them does not count it.
    tween.finished = true;
    tween.apply(1.0f);
    if (tween.onUpdate) tween.onUpdate();
    if (tween.onComplete) tween.onComplete();
}

}  // namespace

TweenHandle TweenSystem::Start(Tween tween) {
    auto running = std::make_shared<Tween>(std::move(tween));
    if (running->owner.Gone()) return {};
    // The negated comparison also catches NaN; such a duration, like an infinite one, completes at
    // once.
    if (!(running->duration > 0.0f) || !std::isfinite(running->duration)) {
        Complete(*running);
        return {};
    }
    tweens.push_back(running);
    return TweenHandle(running);
}

int TweenSystem::Kill(const Object& target) {
    int killed = 0;
    for (const auto& tween : tweens) {
        if (!tween->finished && tween->target.Key() == &target) {
            // Not erased here, since a callback may call this while Run is going through the list.
            tween->finished = true;
            ++killed;
        }
    }
    return killed;
}

bool TweenSystem::IsTweening(const Object& target) const {
    return std::any_of(tweens.begin(), tweens.end(),
                       [&](const auto& tween) { return !tween->finished && tween->target.Key() == &target; });
}

size_t TweenSystem::RunningCount() const {
    return static_cast<size_t>(
        std::count_if(tweens.begin(), tweens.end(), [](const auto& tween) { return !tween->finished; }));
}

void TweenSystem::Run(World& world) {
    const float deltaTime = world.DeltaTime();
    // Callbacks may start or kill tweens: the ones started now wait for the next frame.
    const size_t count = tweens.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy of the pointer, because a callback that starts a tween can reallocate the list.
        const std::shared_ptr<Tween> tween = tweens[i];
        if (tween->finished) continue;
        if (tween->target.Gone() || tween->owner.Gone()) {
            tween->finished = true;
            continue;
        }
        tween->elapsed += deltaTime;
        if (tween->elapsed >= tween->duration) {
            Complete(*tween);
            continue;
        }
        tween->apply(Easing::Evaluate(tween->ease, tween->elapsed / tween->duration));
        if (tween->onUpdate) tween->onUpdate();
    }
    tweens.erase(std::remove_if(tweens.begin(), tweens.end(), [](const auto& tween) { return tween->finished; }),
                 tweens.end());
}

}  // namespace Engine
