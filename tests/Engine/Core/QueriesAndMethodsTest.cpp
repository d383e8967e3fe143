/*
 * Exercises the ways of reaching components without naming their exact type, and the frame that
 * drives them. Queries for Holder must also find SpecialHolder, methods and fields are reached
 * through the type registry by name, and frame systems write into the same Events() list as the
 * Recorder, so that one list shows how they interleave. The last test steps the engine directly
 * and reads the clock. QueryWorld registers both holder types for every test.
 */
#include "CoreTestSupport.h"
#include "FieldKinds.h"

#include "Engine/Core/FrameSystem.h"
#include "Engine/Platform/Clock.h"

#include <gtest/gtest.h>

using namespace CoreTests;
using Engine::GameObject;
using Engine::MethodArgument;

namespace {

struct QueryWorld : RecordingWorld {
    // SpecialHolder names Holder as its base, so Holder is registered first.
    QueryWorld() {
        Holder::RegisterTypes();
        SpecialHolder::RegisterType();
    }
};

// Keeps duplicates: an object with two matching components appears twice, which lets the tests
// check both number and order.
std::vector<std::string> OwnerNames(const std::vector<Holder*>& found) {
    std::vector<std::string> names;
    for (const Holder* holder : found) names.push_back(holder->GetGameObject().Name());
    return names;
}

TEST(ComponentQueries, MatchDerivedTypesInHierarchyOrder) {
    QueryWorld world;
    // Root { Holder, SpecialHolder } -> A { SpecialHolder } -> A1 { Holder };  B (inactive) { Holder }
    GameObject& root = world.CreateObject("Root");
    root.AddComponent<Holder>();
    root.AddComponent<SpecialHolder>();
    GameObject& a = root.CreateChild("A");
    a.AddComponent<SpecialHolder>();
    GameObject& a1 = a.CreateChild("A1");
    a1.AddComponent<Holder>();
    GameObject& b = root.CreateChild("B");
    b.AddComponent<Holder>();
    // Leaves B in the tree but out of reach of searches that don't ask for inactive objects.
    b.SetActive(false);
    world.CreateObject("Other").AddComponent<SpecialHolder>();

    // Root appears twice, for its Holder and its SpecialHolder. The walk goes down into A and A1
    // before it turns to B.
    EXPECT_EQ(OwnerNames(root.GetComponentsInChildren<Holder>()), (std::vector<std::string>{"Root", "Root", "A", "A1"}));
    EXPECT_EQ(OwnerNames(root.GetComponentsInChildren<Holder>(true)), (std::vector<std::string>{"Root", "Root", "A", "A1", "B"}));
    // Matching works in one direction only: a query for the derived type skips the plain Holder on
    // the same object.
    EXPECT_EQ(root.GetComponents<SpecialHolder>().size(), 1u);
    // A1 has only a plain Holder, so the search climbs to A. The next check finds the Holder on A1
    // itself, since the search begins with the object it is called on.
    EXPECT_EQ(a1.GetComponentInParent<SpecialHolder>(), a.GetComponent<SpecialHolder>());
    EXPECT_EQ(a1.GetComponentInParent<Holder>(), a1.GetComponent<Holder>());
    EXPECT_EQ(root.GetComponentInChildren<SpecialHolder>(), root.GetComponent<SpecialHolder>());
    // B is inactive, so even the component on B itself is not returned.
    EXPECT_EQ(b.GetComponentInChildren<Holder>(), nullptr);
    EXPECT_EQ(world.GetWorld().FindObjectOfType<SpecialHolder>(), root.GetComponent<SpecialHolder>());
    EXPECT_EQ(OwnerNames(world.GetWorld().FindObjectsOfType<Holder>()), (std::vector<std::string>{"Root", "Root", "A", "A1", "Other"}));
    EXPECT_EQ(world.GetWorld().Find("Root/A/A1"), &a1);
    EXPECT_EQ(world.GetWorld().Find("B"), nullptr);
}

TEST(MethodsByName, ConvertTheArgumentOrRefuseIt) {
    // The found flag says whether a method of that name exists, not whether it ran. A known method
    // with an unsuitable argument is still found, but leaves lastCall empty.
    struct Case {
        const char* method;
        MethodArgument argument;
        bool found;
        std::string lastCall;
    };
    // An absent argument becomes an empty string, 2.6 is rounded to 3 and not cut to 2, 0 becomes
    // false, and the whole number 2 becomes the float 2.0. Text is not parsed into a number.
    const std::vector<Case> cases = {
        {"Ping", {}, true, "Ping"},
        {"Say", std::string("hello"), true, "Say hello"},
        {"Say", {}, true, "Say "},
        {"Count", 4, true, "Count 4"},
        {"Count", 2.6f, true, "Count 3"},
        {"Toggle", true, true, "Toggle on"},
        {"Toggle", 0, true, "Toggle off"},
        {"Scale", 2, true, "Scale 2.000000"},
        {"Count", std::string("four"), true, ""},  // refused with a warning
        {"Missing", {}, false, ""},
    };
    for (const auto& c : cases) {
        // The index tells which alternative the argument holds, so two rows for the same method
        // can be told apart in a failure.
        SCOPED_TRACE(std::string(c.method) + " #" + std::to_string(c.argument.index()));
        QueryWorld world;
        auto& holder = world.CreateObject("H").AddComponent<Holder>();
        EXPECT_EQ(holder.InvokeMethod(c.method, c.argument), c.found);
        EXPECT_EQ(holder.lastCall, c.lastCall);
        // Selects just the refused row. The "Say " row isn't caught, because its trailing space
        // keeps it from being empty.
        if (c.found && c.lastCall.empty()) {
            EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Warning, "cannot take"));
        }
    }
}

TEST(MethodsByName, DerivedTypesOverrideAndInheritAndObjectsCallEveryComponent) {
    QueryWorld world;
    GameObject& object = world.CreateObject("Both");
    auto& plain = object.AddComponent<Holder>();
    auto& special = object.AddComponent<SpecialHolder>();
    special.SetEnabled(false);  // disabled components still take calls
    // The return value is the number of components that took the call.
    EXPECT_EQ(object.InvokeMethod("Ping"), 2);
    EXPECT_EQ(plain.lastCall, "Ping");
    EXPECT_EQ(special.lastCall, "Special ping");
    EXPECT_EQ(object.InvokeMethod("Say", std::string("hi")), 2);
    // SpecialHolder registers no Say of its own, so the inherited one runs.
    EXPECT_EQ(special.lastCall, "Say hi");
}

TEST(TypeRegistry, FieldsAreReachableByNameForAnimation) {
    QueryWorld world;
    auto& special = world.CreateObject("S").AddComponent<SpecialHolder>();
    const Engine::TypeInfo* type = special.GetTypeInfo();
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(special.TypeName(), "SpecialHolder");
    EXPECT_TRUE(type->IsA("Holder"));
    const Engine::FieldInfo* speed = type->FindField("speed");  // inherited
    ASSERT_NE(speed, nullptr);
    *speed->Get<float>(special) = 4.5f;
    EXPECT_FLOAT_EQ(special.speed, 4.5f);
    // Asking for the wrong type gives null instead of a pointer that misreads the float.
    EXPECT_EQ(speed->Get<Engine::Color>(special), nullptr);
    *type->FindField("colour")->Get<Engine::Color>(special) = Engine::Color::Red();
    EXPECT_EQ(special.colour, Engine::Color::Red());
    EXPECT_EQ(type->AllFields().front()->Name(), "flag");  // base fields first
    EXPECT_EQ(type->AllFields().back()->Name(), "extra");
}

struct CountingSystem : Engine::FrameSystem {
    static constexpr Engine::FramePhase Phase = Engine::FramePhase::Physics;
    std::vector<std::string>* trace = nullptr;
    void Run(Engine::World&) override {
        // The system exists before the test hands it a list, so the pointer may still be null.
        if (trace) trace->push_back("physics");
    }
};

TEST(FrameSystems, RunInTheirPhaseBetweenTheComponentPasses) {
    QueryWorld world;
    std::vector<std::string>& trace = Events();
    // The first request creates the system, and the check below shows that later ones return the
    // same object.
    world.GetWorld().System<CountingSystem>().trace = &trace;
    EXPECT_EQ(&world.GetWorld().System<CountingSystem>(), world.GetWorld().FindSystem<CountingSystem>());
    // The systems are added out of order on purpose: the expected list follows the phases and not
    // the order of these calls.
    world.GetWorld().AddSystem(Engine::FramePhase::Render, [&trace] { trace.push_back("render"); });
    world.GetWorld().AddSystem(Engine::FramePhase::Tweens, [&trace] { trace.push_back("tweens"); });
    world.GetWorld().AddSystem(Engine::FramePhase::Animators, [&trace] { trace.push_back("animators"); });
    world.GetWorld().AddSystem(Engine::FramePhase::PointerInput, [&trace] { trace.push_back("pointer"); });
    world.CreateObject("C").AddComponent<Recorder>();
    // Drops the OnCreate and OnEnable that AddComponent recorded, so the list holds one frame
    // only.
    trace.clear();
    world.Step();
    const std::vector<std::string> expected = {"C.OnStart", "physics", "pointer", "C.OnUpdate", "animators",
                                               "tweens",    "C.OnLateUpdate", "render"};
    EXPECT_EQ(trace, expected);
}

TEST(FrameLoop, DrivesTheClockAndTheTargetFrameRate) {
    QueryWorld world;
    Engine::World& engine = world.GetWorld();
    engine.SetTargetFrameRate(30);
    // Without an argument a step lasts one frame at the target rate, here 1/30 of a second.
    engine.Step();
    EXPECT_FLOAT_EQ(Engine::Clock::DeltaTime(), 1.0f / 30.0f);
    engine.Step(0.25f);
    // The two steps add up, 0.0333 + 0.25 = 0.2833, so an explicit duration replaces the frame
    // length for that step only.
    EXPECT_NEAR(Engine::Clock::Time(), 1.0 / 30.0 + 0.25, 1e-6);
    EXPECT_EQ(engine.FrameCount(), 2u);
    // Zero is not taken as a rate; the value falls back to 60.
    engine.SetTargetFrameRate(0);
    EXPECT_EQ(engine.TargetFrameRate(), 60);
}

}  // namespace
