#pragma once

#include "Engine/Core/Vector.h"
#include "Engine/Tweens/Tween.h"

#include <functional>

namespace Engine {

class CanvasGroup;
class GameObject;
class Graphic;
class Object;
class SpriteRenderer;

// The tweens the game uses, run by the current world's TweenSystem. Each returns a handle; a
// duration of 0 applies the end value (and calls the callbacks) before it returns. A tween ends
// by itself when its target is destroyed.
class Tweens {
public:
    // Fades the sprite's colour alpha to `alpha`, keeping red, green and blue.
    static TweenHandle Fade(SpriteRenderer& target, float alpha, float duration, TweenOptions<float> options = {});
    // Fades a UI image's (or text's) colour alpha.
    static TweenHandle Fade(Graphic& target, float alpha, float duration, TweenOptions<float> options = {});
    // Fades a canvas group's alpha.
    static TweenHandle Fade(CanvasGroup& target, float alpha, float duration, TweenOptions<float> options = {});

    // Moves the object's world position to `position`.
    static TweenHandle Move(GameObject& target, const Vector3& position, float duration,
                            TweenOptions<Vector3> options = {});

    // Turns the object by `degrees` about `axis` (in its parent's space), from its rotation when
    // the tween is made; with `from`, the object is first set at once to `from` degrees about
    // the axis (from no rotation) and turns from there.
    static TweenHandle Rotate(GameObject& target, const Vector3& axis, float degrees, float duration,
                              TweenOptions<float> options = {});

    // A float from `getter()` (or `from`, set at once) to `value`, written through `setter`. The
    // target (a component or an object; may be omitted) is what kills it: its destruction ends
    // the tween, and Kill(target) stops it.
    static TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float value,
                          float duration, TweenOptions<float> options = {}, TweenTarget target = {});

    // Stops every tween made for the target without completion callbacks; the count stopped.
    static int Kill(const Object& target);
    static bool IsTweening(const Object& target);
};

}  // namespace Engine
