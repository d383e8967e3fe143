/*
 * Builds tweens for sprites, UI elements, transforms and plain floats and hands them to the
 * current world's tween system. Each one applies an optional start value at once, captures the
 * start, and wraps the property in a function of eased progress. The fades go through To, while
 * Move and Rotate build their own functions. Callers get a handle, or can stop tweens by the
 * object they were made for.
 */
#include "Engine/Tweens/Tweens.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Core/World.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tweens/TweenSystem.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"

#include <utility>

namespace Engine {
namespace {

// The end value exactly at the end, so a finished tween leaves no rounding behind.
float Between(float start, float end, float eased) { return eased == 1.0f ? end : start + (end - start) * eased; }

// Unclamped, so that back and elastic curves can carry the point beyond either end.
Vector3 Between(const Vector3& start, const Vector3& end, float eased) {
    return eased == 1.0f ? end : Vector3::LerpUnclamped(start, end, eased);
}

// Moves the owner and the callbacks out of the options, so callers must be done with those before.
// The start value is not handled here: each caller applies it first.
template <typename T>
Tween MakeTween(TweenTarget target, float duration, TweenOptions<T>& options, std::function<void(float)> apply) {
    Tween tween;
    tween.target = std::move(target);
    tween.owner = std::move(options.owner);
    tween.duration = duration;
    tween.ease = options.ease;
    tween.apply = std::move(apply);
    tween.onUpdate = std::move(options.onUpdate);
    tween.onComplete = std::move(options.onComplete);
    return tween;
}

TweenSystem& System() { return World::Current().System<TweenSystem>(); }

}  // namespace

TweenHandle Tweens::Fade(SpriteRenderer& target, float alpha, float duration, TweenOptions<float> options) {
    // The lambdas hold a plain reference to the target. Passing it as the tween's target as well
    // is what makes this valid: the system checks that it still exists before each step.
    return To([&target] { return target.GetColor().a; }, [&target](float value) { target.SetAlpha(value); }, alpha,
              duration, std::move(options), TweenTarget(target));
}

TweenHandle Tweens::Fade(Graphic& target, float alpha, float duration, TweenOptions<float> options) {
    return To([&target] { return target.Alpha(); }, [&target](float value) { target.SetAlpha(value); }, alpha,
              duration, std::move(options), TweenTarget(target));
}

TweenHandle Tweens::Fade(CanvasGroup& target, float alpha, float duration, TweenOptions<float> options) {
    return To([&target] { return target.Alpha(); }, [&target](float value) { target.SetAlpha(value); }, alpha,
              duration, std::move(options), TweenTarget(target));
}

TweenHandle Tweens::Move(GameObject& target, const Vector3& position, float duration, TweenOptions<Vector3> options) {
    Transform& transform = target.GetTransform();
    if (options.from) transform.SetPosition(*options.from);
    // Read after the optional start value has been set, so one path serves both cases.
    const Vector3 start = transform.Position();
    return System().Start(MakeTween(TweenTarget(target), duration, options, [&transform, start, position](float eased) {
        transform.SetPosition(Between(start, position, eased));
    }));
}

TweenHandle Tweens::Rotate(GameObject& target, const Vector3& axis, float degrees, float duration,
                           TweenOptions<float> options) {
    Transform& transform = target.GetTransform();
    if (options.from) transform.SetLocalRotation(Quaternion::AngleAxis(*options.from, axis));
    const Quaternion start = transform.LocalRotation();
    return System().Start(MakeTween(TweenTarget(target), duration, options, [&transform, start, axis, degrees](float eased) {
        // Each step is computed from the captured start, so rounding does not build up. With 90
        // degrees and an eased progress of 0.5 the object stands 45 degrees from its start.
        // Scaling the angle, instead of blending two rotations, also lets a turn of 360 degrees or
        // more go all the way round.
        transform.SetLocalRotation(Quaternion::AngleAxis(degrees * eased, axis) * start);
    }));
}

TweenHandle Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float value, float duration,
                       TweenOptions<float> options, TweenTarget target) {
    if (options.from) setter(*options.from);
    // A given start value is used as it is, without asking the getter, even if the setter stored
    // something different.
    const float start = options.from ? *options.from : getter();
    return System().Start(MakeTween(std::move(target), duration, options,
                                    [setter = std::move(setter), start, value](float eased) {
                                        setter(Between(start, value, eased));
                                    }));
}

// Matches the exact object a tween was made for. Fades belong to the component, Move and Rotate to
// the game object, so killing by one leaves the other's tweens running. Without a tween system in
// the world there is nothing to stop and the count is 0.
int Tweens::Kill(const Object& target) {
    TweenSystem* system = World::Current().FindSystem<TweenSystem>();
    return system ? system->Kill(target) : 0;
}

bool Tweens::IsTweening(const Object& target) {
    const TweenSystem* system = World::Current().FindSystem<TweenSystem>();
    return system && system->IsTweening(target);
}

}  // namespace Engine
