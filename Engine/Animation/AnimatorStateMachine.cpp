/*
 * Plays a controller: it holds the parameter values and the place within the current state, and
 * Update moves that place on. Update works through a frame in steps, each of which fires one due
 * event, takes one ready transition or advances time to the next moment when either could happen,
 * so several can fall within one frame in order. Poses and events go out through the Host, whose
 * handlers may change parameters or reset the machine in the middle of an update; `generation`
 * reveals such a reset.
 */
#include "Engine/Animation/AnimatorStateMachine.h"

#include "Engine/Platform/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

// Guards against controllers whose transitions chase each other, or very short looping clips
// played through a very long frame: past these the rest of the frame is dropped.
constexpr int MaxTransitionsPerUpdate = 64;
// One step is one event, one state change or one advance of time; 10000 steps may run, and the
// next one ends the frame.
constexpr int MaxStepsPerUpdate = 10000;

constexpr double Never = std::numeric_limits<double>::infinity();

}  // namespace

AnimatorStateMachine::AnimatorStateMachine(std::shared_ptr<const AnimatorController> controller) {
    SetController(std::move(controller));
}

void AnimatorStateMachine::SetController(std::shared_ptr<const AnimatorController> newController) {
    controller = std::move(newController);
    warnedRunaway = false;
    Reset();
}

void AnimatorStateMachine::Reset() {
    // Tells an Update further up the call stack that its state and clip are out of date.
    ++generation;
    values.clear();
    if (controller) {
        // One value per parameter in the controller's order, so an index from FindParameter or
        // from a condition fits `values` directly.
        for (const auto& parameter : controller->Parameters()) values.push_back(parameter.defaultValue);
        Enter(controller->DefaultState());
    } else {
        Enter(0);
    }
}

std::optional<size_t> AnimatorStateMachine::Find(std::string_view name, AnimatorParameterType type) const {
    if (!controller) return std::nullopt;
    const auto index = controller->FindParameter(name);
    // A wrong type counts as a missing name, so SetBool on a trigger changes nothing and returns
    // false.
    if (!index || controller->Parameters()[*index].type != type) return std::nullopt;
    return index;
}

bool AnimatorStateMachine::SetTrigger(std::string_view name) {
    const auto index = Find(name, AnimatorParameterType::Trigger);
    if (index) values[*index] = 1.0f;
    return index.has_value();
}

bool AnimatorStateMachine::ResetTrigger(std::string_view name) {
    const auto index = Find(name, AnimatorParameterType::Trigger);
    if (index) values[*index] = 0.0f;
    return index.has_value();
}

bool AnimatorStateMachine::SetBool(std::string_view name, bool value) {
    const auto index = Find(name, AnimatorParameterType::Bool);
    if (index) values[*index] = value ? 1.0f : 0.0f;
    return index.has_value();
}

bool AnimatorStateMachine::SetFloat(std::string_view name, float value) {
    const auto index = Find(name, AnimatorParameterType::Float);
    if (index) values[*index] = value;
    return index.has_value();
}

std::optional<bool> AnimatorStateMachine::GetBool(std::string_view name) const {
    const auto index = Find(name, AnimatorParameterType::Bool);
    if (!index) return std::nullopt;
    return values[*index] != 0.0f;
}

std::optional<float> AnimatorStateMachine::GetFloat(std::string_view name) const {
    const auto index = Find(name, AnimatorParameterType::Float);
    if (!index) return std::nullopt;
    return values[*index];
}

std::optional<bool> AnimatorStateMachine::IsTriggerSet(std::string_view name) const {
    const auto index = Find(name, AnimatorParameterType::Trigger);
    if (!index) return std::nullopt;
    return values[*index] != 0.0f;
}

const AnimatorState* AnimatorStateMachine::CurrentState() const {
    if (!controller || current >= controller->States().size()) return nullptr;
    return &controller->States()[current];
}

void AnimatorStateMachine::Enter(size_t state) {
    current = state;
    stateTime = 0.0;
    loopIndex = 0;
    eventCursor = 0;
}

// A speed of 2 with a parameter at 0.5 gives 1; a parameter of -1 gives 0, which holds the state
// still while transitions can still fire.
double AnimatorStateMachine::StateSpeed() const {
    const AnimatorState* state = CurrentState();
    if (!state) return 0.0;
    double speed = state->speed;
    if (state->speedParameter) speed *= values[*state->speedParameter];
    // Clips do not play backwards.
    return std::isfinite(speed) ? std::max(0.0, speed) : 0.0;
}

double AnimatorStateMachine::ClipLength() const {
    const AnimatorState* state = CurrentState();
    return state ? static_cast<double>(state->clip->Length()) : 0.0;
}

float AnimatorStateMachine::ClipTime() const {
    const double length = ClipLength();
    if (length <= 0.0) return 0.0f;
    // With a length of 2 and stateTime 5, a looping clip is at 1 and others stay at 2. fmod gives
    // 0 at exact multiples, so a loop shows its start there.
    if (CurrentState()->clip->Loop()) return static_cast<float>(std::fmod(stateTime, length));
    return static_cast<float>(std::min(stateTime, length));
}

double AnimatorStateMachine::NormalizedTime() const {
    const double length = ClipLength();
    if (length <= 0.0) return CurrentState() ? 1.0 : 0.0;
    return stateTime / length;
}

// An exit time of 1.5 on a clip of 2 seconds opens at stateTime 3. With no exit time, or no clip
// length, the gate is 0 and already open.
double AnimatorStateMachine::GateTime(const AnimatorTransition& transition) const {
    return transition.exitTime ? static_cast<double>(*transition.exitTime) * ClipLength() : 0.0;
}

bool AnimatorStateMachine::Applies(const AnimatorTransition& transition) const {
    // Without this test, a condition that stays true would restart the target state again and
    // again.
    if (transition.from == AnimatorTransition::AnyState) return transition.to != current;
    return transition.from == current;
}

bool AnimatorStateMachine::ConditionsHold(const AnimatorTransition& transition) const {
    for (const auto& condition : transition.conditions) {
        const float value = values[condition.parameter];
        bool holds = false;
        switch (condition.test) {
            case AnimatorCondition::Test::Trigger:
            case AnimatorCondition::Test::True: holds = value != 0.0f; break;
            case AnimatorCondition::Test::False: holds = value == 0.0f; break;
            case AnimatorCondition::Test::Greater: holds = value > condition.threshold; break;
            case AnimatorCondition::Test::Less: holds = value < condition.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

const AnimatorTransition* AnimatorStateMachine::ReadyTransition() const {
    const auto ready = [&](const AnimatorTransition& transition) {
        return Applies(transition) && stateTime >= GateTime(transition) && ConditionsHold(transition);
    };
    for (const auto& transition : controller->Transitions())
        if (transition.from == AnimatorTransition::AnyState && ready(transition)) return &transition;
    for (const auto& transition : controller->Transitions())
        if (transition.from != AnimatorTransition::AnyState && ready(transition)) return &transition;
    return nullptr;
}

double AnimatorStateMachine::NextGate() const {
    double next = Never;
    for (const auto& transition : controller->Transitions()) {
        if (!transition.exitTime || !Applies(transition)) continue;
        const double gate = GateTime(transition);
        // Gates already reached are left to ReadyTransition. Returning one here would keep Update
        // from moving on while its conditions do not hold.
        if (gate > stateTime) next = std::min(next, gate);
    }
    return next;
}

std::optional<double> AnimatorStateMachine::NextEventTime() const {
    const AnimatorState* state = CurrentState();
    const auto& events = state->clip->Events();
    const double length = ClipLength();
    if (events.empty()) return std::nullopt;
    // Events are taken in list order. In the second play (loopIndex 1) of a 2 second clip, an
    // event at 0.5 is due at 2.5; if it is the only one, the loop's next is due at 4.5.
    if (eventCursor < events.size()) return static_cast<double>(loopIndex) * length + events[eventCursor].time;
    if (state->clip->Loop() && length > 0.0) return static_cast<double>(loopIndex + 1) * length + events[0].time;
    return std::nullopt;
}

void AnimatorStateMachine::AdvanceEventCursor() {
    const auto& events = CurrentState()->clip->Events();
    if (eventCursor >= events.size()) {
        ++loopIndex;
        eventCursor = 0;
    }
    ++eventCursor;
}

void AnimatorStateMachine::Update(float deltaTime, Host& host) {
    // An event handler that calls back into Update gets no nested run; Done clears the flag on
    // each way out.
    if (!CurrentState() || updating) return;
    updating = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{updating};

    const uint64_t startGeneration = generation;
    double remaining = std::isfinite(deltaTime) ? std::max(0.0f, deltaTime) : 0.0;
    int transitionsLeft = MaxTransitionsPerUpdate;
    int stepsLeft = MaxStepsPerUpdate;
    const auto runaway = [&](std::string_view what) {
        if (!warnedRunaway) {
            warnedRunaway = true;
            Log::Warning("Animator controller '{0}': {1} in one frame; the rest of the frame is dropped.",
                         controller->Source(), what);
        }
    };

    while (true) {
        if (--stepsLeft < 0) {
            runaway("too many steps");
            break;
        }
        const AnimationClip& clip = *CurrentState()->clip;

        // Every event due by now fires before any transition is tried.
        if (const auto eventTime = NextEventTime(); eventTime && *eventTime <= stateTime) {
            const std::size_t wrapped = eventCursor >= clip.Events().size() ? 0 : eventCursor;
            // Copied, and the cursor moved on before Fire, because the handler may reset the
            // machine or release the controller that holds the clip.
            const AnimationEvent event = clip.Events()[wrapped];
            AdvanceEventCursor();
            host.Sample(clip, event.time);
            if (!host.Fire(event) || generation != startGeneration) return;
            continue;
        }

        if (const AnimatorTransition* transition = ReadyTransition()) {
            if (--transitionsLeft < 0) {
                runaway("too many state changes");
                break;
            }
            // Leaves the old state's final pose on the object before its clip gives way.
            host.Sample(clip, ClipTime());
            for (const auto& condition : transition->conditions)
                if (condition.test == AnimatorCondition::Test::Trigger) values[condition.parameter] = 0.0f;
            Enter(transition->to);
            continue;
        }

        const double speed = StateSpeed();
        if (remaining <= 0.0 || speed <= 0.0) break;
        // From stateTime 0.9 with 0.5 left at speed 2, `end` is 1.9. Stopping for an event at 1.0
        // uses 0.05 of the time left, so 0.45 remains for the next steps.
        const double end = stateTime + remaining * speed;
        const double next = std::min(NextEventTime().value_or(Never), NextGate());
        // On equality too the loop runs once more, so what falls due exactly at `end` still
        // happens in this frame.
        if (next >= end) {
            stateTime = end;
            remaining = 0.0;
        } else {
            remaining = std::max(0.0, remaining - (next - stateTime) / speed);
            // Set to `next` itself, so that the comparisons above find it due; a sum could round
            // to just below it.
            stateTime = next;
        }
    }
    if (const AnimatorState* state = CurrentState()) host.Sample(*state->clip, ClipTime());
}

}  // namespace Engine
