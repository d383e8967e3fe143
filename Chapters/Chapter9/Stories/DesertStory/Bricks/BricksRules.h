#pragma once

#include <cstddef>
#include <vector>

namespace Game {

enum class ArrowDirection { GO_RIGHT = 0, GO_LEFT = 1 };
// Where the launcher turned last: UP, it reached the top and moves down; DOWN, the other way.
enum class PointerState { UP = 0, DOWN = 1 };
enum class BricksState { FAIL = 0, SUCCESS = 1 };

// One hit a level expects: the arrow's direction, the target it enters and the height it arrives at.
struct BrickExpectedHit {
    ArrowDirection direction = ArrowDirection::GO_RIGHT;
    const void* target = nullptr;
    float height = 0;
};

namespace BricksRules {

// How far above or below the expected height an arrow may arrive.
constexpr float YEpsilon = 0.75f;

// Some expected hit has this direction and target and lies within YEpsilon of the height
// (any index counts, so one expected hit may be matched by several arrows).
bool Matches(const std::vector<BrickExpectedHit>& expected, ArrowDirection direction, const void* target,
             float height);

enum class HitOutcome { Fail, Wait, Complete };
// A hit that matches nothing fails the level; a matching hit completes it when the level now
// holds exactly as many arrows as it expects hits, and otherwise waits for the next.
HitOutcome Judge(bool matched, std::size_t arrowsSoFar, std::size_t expectedHits);

// The number strip's next x on its way to `target`: 5 % of the remaining way each frame, for a
// rise (difference > 0) as for a fall.
float StripStep(float current, float target, int difference);

}  // namespace BricksRules
}  // namespace Game
