#pragma once

namespace Game {

// The easing curves of the hub's camera moves. EaseIn and EaseOut are plain polynomials and are
// not clamped outside 0..1.
class EasingUtils {
public:
    // t * t
    static float EaseIn(float t);
    // (2 - t) * t
    static float EaseOut(float t);
    // EaseIn(t) blended into EaseOut(t) by t clamped to 0..1 (3t^2 - 2t^3 on 0..1).
    static float EaseInOut(float t);
};

}  // namespace Game
