/*
 * Checks the conventions of the maths types that other code relies on: the range of angles, the
 * direction of interpolation, the tolerance of equality and the rounding of halves. No world is
 * needed, as every check calls a function and compares its result. Results that pass through a
 * quaternion are compared within 1e-3, because the conversion loses some precision.
 */
#include "Engine/Core/Math.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

TEST(Maths, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vector3 set;
        Vector3 read;
    };
    // Whole turns are removed: -90 + 360 = 270 and 450 - 360 = 90. The row with 359.9 makes sure
    // that an angle just short of a full turn is not snapped to 0.
    const std::vector<Case> cases = {
        {{0, 0, -90}, {0, 0, 270}}, {{0, 0, 360}, {0, 0, 0}},     {{0, 0, 450}, {0, 0, 90}},
        {{10, 20, 30}, {10, 20, 30}}, {{-10, 0, 0}, {350, 0, 0}}, {{0, 0, 359.9f}, {0, 0, 359.9f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.set.x << " " << c.set.y << " " << c.set.z);
        const Vector3 read = Quaternion::Euler(c.set).EulerAngles();
        EXPECT_NEAR(read.x, c.read.x, 1e-3);
        EXPECT_NEAR(read.y, c.read.y, 1e-3);
        EXPECT_NEAR(read.z, c.read.z, 1e-3);
    }
}

TEST(Maths, RotationsInterpolateAlongTheShorterArc) {
    const Quaternion from = Quaternion::Euler(0, 0, 350);
    const Quaternion to = Quaternion::Euler(0, 0, 10);
    // The shorter way from 350 to 10 is 20 degrees and has its middle at 0. The long way round
    // would give 180.
    EXPECT_NEAR(Quaternion::Slerp(from, to, 0.5f).EulerAngles().z, 0, 1e-3);
    EXPECT_NEAR(Quaternion::Lerp(from, to, 0.5f).EulerAngles().z, 0, 1e-3);
    // The fraction 2 counts as 1 and stops at 10; carrying on would reach 30.
    EXPECT_NEAR(Quaternion::Slerp(from, to, 2.0f).EulerAngles().z, 10, 1e-3);  // fraction clamped
    EXPECT_NEAR(Quaternion::Angle(from, to), 20, 1e-3);

    const Quaternion quarter = Quaternion::FromToRotation({1, 0, 0}, {0, 1, 0});
    EXPECT_NEAR(quarter.EulerAngles().z, 90, 1e-3);
    // Opposite vectors share no single rotation axis, so only the turned vector is checked and not
    // the angles.
    EXPECT_EQ(Quaternion::FromToRotation({1, 0, 0}, {-1, 0, 0}) * Vector3(1, 0, 0), Vector3(-1, 0, 0));
    EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::Forward()) * Vector3(1, 0, 0), Vector3(0, 1, 0));
}

TEST(Maths, ScalarAndVectorHelpers) {
    // The result is not wrapped: 350 + 20 * 0.5 = 360. In the next line the difference is -20, so
    // 10 - 20 * 0.25 = 5.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(10, 350, 0.25f), 5);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 1.5f), 10);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-30, 360), 330);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle({1, 0}, {0, 1}), 90);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle({1, 0}, {0, -1}), -90);
    // The sign depends on the axis: seen around Forward, turning from +x to -y is negative.
    EXPECT_NEAR(Vector3::SignedAngle({1, 0, 0}, {0, -1, 0}, Vector3::Forward()), -90, 1e-4);
    EXPECT_EQ(Vector2::Lerp({0, 0}, {2, 4}, 3), Vector2(2, 4));
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), Vector3(3, 0, 0));
    EXPECT_EQ(Color::FromHex("#00FF00"), Color::Green());
    // Five digits are no valid colour, and the result then tests as false.
    EXPECT_FALSE(Color::FromHex("#12345"));
}

TEST(Maths, VectorsAreEqualWithinOneHundredThousandth) {
    struct Case {
        float offset;
        bool equal;
    };
    // The offsets lie on both sides of 0.00001, so both a stricter and a looser comparison would
    // fail.
    for (const auto& c : std::vector<Case>{{0, true}, {0.000009f, true}, {0.00002f, false}, {0.5f, false}}) {
        SCOPED_TRACE(c.offset);
        EXPECT_EQ(Vector3(1, 2, 3) == Vector3(1 + c.offset, 2, 3), c.equal);
        EXPECT_EQ(Vector2(1, 2) == Vector2(1, 2 + c.offset), c.equal);
    }
}

TEST(Maths, RoundsHalfToEven) {
    struct Case {
        float value;
        int rounded;
    };
    // A half goes to the even neighbour, so 1.5 and 2.5 both give 2. Adding 0.5 and cutting off
    // would turn 2.5 into 3.
    for (const auto& c : std::vector<Case>{{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {-1.5f, -2}, {2.4f, 2}, {2.6f, 3}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.rounded);
        EXPECT_FLOAT_EQ(Mathf::Round(c.value), static_cast<float>(c.rounded));
    }
}

}  // namespace
