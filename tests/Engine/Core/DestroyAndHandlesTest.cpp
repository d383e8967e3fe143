/*
 * Checks that Engine::Destroy only marks an object, and that the next world.Step() runs the
 * destruction steps and then frees it. Handles show the difference: they still read as alive after
 * the mark and as gone once the step has returned. Recorder components write each step into the
 * shared Events() list, where counting "X.OnDestroy" proves that destruction ran exactly once.
 * Each test builds its own RecordingWorld first, because that constructor clears the list. The
 * last test covers handle comparison alone.
 */
#include "CoreTestSupport.h"

#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"

#include <gtest/gtest.h>

using namespace CoreTests;
using Engine::GameObject;
using Engine::Handle;

namespace {

TEST(DeferredDestroy, HandlesReadAsGoneOnlyAfterTheDestroyPass) {
    RecordingWorld world;
    GameObject& object = world.CreateObject("Door");
    auto& recorder = object.AddComponent<Recorder>();
    Handle<GameObject> objectHandle = object;
    Handle<Recorder> componentHandle = recorder;
    // Converting to a handle of the base type keeps the same target, so this one has to go empty
    // together with componentHandle.
    Handle<Engine::Component> baseHandle = componentHandle;

    Engine::Destroy(object);
    Engine::Destroy(object);  // twice is harmless
    // Between the mark and the pass the object is still usable through its handle. IsDestroying()
    // is what tells the two states apart, and it already holds for the components too.
    EXPECT_TRUE(objectHandle);
    EXPECT_TRUE(object.IsDestroying());
    EXPECT_TRUE(recorder.IsDestroying());

    world.Step();
    EXPECT_FALSE(objectHandle);
    EXPECT_FALSE(componentHandle);
    EXPECT_FALSE(baseHandle);
    EXPECT_EQ(objectHandle.Get(), nullptr);
    EXPECT_EQ(world.GetWorld().Find("Door"), nullptr);
    // Two Destroy calls before the pass still lead to one OnDestroy.
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "Door.OnDestroy"), 1);
}

TEST(DeferredDestroy, ObjectsAreFreedOnlyAfterEveryDestructionStepOfTheFrame) {
    // Two objects destroyed in one frame: each one's destruction step still sees the other, and
    // an event raised from a destruction step reaches a handler of the other (the snapshot).
    RecordingWorld world;
    Engine::Event<> closing;
    GameObject& first = world.CreateObject("First");
    GameObject& second = world.CreateObject("Second");
    Handle<GameObject> secondHandle = second;
    bool secondSeenAlive = false;
    int handlerCalls = 0;
    // Declared after closing, so it is destroyed before the event it belongs to.
    Engine::Subscription subscription;

    auto& secondRecorder = second.AddComponent<Recorder>();
    // The subscription is made in OnStart, which runs in a frame and not in AddComponent. The
    // first world.Step() below is therefore needed; without it the raise would find no handler and
    // handlerCalls would stay 0.
    secondRecorder.onStart = [&](Recorder&) { subscription = closing.Subscribe([&](void*, const Engine::EventArgs&) { ++handlerCalls; }); };
    secondRecorder.onDestroy = [&](Recorder&) { subscription.Reset(); };
    auto& firstRecorder = first.AddComponent<Recorder>();
    // Runs before the destruction step of Second. Second is marked by then, but its handle must
    // still read as alive and its handler must still be subscribed, which makes the count 1. In
    // the reverse order Reset() would come first and the count would be 0.
    firstRecorder.onDestroy = [&](Recorder&) {
        secondSeenAlive = static_cast<bool>(secondHandle);
        closing.Raise(nullptr, Engine::EventArgs{});
    };
    world.Step();
    Engine::Destroy(first);
    Engine::Destroy(second);
    // The second's destruction step unsubscribes after the first raised.
    world.Step();
    EXPECT_TRUE(secondSeenAlive);
    EXPECT_EQ(handlerCalls, 1);
    EXPECT_FALSE(secondHandle);
}

TEST(DeferredDestroy, DestructionStepsMayDestroyMoreInTheSamePass) {
    RecordingWorld world;
    GameObject& a = world.CreateObject("A");
    GameObject& b = world.CreateObject("B");
    b.AddComponent<Recorder>();
    // B is marked while the destroy pass is already running. Only one Step follows Destroy(a), so
    // the pass has to pick up B before it ends.
    a.AddComponent<Recorder>().onDestroy = [&b](Recorder&) { Engine::Destroy(b); };
    Handle<GameObject> handleB = b;
    world.Step();
    Engine::Destroy(a);
    world.Step();
    EXPECT_FALSE(handleB);
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "B.OnDestroy"), 1);
}

TEST(DeferredDestroy, DestroyingAParentFreesItsSubtreeOnce) {
    RecordingWorld world;
    GameObject& parent = world.CreateObject("P");
    GameObject& child = parent.CreateChild("C");
    child.AddComponent<Recorder>();
    Handle<GameObject> childHandle = child;
    world.Step();
    // The child is marked on its own and is reached again through its parent. Its destruction step
    // must still run once.
    Engine::Destroy(child);
    Engine::Destroy(parent);
    world.Step();
    EXPECT_FALSE(childHandle);
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "C.OnDestroy"), 1);
}

TEST(DeferredDestroy, EveryObjectOfADestroyedTreeIsVisitedAndItsObjectsStayInIt) {
    RecordingWorld world;
    GameObject& room = world.CreateObject("Room");
    GameObject& shelf = room.CreateChild("Shelf");
    std::vector<Handle<GameObject>> handles{room, shelf};
    for (const char* name : {"A", "B", "C"}) {
        GameObject& piece = shelf.CreateChild(name);
        piece.AddComponent<Recorder>();
        handles.emplace_back(piece);
    }
    // A destruction step that tries to rescue its own object out of the dying tree, and one
    // that moves a sibling: both are refused, and no sibling is skipped.
    auto& a = *shelf.GetTransform().GetChild(0).GetGameObject().GetComponent<Recorder>();
    // A null parent would turn A into a root object, which would outlive the room.
    a.onDestroy = [](Recorder& self) { self.GetTransform().SetParent(nullptr); };
    auto& b = *shelf.GetTransform().GetChild(1).GetGameObject().GetComponent<Recorder>();
    // The parent is Shelf, whose children are A, B and C at 0, 1 and 2, so this tries to move C
    // before its own destruction step has run. If the move went through, C could drop out of the
    // walk over the shelf.
    b.onDestroy = [&room](Recorder& self) { self.GetTransform().Parent()->GetChild(2).SetParent(&room.GetTransform()); };
    world.Step();

    Engine::Destroy(room);
    world.Step();
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "A.OnDestroy"), 1);
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "B.OnDestroy"), 1);
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "C.OnDestroy"), 1);
    // One warning for each refused move: A by its own step and C by the step of B.
    EXPECT_EQ(world.Log().Count(Engine::LogLevel::Warning), 2u);
    EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Warning, "Cannot re-parent \"A\": it is being destroyed"));
    for (const auto& handle : handles) EXPECT_FALSE(handle) << "every object of the tree was freed";
    // Neither Room nor a rescued A is left among the roots.
    EXPECT_EQ(world.GetWorld().ActiveScene().RootCount(), 0u);
}

TEST(Handles, CompareByIdentityAndSurviveCopies) {
    RecordingWorld world;
    GameObject& a = world.CreateObject("A");
    GameObject& b = world.CreateObject("B");
    Handle<GameObject> first = a;
    Handle<GameObject> copy = first;
    EXPECT_TRUE(first == copy);
    EXPECT_TRUE(first == &a);
    // Handles to different objects differ, and a default-constructed handle equals nullptr.
    EXPECT_FALSE(first == Handle<GameObject>(b));
    EXPECT_TRUE(Handle<GameObject>() == nullptr);
}

}  // namespace
