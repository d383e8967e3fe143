/*
 * Judges arrow hits against a level's expected hits and computes the number strip's slide, with
 * plain functions that keep no state.
 */
#include "Chapters/Chapter9/Stories/DesertStory/Bricks/BricksRules.h"

#include <cmath>

namespace Game::BricksRules {

namespace {
constexpr float MIN_STEP = 0.05f;
constexpr float MAX_STEP = 0.95f;
// Heights read back from transforms carry float rounding; 0.75 off must still match.
constexpr float Rounding = 1e-4f;

float Lerp(float from, float to, float t) { return from + (to - from) * t; }
}  // namespace

bool Matches(const std::vector<BrickExpectedHit>& expected, ArrowDirection direction, const void* target,
             float height) {
    for (const auto& hit : expected) {
        if (hit.direction == direction && hit.target == target && std::fabs(height - hit.height) <= YEpsilon + Rounding)
            return true;
    }
    return false;
}

HitOutcome Judge(bool matched, std::size_t arrowsSoFar, std::size_t expectedHits) {
    if (!matched) return HitOutcome::Fail;
    // With two expected hits, the first matching arrow gives Wait and the second Complete.
    return arrowsSoFar == expectedHits ? HitOutcome::Complete : HitOutcome::Wait;
}

float StripStep(float current, float target, int difference) {
    // Both branches cover the same share of the way: from 0 to 10, 10 + (0 - 10) * 0.95 and 0 + 10
    // * 0.05 both give 0.5.
    if (difference > 0) return Lerp(target, current, MAX_STEP);
    return Lerp(current, target, MIN_STEP);
}

}  // namespace Game::BricksRules
