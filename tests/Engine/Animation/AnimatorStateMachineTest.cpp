/*
 * Drives the state machine directly with controllers written as JSON, without a scene or game
 * objects. Each Update gets a frame length in seconds and a host that writes down the events
 * fired, and the tests compare that record, the current state and the time within it. Frame
 * lengths are chosen so that one call often crosses several events or transitions, which shows how
 * leftover time is spent.
 */
#include "Engine/Animation/AnimatorStateMachine.h"
#include "Engine/Platform/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Engine {
namespace {

// Records what the machine asks of its object: fired events with the state time they fired at.
class RecordingHost : public AnimatorStateMachine::Host {
public:
    // Keeps a reference to the machine, so the machine must be declared before the host and
    // outlive it.
    explicit RecordingHost(AnimatorStateMachine& machine) : machine(machine) {}

    void Sample(const AnimationClip&, float) override {}
    bool Fire(const AnimationEvent& event) override {
        fired.push_back(fmt::format("{0}:{1}@{2:.2f}", machine.CurrentState()->name, event.method,
                                    machine.StateTime()));
        // Runs after the entry is written, so a handler that resets the machine cannot change what
        // was recorded.
        if (onFire) onFire(event);
        return true;
    }

    AnimatorStateMachine& machine;
    std::vector<std::string> fired;
    std::function<void(const AnimationEvent&)> onFire;
};

std::shared_ptr<AnimatorController> Controller(const char* text) {
    return AnimatorController::FromJson(Json::parse(text), "test.controller", nullptr);
}

// A door: "Open" plays a one-second clip with events at its middle and its end, then returns to
// Idle, whose half-second clip loops with a tick at its start.
constexpr const char* Door = R"({
  "parameters": { "Open": "trigger", "Locked": "bool", "speed": { "type": "float", "default": 1 } },
  "states": {
    "Idle": { "clip": { "loop": true, "length": 0.5, "events": [ { "time": 0, "method": "Tick" } ] } },
    "Opening": { "speedParameter": "speed",
                 "clip": { "length": 1, "events": [ { "time": 1, "method": "Finish" },
                                                    { "time": 0.5, "method": "Creak" } ] } }
  },
  "transitions": [
    { "from": "Idle", "to": "Opening", "when": ["Open", "!Locked"] },
    { "from": "Opening", "to": "Idle", "exitTime": 1 }
  ]
})";

TEST(AnimatorStateMachineTest, OneLongFramePlaysEveryEventInOrderAndCarriesTimeOver) {
    AnimatorStateMachine machine(Controller(Door));
    RecordingHost host(machine);
    ASSERT_TRUE(machine.SetTrigger("Open"));

    // 2.3 s: Idle's tick at its entry, the whole opening (events at 0.5 and 1), then 1.3 s of
    // Idle with ticks at 0, 0.5 and 1.
    machine.Update(2.3f, host);

    EXPECT_EQ(host.fired, (std::vector<std::string>{"Idle:Tick@0.00", "Opening:Creak@0.50", "Opening:Finish@1.00", "Idle:Tick@0.00",
                                                    "Idle:Tick@0.50", "Idle:Tick@1.00"}));
    EXPECT_EQ(machine.CurrentState()->name, "Idle");
    // 2.3 s less the one-second opening leaves 1.3. The state time keeps counting across loops and
    // does not wrap at Idle's length of 0.5.
    EXPECT_NEAR(machine.StateTime(), 1.3, 1e-6);
    EXPECT_EQ(machine.IsTriggerSet("Open"), false);
}

TEST(AnimatorStateMachineTest, TriggerLatchesUntilConsumedAndSettingItTwiceCountsOnce) {
    AnimatorStateMachine machine(Controller(Door));
    RecordingHost host(machine);
    // "!Locked" now fails, so the transition cannot be taken and the trigger has to stay set.
    machine.SetBool("Locked", true);
    machine.SetTrigger("Open");
    machine.SetTrigger("Open");
    machine.Update(0.1f, host);
    EXPECT_EQ(machine.CurrentState()->name, "Idle");
    EXPECT_EQ(machine.IsTriggerSet("Open"), true);

    machine.SetBool("Locked", false);
    // Forty frames of 0.1 s make 4 s, enough for a second one-second opening if the two SetTrigger
    // calls had been counted separately.
    for (int frame = 0; frame < 40; ++frame) machine.Update(0.1f, host);
    int finishes = 0;
    for (const auto& entry : host.fired) finishes += entry.find("Finish") != std::string::npos;
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(machine.CurrentState()->name, "Idle");
}

TEST(AnimatorStateMachineTest, FloatParameterScalesTheStateSpeed) {
    AnimatorStateMachine machine(Controller(Door));
    RecordingHost host(machine);
    machine.SetFloat("speed", 4.0f);
    machine.SetTrigger("Open");
    // At speed 4, 0.2 s of frame time is 0.8 s of state time: past Creak at 0.5 but short of
    // Finish at 1.
    machine.Update(0.2f, host);
    EXPECT_EQ(host.fired, (std::vector<std::string>{"Idle:Tick@0.00", "Opening:Creak@0.50"}));
    EXPECT_NEAR(machine.StateTime(), 0.8, 1e-6);

    machine.SetFloat("speed", 0.0f);
    // Speed 0 freezes the state, so even five seconds add nothing to 0.8.
    machine.Update(5.0f, host);
    EXPECT_NEAR(machine.StateTime(), 0.8, 1e-6);
}

TEST(AnimatorStateMachineTest, ResetFromAnEventEndsTheUpdateInTheDefaultState) {
    AnimatorStateMachine machine(Controller(Door));
    RecordingHost host(machine);
    // Reset comes before SetTrigger, so the trigger belongs to the fresh run. It is still set
    // after the update, because the roughly 2.5 s left of the frame are dropped: Idle neither
    // ticks again nor starts a new opening.
    host.onFire = [&](const AnimationEvent& event) {
        if (event.method == "Creak") {
            machine.Reset();
            machine.SetTrigger("Open");
        }
    };
    machine.SetTrigger("Open");
    machine.Update(3.0f, host);
    EXPECT_EQ(host.fired, (std::vector<std::string>{"Idle:Tick@0.00", "Opening:Creak@0.50"}));
    EXPECT_EQ(machine.CurrentState()->name, "Idle");
    EXPECT_EQ(machine.IsTriggerSet("Open"), true);
}

TEST(AnimatorStateMachineTest, EventSettingATriggerChangesStateAtTheEventsTime) {
    AnimatorStateMachine machine(Controller(R"({
      "parameters": { "Next": "trigger" },
      "states": { "A": { "clip": { "length": 2, "events": [ { "time": 0.5, "method": "Go" },
                                                            { "time": 1.5, "method": "Late" } ] } },
                  "B": { "clip": { "length": 1 } } },
      "transitions": [ { "from": "*", "to": "B", "when": ["Next"] } ] })"));
    RecordingHost host(machine);
    // Go fires at 0.5 and sets the trigger there, so B is entered at that moment and receives the
    // other 0.5 s of the one-second frame. Since "*" matches any state, the trigger's being used
    // up also keeps it from firing the transition again.
    host.onFire = [&](const AnimationEvent&) { machine.SetTrigger("Next"); };
    machine.Update(1.0f, host);
    EXPECT_EQ(host.fired, (std::vector<std::string>{"A:Go@0.50"}));
    EXPECT_EQ(machine.CurrentState()->name, "B");
    EXPECT_NEAR(machine.StateTime(), 0.5, 1e-6);
}

TEST(AnimatorStateMachineTest, FaultyControllerPartsAreLoggedAndLeftOut) {
    // Must exist before the controller is built, because the warnings are raised while the JSON is
    // read.
    LogCapture log;
    auto controller = Controller(R"({
      "parameters": { "Go": "trigger", "Bad": "integer" },
      "states": { "A": {}, "B": { "speedParameter": "Go" } },
      "defaultState": "Missing",
      "transitions": [ { "from": "A", "to": "Nowhere", "when": ["Go"] },
                       { "from": "A", "to": "B", "when": ["Unknown"] },
                       { "from": "A", "to": "B" },
                       { "from": "A", "to": "B", "when": ["Go"] } ] })");
    EXPECT_EQ(controller->Parameters().size(), 1u);
    EXPECT_EQ(controller->States().size(), 2u);
    EXPECT_EQ(controller->DefaultState(), 0u);
    EXPECT_EQ(controller->Transitions().size(), 1u);
    // One warning each for the type "integer", the trigger used as a speed parameter, the missing
    // default state, the target Nowhere, the condition Unknown, and the transition with neither
    // condition nor exit time. The default state falls back to index 0.
    EXPECT_EQ(log.Count(LogLevel::Warning), 6u);

    auto broken = AnimatorController::FromJson(Json::parse(R"({ "states": 5 })"), "broken", nullptr);
    // With no usable states the machine still accepts updates; it has no current state, and
    // setting a trigger it does not know returns false.
    AnimatorStateMachine machine(broken);
    RecordingHost host(machine);
    machine.Update(1.0f, host);
    EXPECT_EQ(machine.CurrentState(), nullptr);
    EXPECT_FALSE(machine.SetTrigger("Go"));
}

TEST(AnimatorStateMachineTest, TransitionsThatChaseEachOtherAreCutOffWithAWarning) {
    LogCapture log;
    // A bool condition is not used up the way a trigger is, so A and B would keep swapping without
    // any time passing. The cut-off ends each update, and two updates still log a single warning.
    AnimatorStateMachine machine(Controller(R"({
      "parameters": { "On": { "type": "bool", "default": true } },
      "states": { "A": {}, "B": {} },
      "transitions": [ { "from": "A", "to": "B", "when": ["On"] }, { "from": "B", "to": "A", "when": ["On"] } ] })"));
    RecordingHost host(machine);
    machine.Update(0.1f, host);
    machine.Update(0.1f, host);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

}  // namespace
}  // namespace Engine
