#pragma once

#include "Engine/Animation/AnimatorController.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

// The playing side of a controller: parameter values, the current state and its time. It knows
// nothing of scene objects; its host applies clip values and calls event methods.
//
// One update plays the frame's time through, point by point: every event is fired at its own
// time (a long frame fires all it passes, in order, across loops), transitions are tried at each
// of those points and at each exit time, and time left after a transition plays on in the new
// state. Events fired by one update see the pose at their own time.
class AnimatorStateMachine {
public:
    class Host {
    public:
        virtual ~Host() = default;
        // Puts the clip's values at that clip time onto the object.
        virtual void Sample(const AnimationClip& clip, float clipTime) = 0;
        // Calls the event's method; false ends the update (the object is going away).
        virtual bool Fire(const AnimationEvent& event) = 0;
    };

    explicit AnimatorStateMachine(std::shared_ptr<const AnimatorController> controller = nullptr);

    // Starts over with the given controller (may be null: then nothing plays).
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return controller; }

    // Back to the default state at its start, every parameter at its default.
    void Reset();

    // False (and nothing changes) when the controller has no parameter of that name and type.
    bool SetTrigger(std::string_view name);
    bool ResetTrigger(std::string_view name);
    bool SetBool(std::string_view name, bool value);
    bool SetFloat(std::string_view name, float value);
    std::optional<bool> GetBool(std::string_view name) const;
    std::optional<float> GetFloat(std::string_view name) const;
    std::optional<bool> IsTriggerSet(std::string_view name) const;

    // Plays `deltaTime` seconds. An event may reset the machine, set parameters or change the
    // scene: a reset ends the update at once; parameters take effect at the event's time.
    void Update(float deltaTime, Host& host);

    // Nothing without a controller with states.
    const AnimatorState* CurrentState() const;
    // Seconds played in the current state, scaled by its speed.
    double StateTime() const { return stateTime; }
    // Plays of the current state's clip so far (1 at the end of the first play).
    double NormalizedTime() const;

private:
    std::optional<size_t> Find(std::string_view name, AnimatorParameterType type) const;
    void Enter(size_t state);
    double StateSpeed() const;
    double ClipLength() const;
    float ClipTime() const;
    double GateTime(const AnimatorTransition& transition) const;
    bool Applies(const AnimatorTransition& transition) const;
    bool ConditionsHold(const AnimatorTransition& transition) const;
    const AnimatorTransition* ReadyTransition() const;
    double NextGate() const;
    // The next event in play order: its unwrapped state time, or nothing.
    std::optional<double> NextEventTime() const;
    void AdvanceEventCursor();

    std::shared_ptr<const AnimatorController> controller;
    std::vector<float> values;
    size_t current = 0;
    double stateTime = 0.0;
    size_t loopIndex = 0;    // completed plays of a looping clip, as far as events have fired
    size_t eventCursor = 0;  // next event of the current play
    uint64_t generation = 0;
    bool updating = false;
    bool warnedRunaway = false;
};

}  // namespace Engine
