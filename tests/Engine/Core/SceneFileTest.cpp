/*
 * Loads JSON scene text into a world and checks the objects that come out. The fixture registers
 * component types and stores a small Lamp scene first, because the texts refer to both. One large
 * scene covers the field kinds and the references between objects; the other tests put in one
 * mistake at a time, then look for its place in the captured log and for the neighbours that still
 * load.
 */
#include "CoreTestSupport.h"
#include "FieldKinds.h"

#include "Engine/Core/Layers.h"

#include <gtest/gtest.h>

using namespace CoreTests;
using Engine::GameObject;

namespace {

// Registration has to come before the first load, since an unregistered component name in scene
// text is logged and skipped. Lamp serves twice: as the asset of a prefab field and as the
// template of an instance.
struct SceneFileWorld : RecordingWorld {
    SceneFileWorld() {
        Holder::RegisterTypes();
        SpecialHolder::RegisterType();
        SetResource("Scenes/Test/Lamp", R"({"objects": [{"name": "Lamp", "components": [{"type": "Recorder"}]}]})");
    }
};

// References are ids from this same text. "main" points at "child" before that object appears, so
// references can only be resolved once the objects exist. In a component field a plain id finds
// the component by the field's type, while "child:Recorder" names the component.
const char* EveryFieldKind = R"({
  "scene": "Kinds",
  "objects": [
    { "id": "main", "name": "Main", "tag": "Player", "layer": "Puzzle", "active": true,
      "transform": { "position": [1, 2, 3], "rotation": [0, 0, 90], "scale": [2, 2] },
      "components": [
        { "type": "Holder", "fields": {
            "flag": true, "count": 7, "speed": 2.5, "precise": 0.125, "text": "hello",
            "flat": [1, 2], "point": [1, 2, 3], "quad": [1, 2, 3, 4], "turn": [0, 0, 45],
            "colour": "#FF000080", "area": [0, 0, 4, 2], "mood": "Angry", "easing": "OutQuad",
            "numbers": [3, 1, 4], "switches": [true, false],
            "links": [ { "label": "first", "object": { "ref": "child" }, "holder": { "ref": "child:SpecialHolder" } },
                       { "label": "second", "object": null } ],
            "link": { "label": "solo", "holder": { "ref": "main" } },
            "prefab": "Scenes/Test/Lamp", "picture": "Pictures/sun", "samePicture": "Pictures/sun",
            "target": { "ref": "child" }, "peer": { "ref": "child" }, "anyComponent": { "ref": "child:Recorder" },
            "call": { "target": { "ref": "child:Holder" }, "method": "Count", "argument": 3 } } }
      ],
      "children": [
        { "id": "child", "name": "Child", "active": false,
          "components": [ { "type": "Recorder" }, { "type": "SpecialHolder", "enabled": false, "fields": { "extra": 9 } } ] }
      ] },
    { "name": "Instance of lamp", "template": "Scenes/Test/Lamp", "transform": { "position": [5, 0, 0] } }
  ]
})";

TEST(SceneFiles, ReadEveryFieldKind) {
    SceneFileWorld world;
    world.LoadSceneText("Kinds", EveryFieldKind);
    // A bad field does not stop a load, so this count also catches mistakes in values that are not
    // compared below.
    EXPECT_EQ(world.Log().Count(Engine::LogLevel::Error), 0u);

    GameObject* main = world.GetWorld().Find("Main");
    ASSERT_NE(main, nullptr);
    GameObject* child = world.FindAny("Main/Child");
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(main->Tag(), "Player");
    EXPECT_EQ(Engine::Layers::LayerToName(main->Layer()), "Puzzle");
    EXPECT_EQ(main->GetTransform().LocalPosition(), Engine::Vector3(1, 2, 3));
    EXPECT_NEAR(main->GetTransform().EulerAngles().z, 90, 1e-3);
    // The text gives only two scale numbers; the missing z becomes 1, not 0.
    EXPECT_EQ(main->GetTransform().LocalScale(), Engine::Vector3(2, 2, 1));
    EXPECT_FALSE(child->ActiveSelf());

    const Holder& h = *main->GetComponent<Holder>();
    EXPECT_TRUE(h.flag);
    EXPECT_EQ(h.count, 7);
    EXPECT_FLOAT_EQ(h.speed, 2.5f);
    EXPECT_DOUBLE_EQ(h.precise, 0.125);
    EXPECT_EQ(h.text, "hello");
    EXPECT_EQ(h.flat, Engine::Vector2(1, 2));
    EXPECT_EQ(h.point, Engine::Vector3(1, 2, 3));
    EXPECT_EQ(h.quad, Engine::Vector4(1, 2, 3, 4));
    EXPECT_NEAR(h.turn.EulerAngles().z, 45, 1e-3);
    // Two hex digits per channel, alpha last: FF is 255 / 255 = 1, and 80 is 128 / 255, about 0.5.
    EXPECT_EQ(h.colour, Engine::Color(1, 0, 0, 128.0f / 255.0f));
    EXPECT_EQ(h.area, Engine::Rect(0, 0, 4, 2));
    EXPECT_EQ(h.mood, Mood::Angry);
    EXPECT_EQ(h.easing, "OutQuad");
    EXPECT_EQ(h.numbers, (std::vector<int>{3, 1, 4}));
    EXPECT_EQ(h.switches, (std::vector<bool>{true, false}));
    ASSERT_EQ(h.links.size(), 2u);
    EXPECT_EQ(h.links[0].label, "first");
    EXPECT_EQ(h.links[0].object.Get(), child);
    EXPECT_EQ(h.links[0].holder.Get(), child->GetComponent<SpecialHolder>());
    EXPECT_FALSE(h.links[1].object);
    // The reference is just "main", so the field's type picks the component and the Holder ends up
    // pointing at itself.
    EXPECT_EQ(h.link.holder.Get(), &h);
    ASSERT_TRUE(h.prefab);
    EXPECT_EQ(h.prefab, Engine::Template::Load("Scenes/Test/Lamp"));
    ASSERT_TRUE(h.picture);
    EXPECT_EQ(h.picture, h.samePicture);  // one path, one shared asset
    EXPECT_EQ(Picture::Loads(), 1);
    EXPECT_EQ(h.target.Get(), child);
    EXPECT_EQ(h.peer.Get(), child->GetComponent<Holder>());  // derived types match
    EXPECT_EQ(h.anyComponent.Get(), child->GetComponent<Recorder>());
    EXPECT_EQ(child->GetComponent<SpecialHolder>()->extra, 9);
    EXPECT_FALSE(child->GetComponent<SpecialHolder>()->Enabled());
    // The target is written as child:Holder and found as the derived SpecialHolder. The call goes
    // through although that component is disabled and its object inactive.
    EXPECT_TRUE(h.call.Invoke());
    EXPECT_EQ(child->GetComponent<SpecialHolder>()->lastCall, "Count 3");

    GameObject* lamp = world.GetWorld().Find("Instance of lamp");
    ASSERT_NE(lamp, nullptr);
    EXPECT_NE(lamp->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(lamp->GetTransform().Position(), Engine::Vector3(5, 0, 0));
}

// Each case breaks one field and sets a valid "text" beside it. The message must lead to the exact
// spot, down to a list index as in Holder.links[0].label, and the rest must load as usual.
TEST(SceneFiles, AnErrorNamesFileObjectAndFieldAndTheRestLoads) {
    struct Case {
        const char* name;
        const char* fields;        // the fields of the broken object's Holder
        const char* expectedText;  // in the logged error
    };
    const std::vector<Case> cases = {
        {"wrong value type", R"({"count": "seven", "text": "kept"})", R"(Kids.json: object "Room/Broken", field "Holder.count": expected an int)"},
        {"unknown enum name", R"({"mood": "Sleepy", "text": "kept"})", R"(object "Room/Broken", field "Holder.mood": unknown enum name)"},
        {"nested record value", R"({"links": [{"label": 3}], "text": "kept"})", R"(field "Holder.links[0].label": expected a string)"},
        {"unknown field", R"({"cuont": 1, "text": "kept"})", R"(field "Holder.cuont": unknown field)"},
        {"missing reference id", R"({"target": {"ref": "nobody"}, "text": "kept"})", R"(field "Holder.target": no object has the id "nobody")"},
        {"reference without the component", R"({"peer": {"ref": "room"}, "text": "kept"})", R"(field "Holder.peer": the referenced object has no component)"},
        {"missing asset", R"({"picture": "Pictures/missing", "text": "kept"})", R"(field "Holder.picture": asset not found)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SceneFileWorld world;
        // The case's fields become the JSON value of Holder's "fields". Fine follows Broken in the
        // child list, so it exists only if loading goes on past the error. Room has no components,
        // which makes the reference to "room" fail.
        const std::string scene = std::string(R"({"objects": [{"id": "room", "name": "Room", "children": [
            {"name": "Broken", "components": [{"type": "Holder", "fields": )") + c.fields + R"(}]},
            {"name": "Fine", "components": [{"type": "Recorder"}]}]}]})";
        world.SetResource("Kids.json", scene);
        // Registering a name for the file gives the load a path to report; the first case expects
        // Kids.json in the message.
        world.GetWorld().Scenes().Register("Kids", "Kids.json");
        world.LoadScene("Kids");
        EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Error, c.expectedText));
        GameObject* broken = world.FindAny("Room/Broken");
        ASSERT_NE(broken, nullptr);
        EXPECT_EQ(broken->GetComponent<Holder>()->text, "kept");
        EXPECT_NE(world.FindAny("Room/Fine"), nullptr);
    }
}

// With no field to blame, the component's type name takes the field's place in the message.
TEST(SceneFiles, AnUnknownComponentTypeIsSkippedWithItsPlace) {
    SceneFileWorld world;
    world.LoadSceneText("Unknown", R"({"objects": [{"name": "Thing", "components": [{"type": "Nope"}, {"type": "Recorder"}]}]})");
    EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Error, R"(object "Thing", field "Nope": unknown component type)"));
    ASSERT_NE(world.GetWorld().Find("Thing"), nullptr);
    EXPECT_NE(world.GetWorld().Find("Thing")->GetComponent<Recorder>(), nullptr);
}

}  // namespace
