// World shapes: containment with edges included, overlap of boxes (also rotated and sheared)
// and circles, touching counted as overlapping, and empty shapes meeting nothing.

#include "Engine/Physics/Shape2D.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Engine::Shape2D;
using Engine::Vector2;

// Box takes a centre and two half-axes, so sizes are halved: {2, 1} becomes {1, 0} and {0, 0.5}.
Shape2D AxisBox(Vector2 center, Vector2 size) { return Shape2D::Box(center, {size.x / 2, 0}, {0, size.y / 2}); }

// A unit square turned by 45 degrees: its corners are 0.7071 from the centre on the axes.
Shape2D Diamond(Vector2 center) {
    // h is about 0.3536, which makes each half-axis 0.5 long. Corners are sums and differences of
    // the half-axes: {h, h} + {-h, h} gives {0, 0.7071}, and {h, h} - {-h, h} gives {0.7071, 0}.
    const float h = 0.5f * std::sqrt(0.5f);
    return Shape2D::Box(center, {h, h}, {-h, h});
}

TEST(ShapeTest, Contains) {
    struct Row {
        const char* what;
        Shape2D shape;
        Vector2 point;
        bool inside;
    };
    // The near misses lie within the shape's bounds, so a bounds test alone would fail them. The
    // diamond holds points with |x| + |y| up to 0.7071, and {0.45, 0.45} sums to 0.9. In the
    // sheared box {1.9, 0.95} is 0.95 of both half-axes, while {-1.9, 0.95} needs -2.85 of the
    // first. {1.36, 1.36} is 0.509 from the circle's centre, past its radius of 0.5.
    const std::vector<Row> rows = {
        {"box centre", AxisBox({0, 0}, {2, 1}), {0, 0}, true},
        {"box edge", AxisBox({0, 0}, {2, 1}), {1, 0.5f}, true},
        {"just outside a box", AxisBox({0, 0}, {2, 1}), {1.001f, 0}, false},
        {"diamond tip", Diamond({0, 0}), {0.7f, 0}, true},
        {"diamond's bounding-box corner", Diamond({0, 0}), {0.45f, 0.45f}, false},
        {"sheared box, inside along the slant", Shape2D::Box({0, 0}, {1, 0}, {1, 1}), {1.9f, 0.95f}, true},
        {"sheared box, outside its slant", Shape2D::Box({0, 0}, {1, 0}, {1, 1}), {-1.9f, 0.95f}, false},
        {"circle rim", Shape2D::Circle({1, 1}, 0.5f), {1.5f, 1}, true},
        {"outside a circle", Shape2D::Circle({1, 1}, 0.5f), {1.36f, 1.36f}, false},
        {"box of zero width", AxisBox({0, 0}, {0, 1}), {0, 0}, false},
        {"circle of radius zero", Shape2D::Circle({0, 0}, 0), {0, 0}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(row.shape.Contains(row.point), row.inside);
    }
}

TEST(ShapeTest, OverlapIsSymmetricAndCountsTouching) {
    struct Row {
        const char* what;
        Shape2D a;
        Shape2D b;
        bool overlap;
    };
    // The diamond at {1.2, 1.2} has bounds starting at 0.493, inside the box's edge at 0.5, but
    // along the diagonal it starts at 1.197 while the box's corner ends at 0.707. The circles at
    // {0.8, 0.8} are 0.424 from that corner: radius 0.5 reaches it, 0.4 does not.
    const std::vector<Row> rows = {
        {"boxes apart", AxisBox({0, 0}, {1, 1}), AxisBox({1.1f, 0}, {1, 1}), false},
        {"boxes edge to edge", AxisBox({0, 0}, {1, 1}), AxisBox({1, 0}, {1, 1}), true},
        {"boxes overlapping", AxisBox({0, 0}, {1, 1}), AxisBox({0.5f, 0.5f}, {1, 1}), true},
        {"diamond beside a box's corner, bounds overlapping", Diamond({1.2f, 1.2f}), AxisBox({0, 0}, {1, 1}), false},
        {"diamond tip into a box", Diamond({1.2f, 0}), AxisBox({0, 0}, {1, 1}), true},
        {"circles apart", Shape2D::Circle({0, 0}, 0.5f), Shape2D::Circle({1.01f, 0}, 0.5f), false},
        {"circles touching", Shape2D::Circle({0, 0}, 0.5f), Shape2D::Circle({1, 0}, 0.5f), true},
        {"circle over a box corner", Shape2D::Circle({0.8f, 0.8f}, 0.5f), AxisBox({0, 0}, {1, 1}), true},
        {"circle off a box corner, bounds overlapping", Shape2D::Circle({0.8f, 0.8f}, 0.4f), AxisBox({0, 0}, {1, 1}), false},
        {"circle inside a box", Shape2D::Circle({0, 0}, 0.1f), AxisBox({0, 0}, {4, 4}), true},
        {"box inside a circle", AxisBox({0, 0}, {0.1f, 0.1f}), Shape2D::Circle({0, 0}, 3), true},
        {"empty box inside a box", AxisBox({0, 0}, {0, 0}), AxisBox({0, 0}, {4, 4}), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Asked both ways round, so an answer that depends on the argument order fails the row.
        EXPECT_EQ(Shape2D::Overlap(row.a, row.b), row.overlap);
        EXPECT_EQ(Shape2D::Overlap(row.b, row.a), row.overlap);
    }
}

TEST(ShapeTest, BoundsHoldTurnedShapes) {
    const Engine::Rect diamond = Diamond({2, 3}).Bounds();
    // The turned square reaches 0.7071 from its centre, not 0.5; the tolerance allows for float
    // rounding.
    EXPECT_NEAR(diamond.XMin(), 2 - std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(diamond.YMax(), 3 + std::sqrt(0.5f), 1e-5f);
    const Engine::Rect circle = Shape2D::Circle({-1, 1}, 2).Bounds();
    // Rect takes its lowest corner and then its size: -1 - 2 and 1 - 2, with a diameter of 4.
    EXPECT_EQ(circle, Engine::Rect(-3, -1, 4, 4));
}

}  // namespace
