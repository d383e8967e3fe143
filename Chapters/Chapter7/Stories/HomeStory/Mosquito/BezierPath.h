#pragma once

#include "Engine/Core/Vector.h"

#include <vector>

namespace Game {

// C(n, k), computed multiplicatively so that long paths neither overflow nor divide by zero.
double BinomialCoefficient(int n, int k);

// The point at t (0..1) of the one Bézier curve through all the control points (Bernstein form of
// degree n - 1); it passes through the first and the last point. No point gives the origin.
Engine::Vector2 BezierPoint(const std::vector<Engine::Vector2>& points, float t);

}  // namespace Game
