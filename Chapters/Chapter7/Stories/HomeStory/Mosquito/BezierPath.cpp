/*
 * Evaluates a Bézier curve of any degree as a weighted sum of its control points.
 */
#include "Chapters/Chapter7/Stories/HomeStory/Mosquito/BezierPath.h"

#include <cmath>

namespace Game {

double BinomialCoefficient(int n, int k) {
    if (k < 0 || k > n) return 0;
    if (k > n - k) k = n - k;
    double result = 1;
    // Multiplying before dividing keeps each step whole: C(5, 2) runs 4, then 4 * 5 / 2 = 10.
    for (int i = 1; i <= k; ++i) result = result * (n - k + i) / i;
    return result;
}

Engine::Vector2 BezierPoint(const std::vector<Engine::Vector2>& points, float t) {
    if (points.empty()) return {};
    const int degree = static_cast<int>(points.size()) - 1;
    double x = 0, y = 0;
    for (int i = 0; i <= degree; ++i) {
        // std::pow(0, 0) is 1, so t = 0 yields the first point.
        const double weight = BinomialCoefficient(degree, i) * std::pow(1.0 - t, degree - i) * std::pow(t, i);
        x += weight * points[i].x;
        y += weight * points[i].y;
    }
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace Game
