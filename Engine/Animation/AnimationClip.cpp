/*
 * Turns the JSON of an animation into curves and events, and computes a curve's values at a given
 * time. FromJson hands the document to Read, which parses each curve and event separately, keeps
 * the good ones, sorts the events and settles the length. For a curve, the property name and the
 * form of its first key together decide the target and the numbers per key. Parsing leaves key
 * times in ascending order and values packed flat, and KeyAt and Sample depend on both.
 */
#include "Engine/Animation/AnimationClip.h"

#include "Engine/Platform/Log.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Engine {
namespace {

// What a property name allows, before the keys are checked against it. singleChannel means each
// key carries one bare value instead of a list.
struct PropertyShape {
    ClipTarget target;
    std::string component;
    std::string name;
    int firstChannel = 0;
    int channels = 1;        // channels the property has from firstChannel on
    bool singleChannel = false;
};

// Gives the channel's position, such as 1 for "y" or 3 for "a", and nothing for any other suffix.
std::optional<int> ChannelIndex(std::string_view suffix, bool colour) {
    static constexpr std::string_view Vector[] = {"x", "y", "z"};
    static constexpr std::string_view Colour[] = {"r", "g", "b", "a"};
    if (colour) {
        for (int i = 0; i < 4; ++i)
            if (suffix == Colour[i]) return i;
    } else {
        for (int i = 0; i < 3; ++i)
            if (suffix == Vector[i]) return i;
    }
    return std::nullopt;
}

// Splits "head.rest" at the first dot.
std::pair<std::string_view, std::string_view> SplitFirst(std::string_view text) {
    const auto dot = text.find('.');
    if (dot == std::string_view::npos) return {text, {}};
    return {text.substr(0, dot), text.substr(dot + 1)};
}

// Built-in names are tried first, and any other head is taken as a component type. "color.a" gives
// Color with firstChannel 3 and one channel; "HomeGlow.intensity" gives a component field. Whether
// the component, field or material parameter exists is not checked here.
std::optional<PropertyShape> ParseProperty(std::string_view property, bool arrayKeys) {
    const auto split = SplitFirst(property);
    const std::string_view head = split.first;
    const std::string_view rest = split.second;
    if (head.empty()) return std::nullopt;

    const auto transformLike = [&](ClipTarget target) -> std::optional<PropertyShape> {
        if (rest.empty()) return PropertyShape{target, {}, {}, 0, 3, false};
        const auto channel = ChannelIndex(rest, false);
        if (!channel) return std::nullopt;
        return PropertyShape{target, {}, {}, *channel, 1, true};
    };
    if (head == "position") return transformLike(ClipTarget::Position);
    if (head == "rotation") return transformLike(ClipTarget::Rotation);
    if (head == "scale") return transformLike(ClipTarget::Scale);
    if (head == "active") {
        if (!rest.empty()) return std::nullopt;
        return PropertyShape{ClipTarget::Active, {}, {}, 0, 1, true};
    }
    if (head == "sprite") {
        if (!rest.empty()) return std::nullopt;
        return PropertyShape{ClipTarget::Sprite, {}, {}, 0, 1, true};
    }
    if (head == "color") {
        if (rest.empty()) return PropertyShape{ClipTarget::Color, {}, {}, 0, 4, false};
        const auto channel = ChannelIndex(rest, true);
        if (!channel) return std::nullopt;
        return PropertyShape{ClipTarget::Color, {}, {}, *channel, 1, true};
    }
    // Material and component properties need exactly one dot, so "A.b.c" is refused.
    if (rest.empty() || rest.find('.') != std::string_view::npos) return std::nullopt;
    if (head == "material") {
        // The name alone cannot tell a float from a colour here, so the form of the first key
        // decides.
        if (arrayKeys) return PropertyShape{ClipTarget::MaterialColor, {}, std::string(rest), 0, 4, false};
        return PropertyShape{ClipTarget::MaterialFloat, {}, std::string(rest), 0, 1, true};
    }
    if (arrayKeys) return PropertyShape{ClipTarget::ComponentColor, std::string(head), std::string(rest), 0, 4, false};
    return PropertyShape{ClipTarget::ComponentFloat, std::string(head), std::string(rest), 0, 1, true};
}

std::optional<float> Number(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    const double number = value.get<double>();
    if (!std::isfinite(number)) return std::nullopt;
    return static_cast<float>(number);
}

std::optional<ClipCurve> ParseCurve(const Json& json, std::string_view source) {
    if (!json.is_object()) {
        Log::Warning("Animation clip '{0}': a curve is not an object; it is left out.", source);
        return std::nullopt;
    }
    const auto property = json.value("property", std::string());
    const auto keysIt = json.find("keys");
    if (keysIt == json.end() || !keysIt->is_array() || keysIt->empty()) {
        Log::Warning("Animation clip '{0}': curve '{1}' has no keys; it is left out.", source, property);
        return std::nullopt;
    }
    const Json& keys = *keysIt;
    const auto validKey = [](const Json& key) { return key.is_array() && key.size() == 2 && key[0].is_number(); };
    // The first key is checked ahead of the loop because its value fixes the form and width that
    // the other keys must match.
    if (!validKey(keys[0])) {
        Log::Warning("Animation clip '{0}': curve '{1}' has a key that is not [time, value]; it is left out.",
                     source, property);
        return std::nullopt;
    }
    const bool arrayKeys = keys[0][1].is_array();
    const auto shape = ParseProperty(property, arrayKeys);
    if (!shape) {
        Log::Warning("Animation clip '{0}': unknown property '{1}'; its curve is left out.", source, property);
        return std::nullopt;
    }

    ClipCurve curve;
    curve.path = json.value("path", std::string());
    curve.property = property;
    curve.target = shape->target;
    curve.component = shape->component;
    curve.name = shape->name;
    curve.firstChannel = shape->firstChannel;
    curve.width = arrayKeys ? static_cast<int>(keys[0][1].size()) : 1;
    // The last channel may be omitted: alpha for colours, z for position, rotation and scale.
    const int minimumWidth = shape->target == ClipTarget::MaterialColor || shape->target == ClipTarget::ComponentColor ||
                                     shape->target == ClipTarget::Color
                                 ? 3
                                 : 2;
    // Refuses lists where one value is expected, such as "position.x" with [1, 2], and lists of
    // the wrong size, such as five numbers for "color".
    if (arrayKeys && (shape->singleChannel || curve.width < minimumWidth || curve.width > shape->channels)) {
        Log::Warning("Animation clip '{0}': curve '{1}' has keys of {2} numbers; it is left out.", source, property,
                     curve.width);
        return std::nullopt;
    }
    if (!arrayKeys && !shape->singleChannel) {
        Log::Warning("Animation clip '{0}': curve '{1}' needs keys with a list of numbers; it is left out.", source,
                     property);
        return std::nullopt;
    }

    // Starting at -1 lets a slightly negative first key through: -0.5 is accepted and stored as 0,
    // while -2 drops the curve.
    float lastTime = -1.0f;
    for (const Json& key : keys) {
        std::optional<float> time = validKey(key) ? Number(key[0]) : std::nullopt;
        // Equal times are allowed and make a jump. With keys at 0.5 of values 0 and then 1,
        // sampling at exactly 0.5 gives 1. Descending times are refused because the binary
        // searches need sorted keys.
        bool ok = time.has_value() && *time >= lastTime;
        if (ok) {
            const Json& value = key[1];
            // Active flags become 1 or 0 in values. Sprite paths go to sprites and leave values
            // empty.
            if (curve.target == ClipTarget::Active) {
                ok = value.is_boolean();
                if (ok) curve.values.push_back(value.get<bool>() ? 1.0f : 0.0f);
            } else if (curve.target == ClipTarget::Sprite) {
                ok = value.is_string();
                if (ok) curve.sprites.push_back(value.get<std::string>());
            } else if (arrayKeys) {
                ok = value.is_array() && static_cast<int>(value.size()) == curve.width;
                for (size_t i = 0; ok && i < value.size(); ++i) {
                    const auto number = Number(value[i]);
                    ok = number.has_value();
                    if (ok) curve.values.push_back(*number);
                }
            } else {
                const auto number = Number(value);
                ok = number.has_value();
                if (ok) curve.values.push_back(*number);
            }
        }
        // One bad key discards the whole curve, including the keys already read, so times and
        // values cannot fall out of step.
        if (!ok) {
            Log::Warning("Animation clip '{0}': curve '{1}' has a bad or out-of-order key; it is left out.", source,
                         property);
            return std::nullopt;
        }
        curve.times.push_back(std::max(0.0f, *time));
        lastTime = *time;
    }
    return curve;
}

std::optional<AnimationEvent> ParseEvent(const Json& json, std::string_view source) {
    // The order of the tests matters: each field is looked up only after contains has confirmed
    // it, as reading a missing key from a const JSON object is undefined.
    const bool ok = json.is_object() && json.contains("time") && Number(json["time"]) && json.contains("method") &&
                    json["method"].is_string() && !json["method"].get<std::string>().empty();
    if (!ok) {
        Log::Warning("Animation clip '{0}': an event needs a \"time\" and a \"method\"; it is left out.", source);
        return std::nullopt;
    }
    AnimationEvent event;
    event.time = std::max(0.0f, *Number(json["time"]));
    event.method = json["method"].get<std::string>();
    if (const auto it = json.find("argument"); it != json.end()) {
        const Json& argument = *it;
        if (argument.is_string()) {
            event.argument = argument.get<std::string>();
        } else if (argument.is_boolean()) {
            event.argument = argument.get<bool>();
        } else if (argument.is_number_integer()) {
            event.argument = argument.get<int>();
        } else if (const auto number = Number(argument)) {
            event.argument = *number;
        } else {
            Log::Warning("Animation clip '{0}': event '{1}' has an argument that is not a string, number or bool; "
                         "it is left out.",
                         source, event.method);
            return std::nullopt;
        }
    }
    return event;
}

}  // namespace

// upper_bound finds the first key later than time, and the one before it is in effect. With keys
// at 0, 0.5 and 1, time 0.5 gives key 1 and time -1 gives key 0. An empty curve also gives 0, so
// check for keys before indexing; ParseCurve refuses curves without any.
size_t ClipCurve::KeyAt(float time) const {
    const auto after = std::upper_bound(times.begin(), times.end(), time);
    return after == times.begin() ? 0 : static_cast<size_t>(after - times.begin()) - 1;
}

// The caller must give out room for width floats; a curve without keys leaves it untouched. Sprite
// curves have no numbers in values, so read them with KeyAt and sprites instead.
void ClipCurve::Sample(float time, float* out) const {
    const size_t count = times.size();
    const auto w = static_cast<size_t>(width);
    if (count == 0) return;
    const auto after = std::upper_bound(times.begin(), times.end(), time);
    // Before the first key, from the last key on, and for stepped curves, one key's numbers are
    // copied without blending.
    if (after == times.begin() || after == times.end() || Stepped()) {
        const size_t key = after == times.begin() ? 0 : static_cast<size_t>(after - times.begin()) - 1;
        std::copy_n(values.begin() + static_cast<std::ptrdiff_t>(key * w), w, out);
        return;
    }
    const size_t next = static_cast<size_t>(after - times.begin());
    const size_t previous = next - 1;
    const float span = times[next] - times[previous];
    // For keys [0, 0] and [0.5, 90], time 0.25 gives a fraction of 0.5 and so a value of 45.
    const float fraction = span > 0.0f ? (time - times[previous]) / span : 1.0f;
    for (size_t i = 0; i < w; ++i) {
        // Channel i of key k lies at k * width + i; with three channels, y of key 1 is at index 4.
        const float a = values[previous * w + i];
        const float b = values[next * w + i];
        out[i] = a + (b - a) * fraction;
    }
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const Json& json, std::string_view source) {
    auto clip = std::make_shared<AnimationClip>();
    clip->source = std::string(source);
    // A field of the wrong JSON type, such as a number for "loop", makes value() throw. The catch
    // then empties the clip, so callers get one that animates nothing instead of a half-read one
    // or null.
    try {
        clip->Read(json);
    } catch (const Json::exception& error) {
        Log::Warning("Animation clip '{0}' could not be read ({1}); it animates nothing.", source, error.what());
        clip->curves.clear();
        clip->events.clear();
        clip->length = 0.0f;
    }
    return clip;
}

void AnimationClip::Read(const Json& json) {
    const std::string_view source = this->source;
    AnimationClip* clip = this;
    if (!json.is_object()) {
        Log::Warning("Animation clip '{0}' is not a JSON object; it animates nothing.", source);
        return;
    }
    clip->loop = json.value("loop", false);

    float lastTime = 0.0f;
    if (const auto it = json.find("curves"); it != json.end() && it->is_array()) {
        for (const Json& entry : *it) {
            if (auto curve = ParseCurve(entry, source)) {
                // The last key is the curve's latest because ParseCurve keeps times ascending, and
                // back() is valid because it refuses empty curves. Curves and events left out do
                // not extend the length.
                lastTime = std::max(lastTime, curve->times.back());
                clip->curves.push_back(std::move(*curve));
            }
        }
    }
    if (const auto it = json.find("events"); it != json.end() && it->is_array()) {
        for (const Json& entry : *it) {
            if (auto event = ParseEvent(entry, source)) {
                lastTime = std::max(lastTime, event->time);
                clip->events.push_back(std::move(*event));
            }
        }
    }
    std::stable_sort(clip->events.begin(), clip->events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });

    clip->length = lastTime;
    // A given length wins over the last key even when it is shorter; keys beyond it are kept. A
    // negative or non-numeric one falls back to the last key or event time.
    if (const auto it = json.find("length"); it != json.end()) {
        const auto length = Number(*it);
        if (length && *length >= 0.0f) {
            clip->length = *length;
        } else {
            Log::Warning("Animation clip '{0}': \"length\" is not a number of seconds; the last key is used.", source);
        }
    }
    // An event past the end would never be reached; it fires at the end instead.
    for (auto& event : clip->events) {
        // Clamping after the sort keeps the order, since late events are already at the tail: with
        // length 1, times 0.5, 1.2 and 1.5 become 0.5, 1 and 1.
        if (event.time > clip->length) {
            Log::Warning("Animation clip '{0}': event '{1}' at {2} lies past the clip's end; it fires at the end.",
                         source, event.method, event.time);
            event.time = clip->length;
        }
    }
}

}  // namespace Engine
