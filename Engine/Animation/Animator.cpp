/*
 * Runs a state machine on behalf of the component and carries its results back to the object:
 * sampled clips go through the bindings, and clip events become method calls. Parameter setters
 * call Sync first and then write to the machine, or to looseValues while there is no controller.
 * Advance also syncs, makes sure the bindings exist, and lets the machine call back through a
 * short-lived Host.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Animation/AnimatorSystem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Log.h"

#include <algorithm>

namespace Engine {

// Connects the state machine to this animator's object for one update.
class Animator::Host : public AnimatorStateMachine::Host {
public:
    explicit Host(Animator& animator) : animator(animator) {}

    // Needs the bindings to exist; Advance creates them before it makes a Host.
    void Sample(const AnimationClip& clip, float clipTime) override { animator.bindings->Apply(clip, clipTime); }

    bool Fire(const AnimationEvent& event) override {
        // The state is looked up before dispatch because the handler may change it; its clip's
        // source only serves the warning.
        const AnimatorState* state = animator.machine.CurrentState();
        animator.Dispatch(event, state ? std::string_view(state->clip->Source()) : std::string_view());
        // A handler that destroyed, deactivated or disabled the animator ends its frame.
        return animator.IsActiveAndEnabled();
    }

private:
    Animator& animator;
};

Animator::Animator() = default;

void Animator::SetController(std::shared_ptr<AnimatorController> value) {
    controller = std::move(value);
    Sync();
}

// Compares the machine's controller with the field, which registration exposes directly and which
// can therefore change without SetController. A difference restarts the machine, lets missing
// names be reported afresh and drops the clip targets; equal pointers keep the current state.
void Animator::Sync() {
    if (machine.Controller().get() == controller.get()) return;
    machine.SetController(controller);
    reportedNames.clear();
    if (bindings) bindings->Clear();
}

// Passes `found` through and warns about the first miss of a name. Names are remembered without
// their kind, so a name missed as a trigger is not reported again as a bool. Needs a controller,
// whose source goes into the message.
bool Animator::Known(bool found, std::string_view name, std::string_view kind) {
    if (!found && reportedNames.insert(std::string(name)).second) {
        Log::Warning("Animator on '{0}': controller '{1}' has no {2} parameter '{3}'; it is ignored.",
                     GetGameObject().Name(), controller->Source(), kind, name);
    }
    return found;
}

void Animator::SetTrigger(std::string_view name) {
    // Recorded before the name is checked, so unknown names count too. With 64 entries held, the
    // 65th pushes out the oldest.
    if (triggerHistory.size() == TriggerHistoryLimit) triggerHistory.erase(triggerHistory.begin());
    triggerHistory.emplace_back(name);
    Sync();
    if (!controller) {
        looseValues.insert_or_assign(std::string(name), 1.0f);
        return;
    }
    Known(machine.SetTrigger(name), name, "trigger");
}

void Animator::ResetTrigger(std::string_view name) {
    Sync();
    if (!controller) {
        looseValues.insert_or_assign(std::string(name), 0.0f);
        return;
    }
    Known(machine.ResetTrigger(name), name, "trigger");
}

bool Animator::IsTriggerSet(std::string_view name) const {
    if (!controller) {
        const auto it = looseValues.find(name);
        return it != looseValues.end() && it->second != 0.0f;
    }
    return machine.IsTriggerSet(name).value_or(false);
}

void Animator::SetBool(std::string_view name, bool value) {
    Sync();
    if (!controller) {
        looseValues.insert_or_assign(std::string(name), value ? 1.0f : 0.0f);
        return;
    }
    Known(machine.SetBool(name, value), name, "bool");
}

bool Animator::GetBool(std::string_view name) const {
    if (!controller) {
        const auto it = looseValues.find(name);
        return it != looseValues.end() && it->second != 0.0f;
    }
    return machine.GetBool(name).value_or(false);
}

void Animator::SetFloat(std::string_view name, float value) {
    Sync();
    if (!controller) {
        looseValues.insert_or_assign(std::string(name), value);
        return;
    }
    Known(machine.SetFloat(name, value), name, "float");
}

float Animator::GetFloat(std::string_view name) const {
    if (!controller) {
        const auto it = looseValues.find(name);
        return it != looseValues.end() ? it->second : 0.0f;
    }
    return machine.GetFloat(name).value_or(0.0f);
}

void Animator::Rebind() {
    Sync();
    machine.Reset();
    // Values set without a controller are dropped too, so they read as false or 0 afterwards.
    looseValues.clear();
    if (bindings) bindings->Clear();
}

std::string Animator::CurrentStateName() const {
    const AnimatorState* state = machine.CurrentState();
    return state ? state->name : std::string();
}

float Animator::NormalizedTime() const { return static_cast<float>(machine.NormalizedTime()); }

int Animator::FireEvent(std::string_view method, const MethodArgument& argument) {
    AnimationEvent event;
    event.method = std::string(method);
    event.argument = argument;
    return Dispatch(event, {});
}

bool Animator::WasTriggerSet(std::string_view name) const {
    return std::find(triggerHistory.begin(), triggerHistory.end(), name) != triggerHistory.end();
}

// An event without a receiver only causes a warning; FireEvent passes an empty source, which
// leaves the clip out of the message.
int Animator::Dispatch(const AnimationEvent& event, std::string_view clipSource) {
    const int receivers = GetGameObject().InvokeMethod(event.method, event.argument);
    if (receivers == 0) {
        Log::Warning("Animation event '{0}'{1} has no receiver on '{2}'.", event.method,
                     clipSource.empty() ? std::string() : fmt::format(" of clip '{0}'", clipSource),
                     GetGameObject().Name());
    }
    return receivers;
}

void Animator::Advance(float deltaTime) {
    Sync();
    // OnCreate makes the bindings as well; this covers an Advance that comes first.
    if (!bindings) bindings = std::make_unique<ClipBindings>(GetGameObject());
    if (!machine.CurrentState()) return;
    Host host(*this);
    machine.Update(deltaTime, host);
}

void Animator::OnCreate() {
    Sync();
    if (!bindings) bindings = std::make_unique<ClipBindings>(GetGameObject());
    World::Current().System<AnimatorSystem>().Add(*this);
}

void Animator::RegisterType(TypeRegistry& registry) {
    registry.Register<Animator>("Animator").Field("controller", &Animator::controller);
}

}  // namespace Engine
