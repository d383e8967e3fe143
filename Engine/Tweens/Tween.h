#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Tweens/Easing.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace Engine {

class Component;
class GameObject;

// What a tween animates, for killing by target and for ending the tween when it is destroyed.
class TweenTarget {
public:
    TweenTarget() = default;
    TweenTarget(const Component& component);
    TweenTarget(const GameObject& object);

    const Object* Key() const { return key; }
    // The target was destroyed (or is being destroyed this frame). A tween without a target is
    // never gone.
    bool Gone() const;

private:
    const Object* key = nullptr;
    std::shared_ptr<Lifetime> lifetime;
    bool isComponent = false;
};

// How a tween runs, beside its end value and duration:
//     Tweens::Fade(sprite, 1.0f, 0.5f, TweenOptions<float>().From(0.0f).OnComplete([this] { Shown(); }));
template <typename T>
struct TweenOptions {
    Ease ease = DefaultEase;
    // The start value, set at once when the tween is made; without it the tween starts from the
    // property's present value.
    std::optional<T> from;
    // After each step's value has been applied.
    std::function<void()> onUpdate;
    // Once, after the end value has been applied. Not called when the tween is killed.
    std::function<void()> onComplete;
    // The component whose callbacks these are: its destruction ends the tween, without further
    // callbacks, as the target's does.
    TweenTarget owner;

    TweenOptions& WithEase(Ease value) {
        ease = value;
        return *this;
    }
    TweenOptions& From(T value) {
        from = std::move(value);
        return *this;
    }
    TweenOptions& OnUpdate(std::function<void()> callback) {
        onUpdate = std::move(callback);
        return *this;
    }
    TweenOptions& OnComplete(std::function<void()> callback) {
        onComplete = std::move(callback);
        return *this;
    }
    TweenOptions& Owner(const Component& component) {
        owner = TweenTarget(component);
        return *this;
    }
};

// One running tween, kept by the tween system.
struct Tween {
    TweenTarget target;
    TweenTarget owner;
    float duration = 0.0f;
    float elapsed = 0.0f;
    Ease ease = DefaultEase;
    // Applies the value at an eased progress (0 start, 1 end; may overshoot in between).
    std::function<void(float eased)> apply;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    bool finished = false;  // completed or killed
};

// A caller's reference to a tween; empty for one that ended at once (duration 0).
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> tween) : tween(std::move(tween)) {}

    // Still running.
    bool IsActive() const;
    // Stops it where it is, without its completion callback.
    void Kill();

private:
    std::weak_ptr<Tween> tween;
};

}  // namespace Engine
