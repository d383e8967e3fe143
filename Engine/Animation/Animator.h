#pragma once

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Animation/AnimatorStateMachine.h"
#include "Engine/Animation/ClipBindings.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/MethodArgument.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class TypeRegistry;

// Plays an animator controller on its object: parameters, states and transitions (see
// AnimatorController), clips applied to the object and its descendants (see AnimationClip), and
// clip events that call a named method on every component of this object (GameObject::
// InvokeMethod). Advanced once per frame in the Animators phase while active and enabled; an
// event handler may destroy or deactivate the object (no later event of that frame fires),
// rebind it, set parameters, change the scene or start and finish animation transactions.
//
// Scene-file field: "controller" (resource path of a controller, e.g. "Scenes/Home/padlock.controller").
// Without a controller nothing plays, and parameters set on it are simply kept, so that tests and
// objects without animations read back what was set.
class Animator : public Component {
public:
    Animator();

    const std::shared_ptr<AnimatorController>& Controller() const { return controller; }
    // Starts the new controller in its default state with default parameters.
    void SetController(std::shared_ptr<AnimatorController> value);

    // A trigger stays set until a transition that tests it fires (setting it twice is the same
    // as once). Names the controller lacks are reported once each and ignored.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    // Back to the default state with default parameters; clip targets are looked up again.
    void Rebind();

    // "" without a controller.
    std::string CurrentStateName() const;
    bool IsInState(std::string_view stateName) const { return CurrentStateName() == stateName; }
    // Plays of the current state's clip so far (1 at the end of its first play).
    float NormalizedTime() const;

    // Calls an animation event's method now, as a clip would (tests); the number of components
    // that had it.
    int FireEvent(std::string_view method, const MethodArgument& argument = {});
    // The last TriggerHistoryLimit trigger names passed to SetTrigger, oldest first (tests), so
    // an animator triggered all through a long session holds a bounded list.
    static constexpr size_t TriggerHistoryLimit = 64;
    const std::vector<std::string>& TriggerHistory() const { return triggerHistory; }
    bool WasTriggerSet(std::string_view name) const;
    void ClearTriggerHistory() { triggerHistory.clear(); }

    // Plays `deltaTime` seconds (the Animators phase calls it).
    void Advance(float deltaTime);

    void OnCreate() override;

    static void RegisterType(TypeRegistry& registry);

private:
    class Host;

    void Sync();
    bool Known(bool found, std::string_view name, std::string_view kind);
    int Dispatch(const AnimationEvent& event, std::string_view clipSource);

    std::shared_ptr<AnimatorController> controller;
    AnimatorStateMachine machine;
    std::unique_ptr<ClipBindings> bindings;
    // Parameters set while there is no controller.
    std::map<std::string, float, std::less<>> looseValues;
    std::vector<std::string> triggerHistory;
    std::set<std::string, std::less<>> reportedNames;
};

}  // namespace Engine
