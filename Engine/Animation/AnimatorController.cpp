/*
 * Turns a controller's JSON into lists of parameters, states and transitions that refer to each
 * other by index, so that playing them needs no name lookups. Read works in a fixed order:
 * parameters first, since states may name a speed parameter, then states, then the default state
 * and the transitions, which name what came before. A faulty part is logged and left out or
 * replaced by a default, while a JSON exception empties the whole controller.
 */
#include "Engine/Animation/AnimatorController.h"

#include "Engine/Platform/Log.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace Engine {
namespace {

// The casts matter: std::isspace is undefined for negative char values, such as bytes of UTF-8
// text where char is signed. Text made of blanks ends up empty.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// Accepts the text only if the whole of it is one finite number. std::from_chars takes neither
// leading blanks nor a plus sign, hence the trimming. Checking `end` rejects tails, so " +0.5 "
// gives 0.5 while "0.5x" gives nothing, and the finite check turns away "inf" and "nan".
std::optional<float> ParseFloat(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<AnimatorParameterType> ParameterType(const Json& json) {
    if (!json.is_string()) return std::nullopt;
    const auto& name = json.get_ref<const std::string&>();
    if (name == "trigger") return AnimatorParameterType::Trigger;
    if (name == "bool") return AnimatorParameterType::Bool;
    if (name == "float") return AnimatorParameterType::Float;
    return std::nullopt;
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const Json& json, std::string_view source,
                                                                 const ClipLoader& loadClip) {
    auto controller = std::make_shared<AnimatorController>();
    controller->source = std::string(source);
    try {
        controller->Read(json, loadClip);
    } catch (const Json::exception& error) {
        Log::Warning("Animator controller '{0}' could not be read ({1}); it has no states.", source, error.what());
        // The exception may come halfway through, so the lists are emptied rather than left with a
        // partial set. The caller gets a non-null controller either way.
        controller->parameters.clear();
        controller->states.clear();
        controller->transitions.clear();
        controller->defaultState = 0;
    }
    return controller;
}

void AnimatorController::Read(const Json& json, const ClipLoader& loadClip) {
    if (!json.is_object()) {
        Log::Warning("Animator controller '{0}' is not a JSON object; it has no states.", source);
        return;
    }
    if (const auto it = json.find("parameters"); it != json.end()) ReadParameters(*it);
    if (const auto it = json.find("states"); it != json.end()) ReadStates(*it, loadClip);
    // Stopping here keeps transitions out of a controller without states; with an empty state list
    // the state machine has no current state and plays nothing.
    if (states.empty()) {
        Log::Warning("Animator controller '{0}' has no states.", source);
        return;
    }
    if (const auto it = json.find("defaultState"); it != json.end()) {
        const auto found = it->is_string() ? FindState(it->get_ref<const std::string&>()) : std::nullopt;
        if (found) {
            defaultState = *found;
        } else {
            Log::Warning("Animator controller '{0}': default state {1} is not one of its states; the first is used.",
                         source, it->dump());
        }
    }
    if (const auto it = json.find("transitions"); it != json.end()) ReadTransitions(*it);
}

void AnimatorController::ReadParameters(const Json& json) {
    if (!json.is_object()) {
        Log::Warning("Animator controller '{0}': \"parameters\" is not an object; none are read.", source);
        return;
    }
    for (const auto& [name, value] : json.items()) {
        AnimatorParameter parameter;
        parameter.name = name;
        std::optional<AnimatorParameterType> type;
        // The first of two equal names wins. An empty name is refused as well, which also means
        // that an empty condition text matches no parameter.
        bool ok = !name.empty() && !FindParameter(name);
        if (ok && value.is_object()) {
            // Checked with contains first because operator[] on a const Json must not be given an
            // absent key.
            type = value.contains("type") ? ParameterType(value["type"]) : std::nullopt;
            if (type && value.contains("default")) {
                const Json& initial = value["default"];
                // A default must fit its type: true for a bool becomes 1.0, a number for a bool is
                // refused, and a trigger takes no default at all. A misfit drops the whole
                // parameter.
                if (*type == AnimatorParameterType::Bool && initial.is_boolean()) {
                    parameter.defaultValue = initial.get<bool>() ? 1.0f : 0.0f;
                } else if (*type == AnimatorParameterType::Float && initial.is_number()) {
                    parameter.defaultValue = initial.get<float>();
                } else {
                    ok = false;
                }
            }
        } else if (ok) {
            type = ParameterType(value);
        }
        if (!ok || !type) {
            Log::Warning("Animator controller '{0}': parameter '{1}' is not a unique trigger, bool or float; "
                         "it is left out.",
                         source, name);
            continue;
        }
        parameter.type = *type;
        parameters.push_back(std::move(parameter));
    }
}

void AnimatorController::ReadStates(const Json& json, const ClipLoader& loadClip) {
    if (!json.is_object()) {
        Log::Warning("Animator controller '{0}': \"states\" is not an object; none are read.", source);
        return;
    }
    for (const auto& [name, value] : json.items()) {
        if (FindState(name)) {
            Log::Warning("Animator controller '{0}': state '{1}' is given twice; the second is left out.", source,
                         name);
            continue;
        }
        AnimatorState state;
        state.name = name;
        // An object holds its clip under "clip" and may lack one without a warning; other values
        // are taken as the clip itself, so a plain string is a path.
        const Json* clip = value.is_object() ? (value.contains("clip") ? &value["clip"] : nullptr) : &value;
        if (clip && clip->is_string()) {
            state.clip = loadClip ? loadClip(clip->get<std::string>()) : nullptr;
        } else if (clip && clip->is_object()) {
            state.clip = AnimationClip::FromJson(*clip, source + " state " + name);
        } else if (clip) {
            Log::Warning("Animator controller '{0}': state '{1}' has a clip that is neither a path nor a clip.",
                         source, name);
        }
        // Fills in for an absent, faulty or unloadable clip. The state machine dereferences `clip`
        // without a check, so a state must not be stored with a null one.
        if (!state.clip) state.clip = AnimationClip::FromJson(Json::object(), source + " state " + name);
        if (value.is_object()) {
            if (const auto it = value.find("speed"); it != value.end()) {
                // A bad speed costs only the speed: the state stays, at 1. Negative values pass
                // here and are held at 0 when the state plays.
                if (it->is_number() && std::isfinite(it->get<double>())) {
                    state.speed = it->get<float>();
                } else {
                    Log::Warning("Animator controller '{0}': state '{1}' has a speed that is not a number.", source,
                                 name);
                }
            }
            if (const auto it = value.find("speedParameter"); it != value.end()) {
                // The index stays good because the parameter list no longer grows once states are
                // read. A name that is unknown or of another type leaves the speed unmultiplied.
                const auto parameter = it->is_string() ? FindParameter(it->get_ref<const std::string&>()) : std::nullopt;
                if (parameter && parameters[*parameter].type == AnimatorParameterType::Float) {
                    state.speedParameter = parameter;
                } else {
                    Log::Warning("Animator controller '{0}': state '{1}' names speed parameter {2}, which is not a "
                                 "float parameter.",
                                 source, name, it->dump());
                }
            }
        }
        states.push_back(std::move(state));
    }
}

// Parses one condition against the parameters already read and yields nothing if the name is
// unknown or its type does not suit the test. The first '<' or '>' decides the form, so a
// parameter with such a character in its name cannot be tested. "speed > 0.5" splits into "speed"
// and " 0.5" and gives Greater with threshold 0.5; "speed >= 1" fails, because "= 1" is not a
// number.
std::optional<AnimatorCondition> AnimatorController::ReadCondition(const std::string& text) const {
    std::string_view rest = Trim(text);
    AnimatorCondition condition;
    const auto comparison = rest.find_first_of("<>");
    if (comparison != std::string_view::npos) {
        const auto parameter = FindParameter(Trim(rest.substr(0, comparison)));
        const auto threshold = ParseFloat(rest.substr(comparison + 1));
        if (!parameter || !threshold || parameters[*parameter].type != AnimatorParameterType::Float)
            return std::nullopt;
        condition.parameter = *parameter;
        condition.test = rest[comparison] == '>' ? AnimatorCondition::Test::Greater : AnimatorCondition::Test::Less;
        condition.threshold = *threshold;
        return condition;
    }
    const bool negated = !rest.empty() && rest.front() == '!';
    if (negated) rest = Trim(rest.substr(1));
    const auto parameter = FindParameter(rest);
    if (!parameter) return std::nullopt;
    condition.parameter = *parameter;
    switch (parameters[*parameter].type) {
        case AnimatorParameterType::Trigger:
            // A trigger can only be tested as set; "!Name" is for bools.
            if (negated) return std::nullopt;
            condition.test = AnimatorCondition::Test::Trigger;
            return condition;
        case AnimatorParameterType::Bool:
            condition.test = negated ? AnimatorCondition::Test::False : AnimatorCondition::Test::True;
            return condition;
        case AnimatorParameterType::Float:
            return std::nullopt;
    }
    return std::nullopt;
}

void AnimatorController::ReadTransitions(const Json& json) {
    if (!json.is_array()) {
        Log::Warning("Animator controller '{0}': \"transitions\" is not a list; none are read.", source);
        return;
    }
    for (size_t index = 0; index < json.size(); ++index) {
        const Json& entry = json[index];
        const auto fail = [&](std::string_view why) {
            Log::Warning("Animator controller '{0}': transition {1} {2}; it is left out.", source, index + 1, why);
        };
        if (!entry.is_object() || !entry.contains("from") || !entry["from"].is_string() || !entry.contains("to") ||
            !entry["to"].is_string()) {
            fail("needs \"from\" and \"to\" state names");
            continue;
        }
        AnimatorTransition transition;
        const auto& from = entry["from"].get_ref<const std::string&>();
        if (from != "*") {
            const auto state = FindState(from);
            if (!state) {
                fail(fmt::format("starts from unknown state '{0}'", from));
                continue;
            }
            transition.from = *state;
        }
        const auto to = FindState(entry["to"].get_ref<const std::string&>());
        if (!to) {
            fail(fmt::format("leads to unknown state '{0}'", entry["to"].get<std::string>()));
            continue;
        }
        transition.to = *to;
        bool ok = true;
        if (const auto it = entry.find("when"); it != entry.end()) {
            // A single string is wrapped into a list, so "when": "Green" reads the same as "when":
            // ["Green"].
            const Json conditions = it->is_string() ? Json::array({*it}) : *it;
            ok = conditions.is_array();
            // The first bad condition ends the loop and drops the transition; keeping just the
            // others would let it fire more easily than written.
            for (size_t i = 0; ok && i < conditions.size(); ++i) {
                const auto condition =
                    conditions[i].is_string() ? ReadCondition(conditions[i].get<std::string>()) : std::nullopt;
                if (!condition) {
                    fail(fmt::format("has condition {0}, which names no parameter of a fitting type",
                                     conditions[i].dump()));
                    ok = false;
                } else {
                    transition.conditions.push_back(*condition);
                }
            }
            // A bad condition has already been reported in the loop, so only the wrong shape is
            // left to report.
            if (!ok && !conditions.is_array()) fail("has \"when\" that is not a list of conditions");
        }
        if (!ok) continue;
        if (const auto it = entry.find("exitTime"); it != entry.end()) {
            // Zero passes and means that the gate is open from the start.
            if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < 0.0) {
                fail("has an exit time that is not a number of at least 0");
                continue;
            }
            transition.exitTime = it->get<float>();
        }
        // Without both it would fire again in every frame.
        if (transition.conditions.empty() && !transition.exitTime) {
            fail("has neither conditions nor an exit time");
            continue;
        }
        transitions.push_back(std::move(transition));
    }
}

// Exact, case-sensitive match that returns an index into the parameter list. The state machine
// stores its values in the same order, so the index serves both.
std::optional<size_t> AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return i;
    return std::nullopt;
}

std::optional<size_t> AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return i;
    return std::nullopt;
}

}  // namespace Engine
