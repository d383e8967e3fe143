/*
 * Stateless polynomial easing curves.
 */
#include "Framework/ChapterSelection/EasingUtils.h"

#include "Engine/Core/Mathf.h"

namespace Game {

float EasingUtils::EaseIn(float t) { return t * t; }

float EasingUtils::EaseOut(float t) { return (2.0f - t) * t; }

// At 0.25, 0.0625 and 0.4375 blend to 0.15625.
float EasingUtils::EaseInOut(float t) { return Engine::Mathf::Lerp(EaseIn(t), EaseOut(t), t); }

}  // namespace Game
