/*
 * Evaluates a gradient made of two independent key lists, one for colour and one for alpha, and
 * reads such gradients from JSON. SetKeys sorts both lists by time, which EvaluateKeys relies on
 * to find the pair of keys around a moment. Evaluate runs the same search on each list and joins
 * the results. Read goes through SetKeys too, so keys may stand in any order in the JSON.
 */
#include "Engine/Render/Gradient.h"

#include "Engine/Core/Mathf.h"

#include <algorithm>

namespace Engine {
namespace {

// Value of a key list at a time; Key has `time`, Value reads the key's value.
template <typename Key, typename Value, typename Mix>
auto EvaluateKeys(const std::vector<Key>& keys, float time, GradientMode mode, Value value, Mix mix) {
    // `keys` must not be empty, as front() and back() are undefined then; Evaluate checks this.
    // Before the first key and after the last the end values hold.
    if (time <= keys.front().time) return value(keys.front());
    if (time >= keys.back().time) return value(keys.back());
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        const Key& from = keys[i];
        const Key& to = keys[i + 1];
        // As the keys are sorted, the first `to` later than `time` closes the right interval, and
        // `from` is not later than `time`.
        if (time < to.time) {
            // Fixed takes the value of the key ahead: with keys at 0, 0.5 and 1, time 0.2 gives
            // the value of the key at 0.5.
            if (mode == GradientMode::Fixed) return value(to);
            const float span = to.time - from.time;
            // With keys at 0.2 and 0.6, time 0.3 gives 0.1 / 0.4 = 0.25, a quarter of the way.
            return mix(value(from), value(to), span > 0 ? (time - from.time) / span : 1.0f);
        }
    }
    return value(keys.back());
}

// Stable, so keys with equal times keep their given order. Two keys at 0.5 make a hard step:
// earlier times blend towards the first, and from 0.5 on the blend starts at the second.
template <typename Key>
void SortByTime(std::vector<Key>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

}  // namespace

// Opaque white at every time until keys are set.
Gradient::Gradient() {
    colorKeys = {{Color::White(), 0.0f}, {Color::White(), 1.0f}};
    alphaKeys = {{1.0f, 0.0f}, {1.0f, 1.0f}};
}

// Empty lists are accepted; Evaluate then uses white for the colour and 1 for the alpha.
void Gradient::SetKeys(std::vector<GradientColorKey> newColorKeys, std::vector<GradientAlphaKey> newAlphaKeys) {
    colorKeys = std::move(newColorKeys);
    alphaKeys = std::move(newAlphaKeys);
    SortByTime(colorKeys);
    SortByTime(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    const float t = Mathf::Clamp01(time);
    Color color = Color::White();
    if (!colorKeys.empty()) {
        color = EvaluateKeys(
            colorKeys, t, mode, [](const GradientColorKey& key) { return key.color; },
            [](const Color& a, const Color& b, float f) { return Color::Lerp(a, b, f); });
    }
    float alpha = 1.0f;
    if (!alphaKeys.empty()) {
        alpha = EvaluateKeys(
            alphaKeys, t, mode, [](const GradientAlphaKey& key) { return key.alpha; },
            [](float a, float b, float f) { return Mathf::Lerp(a, b, f); });
    }
    // The alpha always comes from the alpha list; one carried by a colour key is replaced here.
    return color.WithAlpha(alpha);
}

bool ValueTraits<Gradient>::Read(Gradient& value, const Json& json, FieldReadContext& context) {
    if (!json.is_object()) {
        context.Error("expected a gradient, got " + detail::DescribeJson(json));
        return false;
    }
    bool ok = true;
    auto readTime = [&](const Json& key, float& time) {
        if (key.contains("time") && key["time"].is_number()) {
            time = key["time"].get<float>();
            return true;
        }
        context.Error("a gradient key needs a number \"time\"");
        return false;
    };
    // Starting from the current keys means that a list absent from the JSON leaves its keys as
    // they were.
    std::vector<GradientColorKey> colorKeys = value.ColorKeys();
    std::vector<GradientAlphaKey> alphaKeys = value.AlphaKeys();
    if (json.contains("colorKeys")) {
        colorKeys.clear();
        const Json& list = json["colorKeys"];
        for (size_t i = 0; list.is_array() && i < list.size(); ++i) {
            GradientColorKey key;
            // Puts the entry's index into the error messages. It must be matched by PopField for
            // good and bad entries alike, so the loop body has no early exit.
            context.PushField("colorKeys[" + std::to_string(i) + "]");
            // The checks run left to right: the key must be known to exist before a const Json is
            // indexed with it.
            if (list[i].is_object() && list[i].contains("color") &&
                ValueTraits<Color>::Read(key.color, list[i]["color"], context) && readTime(list[i], key.time)) {
                colorKeys.push_back(key);
            } else {
                // A bad entry is left out while the rest are kept: of three keys with the second
                // lacking a time, two are loaded and Read returns false.
                ok = false;
            }
            context.PopField();
        }
    }
    if (json.contains("alphaKeys")) {
        alphaKeys.clear();
        const Json& list = json["alphaKeys"];
        for (size_t i = 0; list.is_array() && i < list.size(); ++i) {
            GradientAlphaKey key;
            context.PushField("alphaKeys[" + std::to_string(i) + "]");
            if (list[i].is_object() && list[i].contains("alpha") && list[i]["alpha"].is_number() &&
                readTime(list[i], key.time)) {
                key.alpha = list[i]["alpha"].get<float>();
                alphaKeys.push_back(key);
            } else {
                ok = false;
            }
            context.PopField();
        }
    }
    // Applied even after errors, so a caller that gets false may still hold a changed gradient.
    value.SetKeys(std::move(colorKeys), std::move(alphaKeys));
    if (json.contains("mode")) {
        const Json& mode = json["mode"];
        // A value that is not a string equals neither name and ends in the error, leaving the mode
        // unchanged.
        if (mode == "Blend") {
            value.SetMode(GradientMode::Blend);
        } else if (mode == "Fixed") {
            value.SetMode(GradientMode::Fixed);
        } else {
            context.Error("a gradient mode is \"Blend\" or \"Fixed\"");
            ok = false;
        }
    }
    return ok;
}

}  // namespace Engine
