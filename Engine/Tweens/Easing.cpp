/*
 * Turns linear progress into eased progress with one formula per curve, and converts curves to and
 * from their names. Most in-out curves reuse an in formula through InOut, which runs it at double
 * speed in the first half and mirrored in the second. The name table is indexed by the numeric
 * value of the enum, so name lookup, parsing and registration all depend on the two having the
 * same order.
 */
#include "Engine/Tweens/Easing.h"

#include "Engine/Core/EnumNames.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

constexpr float Pi = 3.14159265358979f;
constexpr float BackOvershoot = 1.70158f;
// About 2.595. With the plain overshoot the in curve dips to about -0.1; with this one it dips to
// about -0.2, which InOut halves back to -0.1.
constexpr float BackInOutOvershoot = BackOvershoot * 1.525f;

float OutBounce(float t) {
    // Four parabolic hops that lose height, as a ball settling on the floor.
    constexpr float n = 7.5625f;
    // n is d squared, so the first arc reaches exactly 1 at t = 1/d, and the later arcs start and
    // end at 1 too.
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    // Each later hop shifts t so that 0 lies in the middle of the hop, its lowest point. For t =
    // 0.5 the shifted value is about -0.045, which gives 0.0156 + 0.75 = 0.7656.
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// In-out made of an in curve on the first half and its mirror on the second.
template <typename In>
float InOut(float t, In in) {
    // With a squared in curve, 0.25 gives 0.5 * 0.5 / 2 = 0.125 and 0.75 gives 1 - 0.125 = 0.875.
    // The halves meet at 0.5 as long as in(1) is 1.
    return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
}

float Power(float t, int n) {
    float result = 1.0f;
    for (int i = 0; i < n; ++i) result *= t;
    return result;
}

// Must list the curves in the order of the enum; a curve added there needs its name at the same
// place here.
constexpr std::array<std::string_view, 31> Names = {
    "Linear",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InSine", "OutSine", "InOutSine",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InBack", "OutBack", "InOutBack",
    "InElastic", "OutElastic", "InOutElastic",
    "InBounce", "OutBounce", "InOutBounce",
};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts matter because tolower is undefined for negative char values.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

template <size_t... Index>
void SetEnumNames(std::index_sequence<Index...>) {
    // Expands to one pair per table entry: the first name with value 0, the second with value 1,
    // and so on.
    EnumNames<Ease>::Set({{Names[Index], static_cast<Ease>(Index)}...});
}

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    // Besides limiting the result, this keeps the square roots of the circular curves from getting
    // negative arguments.
    t = std::clamp(t, 0.0f, 1.0f);
    const auto power = [](int n) { return [n](float x) { return Power(x, n); }; };
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2.0f - t);
        case Ease::InOutQuad: return InOut(t, power(2));
        case Ease::InCubic: return Power(t, 3);
        case Ease::OutCubic: return 1.0f - Power(1.0f - t, 3);
        case Ease::InOutCubic: return InOut(t, power(3));
        case Ease::InQuart: return Power(t, 4);
        case Ease::OutQuart: return 1.0f - Power(1.0f - t, 4);
        case Ease::InOutQuart: return InOut(t, power(4));
        case Ease::InQuint: return Power(t, 5);
        case Ease::OutQuint: return 1.0f - Power(1.0f - t, 5);
        case Ease::InOutQuint: return InOut(t, power(5));
        case Ease::InSine: return 1.0f - std::cos(t * Pi / 2.0f);
        case Ease::OutSine: return std::sin(t * Pi / 2.0f);
        case Ease::InOutSine: return (1.0f - std::cos(Pi * t)) / 2.0f;
        // The formula alone would start at 2 to the power of -10, about 0.001, so the start is
        // pinned to 0. OutExpo pins its end for the same reason.
        case Ease::InExpo: return t <= 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f);
        case Ease::OutExpo: return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            if (t <= 0.0f || t >= 1.0f) return t;
            return InOut(t, [](float x) { return std::exp2(10.0f * x - 10.0f); });
        case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc: return InOut(t, [](float x) { return 1.0f - std::sqrt(1.0f - x * x); });
        case Ease::InBack: return (BackOvershoot + 1.0f) * t * t * t - BackOvershoot * t * t;
        case Ease::OutBack: {
            // u runs from -1 to 0, which makes this the mirror of InBack: it rises above 1 before
            // settling there.
            const float u = t - 1.0f;
            return 1.0f + (BackOvershoot + 1.0f) * u * u * u + BackOvershoot * u * u;
        }
        case Ease::InOutBack:
            return InOut(t, [](float x) {
                return (BackInOutOvershoot + 1.0f) * x * x * x - BackInOutOvershoot * x * x;
            });
        case Ease::InElastic:
            // At 0 the damped sine would still give about -0.0005, so both ends are returned
            // exactly.
            if (t <= 0.0f || t >= 1.0f) return t;
            return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * (2.0f * Pi / 3.0f));
        case Ease::OutElastic:
            if (t <= 0.0f || t >= 1.0f) return t;
            return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * (2.0f * Pi / 3.0f)) + 1.0f;
        case Ease::InOutElastic:
            if (t <= 0.0f || t >= 1.0f) return t;
            return InOut(t, [](float x) {
                if (x <= 0.0f) return 0.0f;
                // At x = 1 the sine's angle is -90 degrees, so the value is 1 and the two halves
                // meet at 0.5.
                return -std::exp2(10.0f * x - 10.0f) * std::sin((10.0f * x - 11.125f) * (2.0f * Pi / 4.5f));
            });
        case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut(t, [](float x) { return 1.0f - OutBounce(1.0f - x); });
    }
    // Reached only for a value outside the enum, which is then treated as linear.
    return t;
}

std::string_view Easing::Name(Ease ease) {
    const auto index = static_cast<size_t>(ease);
    // A negative value becomes a huge index in the cast, so it also falls back to "Linear".
    return index < Names.size() ? Names[index] : Names[0];
}

void Easing::RegisterNames() { SetEnumNames(std::make_index_sequence<Names.size()>()); }

std::optional<Ease> Easing::FromName(std::string_view name) {
    for (size_t i = 0; i < Names.size(); ++i) {
        if (EqualsIgnoringCase(Names[i], name)) return static_cast<Ease>(i);
    }
    return std::nullopt;
}

}  // namespace Engine
