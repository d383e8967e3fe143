#pragma once

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Platform/Json.h"

#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class AnimatorParameterType { Trigger, Bool, Float };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float defaultValue = 0.0f;  // bools: 0 or 1
};

struct AnimatorCondition {
    enum class Test { Trigger, True, False, Greater, Less };
    size_t parameter = 0;
    Test test = Test::Trigger;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    static constexpr size_t AnyState = std::numeric_limits<size_t>::max();
    size_t from = AnyState;
    size_t to = 0;
    std::vector<AnimatorCondition> conditions;
    // Earliest moment, in plays of the source state's clip (1 = its end), at which it may fire.
    std::optional<float> exitTime;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // never null: a state without a clip has an empty one
    float speed = 1.0f;
    std::optional<size_t> speedParameter;  // a float parameter that multiplies `speed`
};

// A controller read from JSON. The format, written by hand beside the scenes:
//
//   { "parameters": { "Green": "trigger", "AlreadyOpen": "bool",
//                     "speed": { "type": "float", "default": 1 } },
//     "defaultState": "Idle",                      optional; default: the first state
//     "states": {
//       "Idle":  "Scenes/Home/padlock_idle.clip",  a clip by resource path
//       "Green": { "clip": "Scenes/Home/padlock_green.clip", "speed": 1, "speedParameter": "speed" },
//       "Shown": { "clip": { "curves": [], "events": [] } } },   an inline clip
//     "transitions": [
//       { "from": "Idle",  "to": "Green", "when": ["Green"] },
//       { "from": "*",     "to": "Idle",  "when": ["!AlreadyOpen", "speed > 0.5"] },
//       { "from": "Green", "to": "Idle",  "exitTime": 1 } ] }
//
// Conditions: "Name" (a trigger is set, or a bool is true), "!Name" (a bool is false), "Name > x"
// and "Name < x" (floats). "from": "*" is any state (never the state it leads to). A transition
// fires when all its conditions hold and, with "exitTime", once its source state has played that
// many times its clip's length; it consumes the triggers it tests. Transitions from any state are
// tried first, then those of the current state, each in file order.
class AnimatorController {
public:
    using ClipLoader = std::function<std::shared_ptr<const AnimationClip>(const std::string& resourcePath)>;

    // Problems are logged, naming `source`; faulty parts are left out.
    static std::shared_ptr<AnimatorController> FromJson(const Json& json, std::string_view source,
                                                        const ClipLoader& loadClip);

    const std::string& Source() const { return source; }
    const std::vector<AnimatorParameter>& Parameters() const { return parameters; }
    const std::vector<AnimatorState>& States() const { return states; }
    const std::vector<AnimatorTransition>& Transitions() const { return transitions; }
    size_t DefaultState() const { return defaultState; }

    std::optional<size_t> FindParameter(std::string_view name) const;
    std::optional<size_t> FindState(std::string_view name) const;

private:
    void Read(const Json& json, const ClipLoader& loadClip);
    void ReadParameters(const Json& json);
    void ReadStates(const Json& json, const ClipLoader& loadClip);
    void ReadTransitions(const Json& json);
    std::optional<AnimatorCondition> ReadCondition(const std::string& text) const;

    std::string source;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    size_t defaultState = 0;
};

}  // namespace Engine
