// The trigger overlap pass: objects moved by code meet triggers, once per new pair, on both
// sides, and handlers may change the scene inside the callbacks.

#include "Engine/Core/World.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "tests/Engine/Physics/PhysicsTestSupport.h"

#include <algorithm>
#include <memory>

namespace PhysicsTests {
namespace {

using Engine::GameObject;
using Engine::Vector3;

// Moves its object by a fixed step every frame, as the game's falling shapes and arrows do.
class Mover : public Engine::Component {
public:
    // In units per second along the world's axes, so the object's own rotation does not bend its
    // path.
    Vector3 perSecond;
    bool moving = true;
    void OnUpdate() override {
        if (moving) GetTransform().Translate(perSecond * Engine::World::Current().DeltaTime(), Engine::Space::World);
    }
};

// Matches whole lines, so the other object's tag must be right as well.
size_t Count(const Events& events, const std::string& entry) { return std::count(events.begin(), events.end(), entry); }

TEST_F(PhysicsTest, AShapeMovedByCodeEntersATaggedTriggerOnceAndLeavesOnce) {
    Add("Honey", {0, 0, 0}).GetGameObject().SetTag("Honey");
    auto& shape = Add("Shape", {0, 5, 0}, true);
    shape.GetGameObject().AddComponent<Mover>().perSecond = {0, -30, 0};  // half a unit per frame
    // Forty frames carry the shape from y = 5 down to -15. The unit boxes meet while its centre is
    // between 1 and -1, which lasts several frames, yet one entry and one exit per side are
    // expected. In each pair of lines the trigger hears first, though Honey was added before it.
    world.Step(40);
    const Events seen = TakeEvents();
    EXPECT_EQ(seen, (Events{"Shape:TriggerEnter:Honey(Honey)", "Honey:TriggerEnter:Shape(Untagged)",
                            "Shape:TriggerExit:Honey(Honey)", "Honey:TriggerExit:Shape(Untagged)"}));
}

// The pass places the plain colliders only while the scene has a trigger: a collider made a
// trigger in a scene of plain ones meets them in that very pass, and leaves when it stops being one.
TEST_F(PhysicsTest, AColliderMadeATriggerMeetsTheOthersAtOnceAndLeavesWhenItStops) {
    // The two unit boxes overlap from the start, half a unit apart, so the trigger flag alone
    // decides whether they are a pair.
    auto& door = Add("Door", {0, 0, 0});
    Add("Key", {0.5f, 0, 0});
    world.Step();
    EXPECT_TRUE(TakeEvents().empty());

    door.SetTrigger(true);
    world.Step();
    EXPECT_EQ(TakeEvents(), (Events{"Door:TriggerEnter:Key(Untagged)", "Key:TriggerEnter:Door(Untagged)"}));
    door.SetTrigger(false);
    world.Step();
    // Neither collider is a trigger any more, yet both sides must still hear the exit of the pair
    // they had.
    EXPECT_EQ(TakeEvents(), (Events{"Door:TriggerExit:Key(Untagged)", "Key:TriggerExit:Door(Untagged)"}));
    door.SetTrigger(true);
    world.Step();
    // The exit ended the old pair, so the same two colliders count as a new one and enter again.
    EXPECT_EQ(TakeEvents(), (Events{"Door:TriggerEnter:Key(Untagged)", "Key:TriggerEnter:Door(Untagged)"}));
}

TEST_F(PhysicsTest, AnArrowMovedByItsSpeedEntersItsTarget) {
    auto& target = Add("Target", {5, 0, 0}, true);
    target.GetGameObject().SetTag("Desert Aim");
    auto& arrow = Add("Arrow", {0, 0, 0});
    arrow.SetSize({0.5f, 0.1f});
    auto& mover = arrow.GetGameObject().AddComponent<Mover>();
    mover.perSecond = {12, 0, 0};
    // The target disables the arrow's collider so that it hits once; the arrow stops at a target.
    target.GetComponent<ContactRecorder>()->onEnter = [](Engine::Collider2D& other) { other.SetEnabled(false); };
    // Both handlers must run for the same contact, even though the target's handler disables the
    // arrow's collider. The mover is captured by reference, so the arrow has to live as long as
    // this handler can be called.
    arrow.GetComponent<ContactRecorder>()->onEnter = [&mover](Engine::Collider2D& other) {
        if (other.GetGameObject().CompareTag("Desert Aim")) mover.moving = false;
    };
    world.Step(60);
    const Events seen = TakeEvents();
    // Only the entries are counted, so the test leaves open whether exits follow once the collider
    // is disabled.
    EXPECT_EQ(Count(seen, "Target:TriggerEnter:Arrow(Untagged)"), 1u);
    EXPECT_EQ(Count(seen, "Arrow:TriggerEnter:Target(Desert Aim)"), 1u);
    EXPECT_FALSE(mover.moving);
    // The arrow flies 0.2 units a frame and first touches when its centre passes 4.25, the
    // target's edge at 4.5 less half the arrow's length. It therefore stops near 4.4; the
    // tolerance of 0.25 covers a whole step of overshoot. Unstopped, it would be at 12 after 60
    // frames.
    EXPECT_NEAR(arrow.GetTransform().Position().x, 5 - 0.5f - 0.25f, 0.25f);
}

// Each row runs its reaction within the step that finds the contact, then lets three more frames
// pass to see what the zone still hears. Destroying either object is followed by silence,
// deactivating the ball by an exit, and a copy made on the spot by an entry of its own.
TEST_F(PhysicsTest, HandlersMayChangeTheSceneInsideTheCallback) {
    struct Row {
        const char* what;
        std::function<void(Engine::Collider2D& other)> reaction;
        Events later;  // what the zone hears after the entry
    };
    const std::vector<Row> rows = {
        {"destroys the other object", [](Engine::Collider2D& other) { Engine::Destroy(other.GetGameObject()); }, {}},
        {"deactivates the other object", [](Engine::Collider2D& other) { other.GetGameObject().SetActive(false); },
         {"Zone:TriggerExit:Ball(Metronome Ball)"}},
        {"destroys itself", [](Engine::Collider2D&) { Engine::Destroy(*Engine::World::Current().Find("Zone")); }, {}},
        {"instantiates a copy of the other in place",
         [copies = std::make_shared<int>(0)](Engine::Collider2D& other) {
             // Only the first entry makes a copy; otherwise the copy's own entry would make
             // another, and so on. The counter sits behind a shared pointer because copying a
             // std::function copies its captures, and all those copies must share one count.
             if ((*copies)++ == 0) Engine::Instantiate(other.GetGameObject()).SetName("Copy");
         },
         {"Zone:TriggerEnter:Copy(Metronome Ball)"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Engine::Testing::TestWorld fresh;
        Engine::Testing::PointerDriver driver(fresh);
        Events log;
        GameObject& zone = fresh.CreateObject("Zone");
        zone.AddComponent<Engine::BoxCollider2D>().SetTrigger(true);
        // Only the zone has a recorder, so each contact gives one line here, not one per side.
        zone.AddComponent<ContactRecorder>(log).onEnter = row.reaction;
        GameObject& ball = fresh.CreateObject("Ball");
        ball.SetTag("Metronome Ball");
        ball.GetTransform().SetPosition({3, 0, 0});
        ball.AddComponent<Engine::CircleCollider2D>();
        // Runs a frame with the ball clear of the zone, so the move below is what begins the
        // contact.
        fresh.Step();
        ball.GetTransform().SetPosition({0.2f, 0, 0});
        fresh.Step();
        EXPECT_EQ(log, (Events{"Zone:TriggerEnter:Ball(Metronome Ball)"}));
        log.clear();
        fresh.Step(3);
        EXPECT_EQ(log, row.later);
        EXPECT_FALSE(fresh.Log().Contains(Engine::LogLevel::Error, ""));
    }
}

TEST_F(PhysicsTest, WhoMeetsWhom) {
    struct Row {
        const char* what;
        std::function<void()> build;
        // Counts pairs, not hook calls: two triggers that both hear of each other are one pair.
        size_t pairs;
    };
    const std::vector<Row> rows = {
        {"two plain colliders", [&] { Add("A", {0, 0, 0}); Add("B", {0.5f, 0, 0}); }, 0},
        {"two triggers", [&] { Add("A", {0, 0, 0}, true); Add("B", {0.5f, 0, 0}, true); }, 1},
        {"a trigger and a collider on one object", [&] {
             // The circle lies over the box trigger, but colliders of the same object do not pair.
             auto& a = Add("A", {0, 0, 0}, true);
             a.GetGameObject().AddComponent<Engine::CircleCollider2D>();
         }, 0},
        {"a trigger and a collider of one rigid body", [&] {
             // The sensor is a child without a rigid body of its own, so it belongs to its
             // parent's body and their full overlap gives no pair.
             auto& body = Add("Body", {0, 0, 0});
             body.GetGameObject().AddComponent<Engine::Rigidbody2D>().gravityScale = 0;
             Add("Sensor", {0, 0, 0}, true, &body.GetGameObject());
         }, 0},
        {"a disabled trigger", [&] { Add("A", {0, 0, 0}, true).SetEnabled(false); Add("B", {0, 0, 0}); }, 0},
        {"a trigger on an inactive object", [&] { Add("A", {0, 0, 0}, true).GetGameObject().SetActive(false); Add("B", {0, 0, 0}); }, 0},
        {"a trigger touching a collider edge to edge", [&] { Add("A", {0, 0, 0}, true); Add("B", {1, 0, 0}); }, 1},
        {"a trigger beside a collider", [&] { Add("A", {0, 0, 0}, true); Add("B", {1.01f, 0, 0}); }, 0},
        {"a trigger meeting three colliders", [&] {
             Add("A", {0, 0, 0}, true);
             Add("B", {0.9f, 0, 0});
             Add("C", {-0.9f, 0, 0});
             // The circle's lowest point is at 0.4, below the trigger's top edge at 0.5.
             Add<Engine::CircleCollider2D>("D", {0, 0.9f, 0});
         }, 3},
        {"a long floor under a small trigger, plain colliders between", [&] {
             // The floor spans -10 to 10 and so reaches under the trigger at 7.75 to 8.25, while C
             // ends at 4.5. The floor's centre is the farthest away of the three, so a search
             // among the nearest centres would miss it. B and C also overlap the floor, but no
             // trigger is involved.
             Add("Floor", {0, 0, 0}).SetSize({20, 1});
             Add("B", {2, 0, 0});
             Add("C", {4, 0, 0});
             Add("Trigger", {8, 0, 0}, true).SetSize({0.5f, 0.5f});
         }, 1},
        {"small triggers far apart, each on a collider", [&] {
             // Each trigger must find just its own collider, across gaps far larger than the
             // shapes. Floats near 250000 are 1/64 apart, so the offset of 0.05 becomes about
             // 0.047 there, still well within the 0.1 at which the boxes would only touch.
             for (float x : {-100000.0f, 0.0f, 250000.0f}) {
                 Add("Trigger", {x, 0, 0}, true).SetSize({0.1f, 0.1f});
                 Add("Collider", {x + 0.05f, 0.05f, 0}).SetSize({0.1f, 0.1f});
             }
         }, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Clears the previous row's objects, so the count below covers this row alone.
        Engine::World::Reset();
        row.build();
        world.Step();
        EXPECT_EQ(Engine::Physics2D::Current().TriggerPairCount(), row.pairs);
    }
}

}  // namespace
}  // namespace PhysicsTests
