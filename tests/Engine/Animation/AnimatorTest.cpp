/*
 * Exercises the Animator component on real objects in a test world. Controller text is stored as a
 * resource, loaded through the asset cache and given to an Animator, and world steps then advance
 * it. Clip events reach Receiver methods by their registered names, while curves write to fields,
 * transforms, materials, sprites and the active flag. Types must therefore be registered, and
 * resources set, before anything that names them is loaded.
 */
#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/AssetCache.h"
#include "Engine/Core/CoreTypes.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Render/RenderTypes.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Testing/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Engine {
namespace {

// Receives animation events and carries the fields the clips animate.
class Receiver : public Component {
public:
    // The call is recorded before the handler runs, so a handler that copies the list sees its own
    // "Finish" in it.
    void Finish() {
        calls.push_back("Finish");
        if (onFinish) onFinish();
    }
    // Pick, Say and Open take an int, a string and a bool, so that each kind of event argument has
    // a method to arrive at.
    void Pick(int pin) { calls.push_back(fmt::format("Pick{0}", pin)); }
    void Say(const std::string& text) { calls.push_back("Say " + text); }
    void Open(bool value) { calls.push_back(value ? "Open" : "Close"); }

    // The strings given here are the names clips use: "Receiver.glow" in a curve and "Pick" in an
    // event. A member left out cannot be reached from a clip.
    static void RegisterType(TypeRegistry& registry) {
        registry.Register<Receiver>("Receiver")
            .Field("glow", &Receiver::glow)
            .Field("tint", &Receiver::tint)
            .Method("Finish", &Receiver::Finish)
            .Method("Pick", &Receiver::Pick)
            .Method("Say", &Receiver::Say)
            .Method("Open", &Receiver::Open);
    }

    std::vector<std::string> calls;
    std::function<void()> onFinish;
    float glow = 0.0f;
    Color tint = Color::White();
};

class AnimatorTest : public ::testing::Test {
protected:
    // The world member is already built when this body runs; registration only has to come before
    // a test loads scenes or controllers.
    AnimatorTest() {
        RegisterCoreTypes();
        RegisterRenderTypes();
        RegisterAnimationTypes();
        Receiver::RegisterType(TypeRegistry::Instance());
    }

    // An object with a Receiver and an Animator playing the controller text.
    std::pair<Animator*, Receiver*> Animated(const std::string& controllerJson, const std::string& name = "Door") {
        // With the default name this is "Scenes/Test/Door.controller". The text has to be stored
        // under the path before the asset cache loads it.
        const std::string path = "Scenes/Test/" + name + ".controller";
        world.SetResource(path, controllerJson);
        GameObject& object = world.CreateObject(name);
        auto& receiver = object.AddComponent<Receiver>();
        auto& animator = object.AddComponent<Animator>();
        animator.SetController(AssetCache::Instance().Load<AnimatorController>(path));
        // Both pointers refer to components owned by the object, so they are dead once a test
        // destroys it.
        return {&animator, &receiver};
    }

    Testing::TestWorld world;
};

TEST_F(AnimatorTest, TriggerFromASceneFileAnimatorPlaysAClipWhoseEventsCallComponentMethods) {
    // Idle holds its clip inline while Green names a clip file, so both ways of giving a clip are
    // covered. The Animator gets this controller from the scene's "controller" field and not from
    // code.
    world.SetResource("Scenes/Test/padlock.controller", R"({
      "parameters": { "Green": "trigger" },
      "states": { "Idle": { "clip": { "curves": [] } }, "Green": "Scenes/Test/padlock_green.clip" },
      "transitions": [ { "from": "Idle", "to": "Green", "when": ["Green"] },
                       { "from": "Green", "to": "Idle", "exitTime": 1 } ] })");
    world.SetResource("Scenes/Test/padlock_green.clip", R"({
      "curves": [ { "path": "Shackle", "property": "position.y", "keys": [[0, 0], [0.5, 0.3]] } ],
      "events": [ { "time": 0.5, "method": "Finish" }, { "time": 0.25, "method": "Say", "argument": "click" } ] })");
    world.LoadSceneText("Padlock", R"({ "scene": "Padlock", "objects": [
      { "name": "Padlock",
        "components": [ { "type": "Receiver" },
                        { "type": "Animator", "fields": { "controller": "Scenes/Test/padlock.controller" } } ],
        "children": [ { "name": "Shackle" } ] } ] })");
    GameObject* padlock = world.FindAny("Padlock");
    ASSERT_NE(padlock, nullptr);
    auto* animator = padlock->GetComponent<Animator>();
    auto* receiver = padlock->GetComponent<Receiver>();
    world.Step();
    EXPECT_EQ(animator->CurrentStateName(), "Idle");

    animator->SetTrigger("Green");
    // This single frame takes the transition but is too short to reach the first event at 0.25,
    // hence the empty call list.
    world.Step();
    EXPECT_EQ(animator->CurrentStateName(), "Green");
    EXPECT_TRUE(receiver->calls.empty());

    // Passes both events and the end of the clip. The clip gives no length, and its last key and
    // event lie at 0.5. An exit time of 1 means the clip's end and not one second, or Green would
    // still be playing after 0.6 s.
    world.StepSeconds(0.6);
    // The events are listed in the file with 0.5 before 0.25, yet they fire in time order.
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Say click", "Finish"}));
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    // Idle has no curve for the shackle, so it keeps the last value that Green wrote.
    EXPECT_FLOAT_EQ(world.FindAny("Padlock/Shackle")->GetTransform().LocalPosition().y, 0.3f);
    // WasTriggerSet looks at what was ever requested and still remembers, while IsTriggerSet turns
    // false once the transition has used the trigger.
    EXPECT_TRUE(animator->WasTriggerSet("Green"));
    EXPECT_FALSE(animator->IsTriggerSet("Green"));
    EXPECT_EQ(world.Log().Count(LogLevel::Warning), 0u);
}

// Holds events with int, bool and no arguments, the last one exactly at the clip's end, where the
// exit transition is also due. Finish must still fire before the state is left.
constexpr const char* Picker = R"({
  "parameters": { "Pick": "trigger" },
  "states": {
    "Idle": { "clip": { "curves": [] } },
    "Picking": { "clip": { "length": 1, "events": [ { "time": 0.1, "method": "Pick", "argument": 1 },
                                                    { "time": 0.2, "method": "Pick", "argument": 2 },
                                                    { "time": 0.3, "method": "Open", "argument": true },
                                                    { "time": 1.0, "method": "Finish" } ] } } },
  "transitions": [ { "from": "Idle", "to": "Picking", "when": ["Pick"] },
                   { "from": "Picking", "to": "Idle", "exitTime": 1 } ] })";

TEST_F(AnimatorTest, OneLongFrameFiresEveryEventItPassesOnce) {
    auto [animator, receiver] = Animated(Picker);
    animator->SetTrigger("Pick");
    // One five-second frame covers entering Picking, its whole one-second clip and the way back to
    // Idle.
    world.SetFrameTime(5.0f);
    world.Step();
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Pick1", "Pick2", "Open", "Finish"}));
    EXPECT_EQ(animator->CurrentStateName(), "Idle");

    // Three more long frames add no calls, because the trigger was used up and Idle has no events.
    world.Step(3);
    EXPECT_EQ(receiver->calls.size(), 4u);
}

TEST_F(AnimatorTest, AHandlerThatDestroysItsObjectEndsTheFramesEvents) {
    auto [animator, receiver] = Animated(R"({
      "parameters": { "Pick": "trigger" },
      "states": { "Idle": { "clip": { "curves": [] } },
                  "Picking": { "clip": { "events": [ { "time": 0.1, "method": "Finish" },
                                                     { "time": 0.2, "method": "Pick", "argument": 9 } ] } } },
      "transitions": [ { "from": "Idle", "to": "Picking", "when": ["Pick"] } ] })");
    GameObject& door = animator->GetGameObject();
    // Lives outside the receiver, because the receiver and its own list are destroyed with the
    // door.
    std::vector<std::string> calls;
    receiver->onFinish = [&] {
        // The copy must come before Destroy, as the receiver may not be read afterwards.
        calls = receiver->calls;
        Destroy(door);
    };
    // A handle can be asked after the step whether its target still exists; the raw receiver
    // pointer cannot.
    const Handle<Receiver> alive(receiver);
    animator->SetTrigger("Pick");
    world.SetFrameTime(1.0f);
    world.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"Finish"}));
    EXPECT_FALSE(alive);
    EXPECT_EQ(world.FindAny("Door"), nullptr);
}

TEST_F(AnimatorTest, ClipAnimatesComponentFieldsMaterialParametersSpritesAndActivation) {
    auto closed = std::make_shared<Sprite>("Test/closed", Vector2{100, 100});
    auto open = std::make_shared<Sprite>("Test/open", Vector2{100, 100});
    // The sprite curve names its sprites by these cache keys, so the test can later compare
    // against the very same instance.
    AssetCache::Instance().Put("Test/closed", closed);
    AssetCache::Instance().Put("Test/open", open);
    auto [animator, receiver] = Animated(R"({
      "states": { "Reveal": { "clip": { "length": 1, "curves": [
        { "property": "Receiver.glow", "keys": [[0, 0], [1, 4]] },
        { "property": "Receiver.tint", "keys": [[0, [1, 1, 1]], [1, [0, 0, 0]]] },
        { "property": "material._Value", "keys": [[0, 1], [1, 0]] },
        { "property": "material._Tint", "keys": [[0, [0, 0, 0, 0]], [1, [1, 1, 1, 1]]] },
        { "property": "color.a", "keys": [[0, 1], [1, 0]] },
        { "property": "sprite", "keys": [[0, "Test/closed"], [0.5, "Test/open"]] },
        { "path": "Light", "property": "active", "keys": [[0, true], [0.5, false]] },
        { "path": "Light", "property": "rotation.z", "keys": [[0, 0], [1, 90]] },
        { "path": "Wheel", "property": "rotation.x", "keys": [[0, 0], [1, 240]] } ] } } } })");
    GameObject& door = animator->GetGameObject();
    // The renderer and the children are added after the controller is set. This works because the
    // curve targets are not needed until the first step, as the warning count of zero at the end
    // confirms.
    auto& renderer = door.AddComponent<SpriteRenderer>();
    GameObject& light = door.CreateChild("Light");
    GameObject& wheel = door.CreateChild("Wheel");
    GameObject& other = world.CreateObject("Other");
    auto& otherRenderer = other.AddComponent<SpriteRenderer>();

    // Two frames of 0.25 s stop exactly halfway through the one-second clip. A quarter adds up
    // without rounding in binary, so the keys at 0.5 are met exactly.
    world.SetFrameTime(0.25f);
    world.Step(2);

    EXPECT_FLOAT_EQ(receiver->glow, 2.0f);
    // The tint keys have three numbers, so alpha stays 1, while the four-number keys of _Tint also
    // blend alpha to 0.5.
    EXPECT_EQ(receiver->tint, Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_FLOAT_EQ(renderer.GetMaterial().GetFloat("_Value"), 0.5f);
    EXPECT_EQ(renderer.GetMaterial().GetColor("_Tint"), Color(0.5f, 0.5f, 0.5f, 0.5f));
    // Material curves write to the animated object's own renderer; another renderer must not pick
    // up the value.
    EXPECT_FALSE(otherRenderer.GetMaterial().HasFloat("_Value"));
    EXPECT_FLOAT_EQ(renderer.GetColor().a, 0.5f);
    // Sprites and the active flag cannot be blended, so they switch at their key: at 0.5 the open
    // sprite is shown and the light is off.
    EXPECT_EQ(renderer.GetSprite(), open);
    EXPECT_FALSE(light.ActiveSelf());
    // The light is inactive by now, yet its rotation curve still applies: half of 90 degrees.
    EXPECT_NEAR(light.GetTransform().LocalEulerAngles().z, 45.0f, 1e-3f);
    // Half of 240 degrees is 120. Blending the two end rotations along the shortest way would turn
    // backwards to -60, so this shows that the angle itself is interpolated.
    EXPECT_EQ(wheel.GetTransform().LocalRotation(), Quaternion::Euler(120, 0, 0));
    world.Step();
    // At 0.75 s the angle is 0.75 * 240 = 180. Rotations are compared as quaternions because the
    // same rotation can be written with different Euler angles.
    EXPECT_EQ(wheel.GetTransform().LocalRotation(), Quaternion::Euler(180, 0, 0));
    EXPECT_EQ(world.Log().Count(LogLevel::Warning), 0u);
}

TEST_F(AnimatorTest, MissingTargetsAndParametersAreReportedOnce) {
    auto [animator, receiver] = Animated(R"({
      "parameters": { "Go": "trigger" },
      "states": { "A": { "clip": { "curves": [
        { "path": "Nowhere", "property": "position.x", "keys": [[0, 1]] },
        { "property": "Receiver.missing", "keys": [[0, 1]] },
        { "property": "material._Value", "keys": [[0, 1]] } ] } } } })");
    world.Step(3);
    animator->SetTrigger("Unknown");
    animator->SetTrigger("Unknown");
    // Three curves lack a target: no child Nowhere, no field "missing" and no renderer for the
    // material. Together with the unknown trigger they make four warnings, although there were
    // three frames and two SetTrigger calls.
    EXPECT_EQ(world.Log().Count(LogLevel::Warning), 4u);
    // The result counts the methods that were called, so 0 means nobody received the event.
    EXPECT_EQ(animator->FireEvent("Missing"), 0);
    EXPECT_TRUE(world.Log().Contains(LogLevel::Warning, "Animation event 'Missing' has no receiver on 'Door'"));
}

TEST_F(AnimatorTest, RebindReturnsToTheDefaultStateWithDefaultParameters) {
    auto [animator, receiver] = Animated(R"({
      "parameters": { "Play": "trigger", "Open": "bool", "speed": { "type": "float", "default": 1 } },
      "states": { "Closed": { "clip": { "curves": [] } }, "Opened": { "clip": { "curves": [] } } },
      "transitions": [ { "from": "*", "to": "Opened", "when": ["Open"] } ] })");
    animator->SetBool("Open", true);
    animator->SetFloat("speed", 3.0f);
    world.Step();
    EXPECT_EQ(animator->CurrentStateName(), "Opened");

    animator->Rebind();
    // Checked without a step in between: Rebind takes effect at once. Open has no default in the
    // controller and returns to false, while speed returns to its stated 1.
    EXPECT_EQ(animator->CurrentStateName(), "Closed");
    EXPECT_FALSE(animator->GetBool("Open"));
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 1.0f);
    animator->SetTrigger("Play");
    EXPECT_TRUE(animator->IsTriggerSet("Play"));
}

TEST_F(AnimatorTest, EventsCanBeFiredByNameAndParametersReadBackWithoutAController) {
    GameObject& object = world.CreateObject("Widget");
    auto& receiver = object.AddComponent<Receiver>();
    auto& animator = object.AddComponent<Animator>();

    EXPECT_EQ(animator.FireEvent("Pick", 3), 1);
    EXPECT_EQ(animator.FireEvent("Say", std::string("hi")), 1);
    EXPECT_EQ(receiver.calls, (std::vector<std::string>{"Pick3", "Say hi"}));

    // Without a controller there are no declared parameters to check against, so names are
    // accepted and stored without a warning.
    animator.SetBool("playZoomOut", true);
    animator.SetTrigger("Press");
    animator.SetTrigger("Press");
    world.Step();
    EXPECT_TRUE(animator.GetBool("playZoomOut"));
    // The history keeps repeats, unlike the trigger itself, which is only set or not set.
    EXPECT_EQ(animator.TriggerHistory(), (std::vector<std::string>{"Press", "Press"}));
    EXPECT_EQ(world.Log().Count(LogLevel::Warning), 0u);

    // Triggered all through a long session, it keeps only the latest names.
    for (size_t i = 0; i < 10 * Animator::TriggerHistoryLimit; ++i) animator.SetTrigger(fmt::format("T{0}", i));
    ASSERT_EQ(animator.TriggerHistory().size(), Animator::TriggerHistoryLimit);
    // The loop counts from 0, so the last name carries ten times the limit less one. "Press" was
    // set before all of these and has been pushed out.
    EXPECT_EQ(animator.TriggerHistory().back(), fmt::format("T{0}", 10 * Animator::TriggerHistoryLimit - 1));
    EXPECT_TRUE(animator.WasTriggerSet(animator.TriggerHistory().front()));
    EXPECT_FALSE(animator.WasTriggerSet("Press"));
}

}  // namespace
}  // namespace Engine
