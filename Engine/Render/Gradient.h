#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/FieldValues.h"

#include <vector>

namespace Engine {

struct GradientColorKey {
    Color color = Color::White();
    float time = 0;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

// Blend interpolates between neighbouring keys; Fixed holds each key's value up to its time.
enum class GradientMode { Blend, Fixed };

// A colour over a 0..1 time: colour keys and alpha keys evaluated separately. A new gradient is
// opaque white from 0 to 1. Keys at the same time keep the order they were given in; before the
// first key a gradient has the first key's value, after the last the last key's.
class Gradient {
public:
    Gradient();

    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& ColorKeys() const { return colorKeys; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphaKeys; }
    GradientMode Mode() const { return mode; }
    void SetMode(GradientMode value) { mode = value; }

    Color Evaluate(float time) const;

private:
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;
    GradientMode mode = GradientMode::Blend;
};

// Scene files write a gradient as
//   { "colorKeys": [ { "color": [1, 0, 0], "time": 0 } ], "alphaKeys": [ { "alpha": 1, "time": 0 } ],
//     "mode": "Blend" }
// where every part is optional (a missing list keeps the new gradient's keys).
template <>
struct ValueTraits<Gradient> {
    static constexpr const char* kind = "gradient";
    static bool Read(Gradient& value, const Json& json, FieldReadContext& context);
    static void Remap(Gradient&, const RemapTable&) {}
};

}  // namespace Engine
