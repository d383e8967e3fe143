/*
 * Loads scenes that place the same templates several times and checks that reference paths and
 * overrides reach the right copy. InstanceWorld registers the Holder types and stores two template
 * texts, with the Panel template nested in the Hud template. The tests then load a scene on top of
 * them and compare handles with objects looked up by name. One test covers paths that resolve; the
 * other covers paths that don't, which must be reported as errors while the rest of the scene
 * still loads.
 */
#include "CoreTestSupport.h"
#include "FieldKinds.h"

#include <gtest/gtest.h>

using namespace CoreTests;
using Engine::GameObject;

namespace {

// A panel template, and a hud template that places the panel as the nested instance "panel" and
// refers into it from its own button.
struct InstanceWorld : RecordingWorld {
    // The base constructor has already registered Recorder, so scene texts may use that type as
    // well.
    InstanceWorld() {
        Holder::RegisterTypes();
        SetResource("Tests/Panel", R"({"objects": [{"name": "Panel", "components": [{"type": "Holder", "fields": {"text": "panel"}}],
            "children": [{"name": "Slider", "components": [{"type": "Holder", "fields": {"text": "slider"}}]}]}]})");
        // In "panel/Slider:Holder" the first part is the id of the nested instance, the next is an
        // object name below its root, and the part after the colon picks the component. Lookups
        // through FindAny use object names instead, so the same slider is found as
        // "Hud/Panel/Slider".
        SetResource("Tests/Hud", R"({"objects": [{"name": "Hud", "components": [{"type": "Holder", "fields": {"text": "hud", "count": 1}}],
            "children": [
              {"id": "panel", "template": "Tests/Panel"},
              {"name": "Button", "components": [{"type": "Holder", "fields": {"text": "button", "anyComponent": {"ref": "panel/Slider:Holder"}}}]}]}]})");
    }

    // Returns a reference so that checks can read fields directly. A null object fails the test
    // but does not stop it: the shared blank Holder stands in, and the following checks fail on
    // its default values. An object without a Holder gives the same blank one with no failure of
    // its own.
    static Holder& HolderOf(GameObject* object) {
        EXPECT_NE(object, nullptr);
        static Holder none;
        Holder* holder = object ? object->GetComponent<Holder>() : nullptr;
        return holder ? *holder : none;
    }
};

TEST(InstanceReferences, ReachIntoInstancesAndNestedInstancesAndOverrideTheirParts) {
    InstanceWorld world;
    // The root entry changes the first Holder of the template (count 1 becomes 5) and, because of
    // "add", appends a second one with count 6. Recorder is not in the template and needs no
    // "add". The keys under "overrides" are paths inside the instance, while references start with
    // the id of a scene object. Some references point forward: hud names "lamp" and "other" before
    // either is listed.
    world.LoadSceneText("Instances", R"({"objects": [
      {"id": "hud", "template": "Tests/Hud", "name": "MyHud",
       "components": [{"type": "Holder", "fields": {"count": 5}}, {"type": "Holder", "add": true, "fields": {"count": 6}}, {"type": "Recorder"}],
       "overrides": {
         "panel/Slider": {"active": false},
         "panel": {"transform": {"position": [1, 2, 3]}},
         "Button": {"components": [{"type": "Holder", "fields": {"target": {"ref": "lamp"}, "peer": {"ref": "other/panel/Slider:Holder"}}}]}}},
      {"id": "other", "template": "Tests/Hud"},
      {"id": "lamp", "name": "Lamp", "components": [{"type": "Holder", "fields": {
         "target": {"ref": "hud/Button"}, "peer": {"ref": "hud/panel/Slider:Holder"}, "anyComponent": {"ref": "hud/panel:Holder"}}}]}]})");
    // An unresolved path would be logged as an error, so a quiet log comes before the detailed
    // checks.
    EXPECT_EQ(world.Log().Count(Engine::LogLevel::Warning) + world.Log().Count(Engine::LogLevel::Error), 0u);

    // The scene renames the first instance to "MyHud". The second has no name of its own and keeps
    // "Hud" from the template.
    GameObject* hud = world.FindAny("MyHud");
    GameObject* other = world.FindAny("Hud");
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(other, nullptr);
    GameObject* slider = world.FindAny("MyHud/Panel/Slider");
    GameObject* otherSlider = world.FindAny("Hud/Panel/Slider");

    // References from the scene into an instance and into the instance nested in it.
    const Holder& lamp = InstanceWorld::HolderOf(world.FindAny("Lamp"));
    // "hud/Button" must lead to the button of MyHud, although the other instance has a Button too.
    EXPECT_EQ(lamp.target.Get(), world.FindAny("MyHud/Button"));
    EXPECT_EQ(lamp.peer.Get(), &InstanceWorld::HolderOf(slider));
    EXPECT_EQ(lamp.anyComponent.Get(), &InstanceWorld::HolderOf(world.FindAny("MyHud/Panel")));

    // The root: the first Holder's field set, the rest of its template values kept, one Holder
    // added, another type added.
    const auto holders = hud->GetComponents<Holder>();
    // Asserted and not just expected, because the next lines index into the list.
    ASSERT_EQ(holders.size(), 2u);
    EXPECT_EQ(holders[0]->count, 5);
    EXPECT_EQ(holders[0]->text, "hud");
    EXPECT_EQ(holders[1]->count, 6);
    EXPECT_NE(hud->GetComponent<Recorder>(), nullptr);

    // Inner objects: activity and placement set, a component's references set into the scene and
    // into the other instance; the template's own reference into its nested instance follows
    // each copy.
    EXPECT_FALSE(slider->ActiveSelf());
    EXPECT_TRUE(otherSlider->ActiveSelf());
    EXPECT_EQ(world.FindAny("MyHud/Panel")->GetTransform().LocalPosition(), Engine::Vector3(1, 2, 3));
    const Holder& button = InstanceWorld::HolderOf(world.FindAny("MyHud/Button"));
    EXPECT_EQ(button.text, "button");
    EXPECT_EQ(button.target.Get(), world.FindAny("Lamp"));
    EXPECT_EQ(button.peer.Get(), &InstanceWorld::HolderOf(otherSlider));
    // The template text "panel/Slider:Holder" resolves separately in each copy, to the slider of
    // MyHud here and to the slider of Hud in the next check.
    EXPECT_EQ(button.anyComponent.Get(), &InstanceWorld::HolderOf(slider));
    EXPECT_EQ(InstanceWorld::HolderOf(world.FindAny("Hud/Button")).anyComponent.Get(), &InstanceWorld::HolderOf(otherSlider));
}

TEST(InstanceReferences, AnUnknownPathNamesFileObjectAndFieldAndTheRestLoads) {
    // One broken path for each row, placed either in a field of the Lamp or among the overrides of
    // the instance.
    struct Case {
        const char* name;
        const char* lampFields;  // of the Lamp's Holder
        const char* overrides;   // of the instance
        const char* expectedText;
    };
    // The message names the object where the walk stopped. For "hud/Nope" that is Hud, the root of
    // the instance, while "hud/panel/Knob" gets through the nested instance first and stops at
    // Panel.
    const std::vector<Case> cases = {
        {"reference", R"({"target": {"ref": "hud/Nope"}, "text": "kept"})", "{}",
         R"(Paths.json: object "Lamp", field "Holder.target": nothing is named "Nope" below "Hud" ("hud/Nope"))"},
        {"reference through a nested instance", R"({"peer": {"ref": "hud/panel/Knob:Holder"}, "text": "kept"})", "{}",
         R"(object "Lamp", field "Holder.peer": nothing is named "Knob" below "Panel")"},
        {"override", R"({"text": "kept"})", R"({"Nope/Slider": {"active": false}, "panel/Slider": {"active": false}})",
         R"(Paths.json: object "Hud", field "overrides.Nope/Slider": nothing is named "Nope" below "Hud")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InstanceWorld world;
        // Both inserted texts have to be complete JSON objects, since they are spliced in as the
        // values of "overrides" and "fields". The resource is registered under a file name, which
        // the expected messages then repeat.
        world.SetResource("Paths.json", std::string(R"({"objects": [{"id": "hud", "template": "Tests/Hud", "overrides": )") + c.overrides +
                                            R"(}, {"name": "Lamp", "components": [{"type": "Holder", "fields": )" + c.lampFields + "}]}]}");
        world.GetWorld().Scenes().Register("Paths", "Paths.json");
        world.LoadScene("Paths");
        EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Error, c.expectedText));
        // In the reference rows "text" sits in the same component as the broken reference, so this
        // shows that one bad field does not discard the others.
        EXPECT_EQ(InstanceWorld::HolderOf(world.FindAny("Lamp")).text, "kept");
        EXPECT_NE(world.FindAny("Hud/Panel/Slider"), nullptr);
        // Only this row also carries a valid "panel/Slider" override, listed after the broken one.
        if (std::string(c.name) == "override") {
            EXPECT_FALSE(world.FindAny("Hud/Panel/Slider")->ActiveSelf()) << "the next override applies";
        }
    }
}

}  // namespace
