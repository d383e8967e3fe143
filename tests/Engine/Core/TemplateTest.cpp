/*
 * Copies object trees from templates and from live objects and checks where the copies'
 * references, placement and component steps end up. A template is loaded from scene text once per
 * path or built in code, and stays outside the scene; instantiating it makes separate objects in
 * the world. References inside the copied tree must lead to the copy's own parts, while those that
 * leave the tree keep their target.
 */
#include "CoreTestSupport.h"
#include "FieldKinds.h"

#include "Engine/Core/Template.h"

#include <gtest/gtest.h>

using namespace CoreTests;
using Engine::GameObject;
using Engine::Quaternion;
using Engine::Vector3;

namespace {

// A root whose fields point at its own child, at the child's component, at itself through a
// nested record, and at an object outside the template.
const char* PairTemplate = R"({"objects": [
  { "id": "root", "name": "Pair", "transform": { "position": [1, 0, 0], "rotation": [0, 0, 30] },
    "components": [ { "type": "Holder", "fields": {
        "target": { "ref": "part" }, "peer": { "ref": "part:Holder" },
        "links": [ { "label": "self", "holder": { "ref": "root" }, "object": { "ref": "part" } } ],
        "count": 5 } } ],
    "children": [ { "id": "part", "name": "Part", "transform": { "position": [0, 2, 0] },
                    "components": [ { "type": "Holder", "fields": { "target": { "ref": "root" } } } ] } ] }
]})";

// The component types must be known before a test loads the template, whose text names Holder on
// both objects.
struct TemplateWorld : RecordingWorld {
    TemplateWorld() {
        Holder::RegisterTypes();
        SetResource("Scenes/Test/Pair", PairTemplate);
    }
};

TEST(Templates, LoadOncePerPathAndRemapReferencesOnEachCopy) {
    TemplateWorld world;
    auto pair = Engine::Template::Load("Scenes/Test/Pair");
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair, Engine::Template::Load("Scenes/Test/Pair"));

    GameObject& first = Engine::Instantiate(*pair);
    // With a second copy, a reference that led to the other copy or back to the template would
    // fail the checks below.
    GameObject& second = Engine::Instantiate(*pair);
    for (GameObject* copy : {&first, &second}) {
        GameObject& part = copy->GetTransform().GetChild(0).GetGameObject();
        const Holder& root = *copy->GetComponent<Holder>();
        EXPECT_EQ(root.count, 5);
        EXPECT_EQ(root.target.Get(), &part);
        EXPECT_EQ(root.peer.Get(), part.GetComponent<Holder>());
        ASSERT_EQ(root.links.size(), 1u);
        EXPECT_EQ(root.links[0].holder.Get(), &root);
        EXPECT_EQ(root.links[0].object.Get(), &part);
        EXPECT_EQ(part.GetComponent<Holder>()->target.Get(), copy);
    }
    // The template itself is untouched and never part of the scene.
    EXPECT_TRUE(pair->Root().IsTemplateObject());
    // Copying must leave the source's own references alone, or the next copy would start from
    // wrong targets.
    EXPECT_EQ(pair->Root().GetComponent<Holder>()->target.Get(), &pair->Root().GetTransform().GetChild(0).GetGameObject());
    // Two copies with two Holders each make 4; counting the template's own pair would give 6.
    EXPECT_EQ(world.GetWorld().FindObjectsOfType<Holder>().size(), 4u);
}

TEST(Templates, CopiesOfLiveObjectsKeepReferencesThatPointOutside) {
    TemplateWorld world;
    GameObject& outside = world.CreateObject("Outside");
    GameObject& original = world.CreateObject("Original");
    GameObject& inner = original.CreateChild("Inner");
    auto& holder = original.AddComponent<Holder>();
    holder.target = &outside;
    holder.peer = &inner.AddComponent<Holder>();
    holder.lastCall = "run-time state is not copied";

    GameObject& copy = Engine::Instantiate(original);
    const Holder& copied = *copy.GetComponent<Holder>();
    EXPECT_EQ(copied.target.Get(), &outside);
    // Inner lies within the copied tree, so the reference moves to the copy's own Inner, unlike
    // the one to Outside.
    EXPECT_EQ(copied.peer.Get(), copy.GetTransform().GetChild(0).GetGameObject().GetComponent<Holder>());
    EXPECT_TRUE(copied.lastCall.empty());
}

TEST(Templates, PlacementWithAndWithoutWorldPositionAndRotation) {
    struct Case {
        const char* name;
        bool withPlacement;
        Vector3 expectedPosition;
        float expectedZ;
    };
    // The template's root is at x = 1 with a 30 degree turn. Under the unrotated parent at x = 10
    // that gives 10 + 1 = 11 and still 30 degrees. A given placement is in world space and
    // replaces both, so the parent's offset must not be added to -3.
    const std::vector<Case> cases = {
        // Without a placement the template's local values hold under the parent at (10, 0, 0).
        {"keeps the local placement under the parent", false, Vector3(11, 0, 0), 30},
        {"takes the given world position and rotation", true, Vector3(-3, 4, 0), 90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TemplateWorld world;
        auto pair = Engine::Template::Load("Scenes/Test/Pair");
        GameObject& parent = world.CreateObject("Parent");
        parent.GetTransform().SetPosition({10, 0, 0});
        GameObject& copy = c.withPlacement ? Engine::Instantiate(*pair, &parent, Vector3(-3, 4, 0), Quaternion::Euler(0, 0, 90))
                                           : Engine::Instantiate(*pair, &parent);
        EXPECT_EQ(copy.GetTransform().Parent(), &parent.GetTransform());
        EXPECT_EQ(copy.GetTransform().Position(), c.expectedPosition);
        EXPECT_NEAR(copy.GetTransform().EulerAngles().z, c.expectedZ, 1e-3);
    }
}

TEST(Templates, AMissingTemplateIsNullWithAnError) {
    TemplateWorld world;
    // The failure is reported by a null result as well as in the log, so callers can test the
    // pointer before copying.
    EXPECT_EQ(Engine::Template::Load("Scenes/Test/Nothing"), nullptr);
    EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Error, "Scenes/Test/Nothing"));
}

TEST(Templates, BuiltInCodeWithInactivePartsCreatedOnActivation) {
    TemplateWorld world;
    auto source = Engine::Template::Create("Arrow");
    GameObject& hiddenPart = source->Root().CreateChild("Hidden");
    // Deactivated before the component is added, so the Recorder never sits on an active object in
    // the template.
    hiddenPart.SetActive(false);
    hiddenPart.AddComponent<Recorder>();
    EXPECT_TRUE(Events().empty());  // template objects get no steps

    GameObject& copy = Engine::Instantiate(*source);
    // The copy is a live object now, but its hidden part is still inactive, so creation is put
    // off.
    EXPECT_TRUE(Events().empty());
    copy.GetTransform().GetChild(0).GetGameObject().SetActive(true);
    // Activation runs both steps at once, without a frame being stepped; OnStart is not among
    // them.
    EXPECT_EQ(Events(), (std::vector<std::string>{"Hidden.OnCreate", "Hidden.OnEnable"}));
}

}  // namespace
