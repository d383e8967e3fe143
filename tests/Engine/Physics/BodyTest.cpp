// Rigid bodies on the physics engine: body types switched at run time, velocity set every
// frame, gravity, mass, teleports, area effectors, and collision callbacks delivered after the
// step.

#include "Engine/Core/Mathf.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/AreaEffector2D.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "tests/Engine/Physics/PhysicsTestSupport.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace PhysicsTests {
namespace {

using Engine::GameObject;
using Engine::Rigidbody2D;
using Engine::RigidbodyType2D;
using Engine::Vector2;
using Engine::Vector3;

// Gravity is off by default, so a body moves only by the velocity, force or contact a test gives
// it.
Rigidbody2D& AddBody(Engine::Collider2D& collider, RigidbodyType2D type, float gravityScale = 0) {
    auto& body = collider.GetGameObject().AddComponent<Rigidbody2D>();
    body.bodyType = type;
    body.gravityScale = gravityScale;
    return body;
}

// Drives a body as the slide blocks do: dynamic while dragged, velocity towards a target along
// x set every frame, kinematic and still again at the release.
class SlideDrag : public Engine::Component {
public:
    float targetX = 0;
    bool dragging = false;
    void Grab() {
        dragging = true;
        // Dynamic for the length of the drag, so that contact with a wall or a resting block can
        // stop it.
        GetComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Dynamic;
    }
    void Drop() {
        dragging = false;
        auto* body = GetComponent<Rigidbody2D>();
        // A kinematic body keeps its velocity, so the drag's last one has to be cleared or the
        // block would glide on after the release.
        body->velocity = {};
        body->bodyType = RigidbodyType2D::Kinematic;
    }
    void OnUpdate() override {
        // Faster the further away: from 0 towards 10 it is 350, and at 2, against the obstacle,
        // still 280. It is set anew every frame because the contact takes it away, and y is held
        // at 0 so that the block stays in its row.
        if (dragging) GetComponent<Rigidbody2D>()->velocity = {35 * (targetX - GetTransform().Position().x), 0};
    }
};

TEST_F(PhysicsTest, ABlockMadeDynamicStopsAgainstAWallAndARestingBlock) {
    struct Row {
        const char* what;
        bool obstacleHasKinematicBody;
    };
    for (const Row row : {Row{"a wall", false}, Row{"a resting block", true}}) {
        SCOPED_TRACE(row.what);
        // A fresh world for each row, or the objects of the row before would be in the way.
        Engine::World::Reset();
        auto& obstacle = Add("Obstacle", {3, 0, 0});
        obstacle.SetSize({1, 4});
        if (row.obstacleHasKinematicBody) AddBody(obstacle, RigidbodyType2D::Kinematic);
        auto& block = Add("Block", {0, 0, 0});
        AddBody(block, RigidbodyType2D::Kinematic);
        auto& drag = block.GetGameObject().AddComponent<SlideDrag>();
        drag.targetX = 10;
        world.Step(10);
        EXPECT_EQ(block.GetTransform().Position(), Vector3(0, 0, 0)) << "kinematic and still before the drag";

        drag.Grab();
        world.Step(120);
        const Vector3 stopped = block.GetTransform().Position();
        // The obstacle's left side is at 3 - 0.5 = 2.5, and half the block's width of 1 brings its
        // centre to rest at 2.
        EXPECT_NEAR(stopped.x, 2, 0.05f);
        EXPECT_NEAR(stopped.y, 0, 1e-3f);
        EXPECT_EQ(obstacle.GetTransform().Position(), Vector3(3, 0, 0));

        drag.Drop();
        // A target on the other side would pull the block away if the drag still drove it.
        drag.targetX = -10;
        world.Step(30);
        EXPECT_NEAR(block.GetTransform().Position().x, stopped.x, 1e-4f) << "kinematic again with no velocity";
        const Events seen = TakeEvents();
        EXPECT_NE(std::find(seen.begin(), seen.end(), "Block:CollisionEnter:Obstacle(Untagged)"), seen.end());
    }
}

TEST_F(PhysicsTest, GravityMassAndTeleports) {
    auto& ball = Add<Engine::CircleCollider2D>("Ball", {0, 10, 0});
    auto& body = AddBody(ball, RigidbodyType2D::Dynamic, 1);
    world.StepSeconds(1);
    // Free fall for one second: about g / 2.
    EXPECT_NEAR(ball.GetTransform().Position().y, 10 - 9.81f / 2, 0.2f);
    // The speed after one second is g itself. The tolerance covers the difference between moving
    // in steps and the exact curve.
    EXPECT_NEAR(body.velocity.y, -9.81f, 0.2f);

    // Set by code: the body goes on from there.
    ball.GetTransform().SetPosition({-4, 20, 0});
    // The fall's speed of about 9.8 would carry over to the new place, so it is cleared; with
    // gravity off, five steps leave the ball exactly there.
    body.velocity = {};
    body.gravityScale = 0;
    world.Step(5);
    EXPECT_EQ(ball.GetTransform().Position(), Vector3(-4, 20, 0));

    // A kinematic body keeps its velocity and ignores gravity.
    body.bodyType = RigidbodyType2D::Kinematic;
    body.gravityScale = 1;
    // -4 + 6 * 0.5 = -1 is the expected x. The gravity scale is 1 at this point, so the unchanged
    // y shows that it is ignored.
    body.velocity = {6, 0};
    world.StepSeconds(0.5);
    EXPECT_NEAR(ball.GetTransform().Position().x, -1, 0.11f);
    EXPECT_NEAR(ball.GetTransform().Position().y, 20, 1e-4f);
}

TEST_F(PhysicsTest, FixedRotationKeepsABodyUpright) {
    for (bool fixed : {false, true}) {
        SCOPED_TRACE(fixed ? "fixed rotation" : "free rotation");
        Engine::World::Reset();
        Add("Floor", {0, -1, 0}).SetSize({20, 1});
        // A box dropped onto one corner tips over unless its rotation is fixed.
        auto& box = Add("Box", {0, 1, 0});
        box.GetTransform().SetRotation(Engine::Quaternion::Euler(0, 0, 30));
        // Set after the turn, so it holds the 30 degrees the box has and does not straighten it.
        AddBody(box, RigidbodyType2D::Dynamic, 1).fixedRotation = fixed;
        world.StepSeconds(2);
        const float angle = box.GetTransform().EulerAngles().z;
        if (fixed) {
            EXPECT_NEAR(angle, 30, 1e-3f);
        } else {
            // DeltaAngle takes the short way round, so 359 differs from 30 by 31 and not by 329. A
            // box lying flat is at a multiple of 90, at least 30 away, which clears the limit of
            // 10.
            EXPECT_GT(std::fabs(Engine::Mathf::DeltaAngle(angle, 30)), 10);
        }
    }
}

TEST_F(PhysicsTest, AnEffectorPushesBodiesInsideItWithTheForceSetAtRunTime) {
    auto& area = Add("Fan", {0, 0, 0}, true);
    // The area is a trigger, so it pushes without blocking. It spans y -1 to 1: the ball, at most
    // 0.5 up with a radius of 0.25, stays inside for the whole push, while the other ball at y 5
    // is out of reach.
    area.SetSize({100, 2});
    auto& fan = area.GetGameObject().AddComponent<Engine::AreaEffector2D>();
    auto& ball = Add<Engine::CircleCollider2D>("Ball", {0, 0, 0});
    ball.SetRadius(0.25f);
    auto& body = AddBody(ball, RigidbodyType2D::Dynamic);
    auto& outside = Add<Engine::CircleCollider2D>("Outside", {0, 5, 0});
    AddBody(outside, RigidbodyType2D::Dynamic);

    struct Row {
        const char* what;
        float magnitude;
        float angle;
        float mass;
        Vector2 expected;  // displacement after half a second from rest: F / m * t^2 / 2
    };
    // Here t^2 / 2 is 0.125: a force of 8 on mass 1 gives 1, on mass 2 gives 0.5, and 4 upwards
    // gives 0.5. Angles count from x towards y, so 180 points back along x.
    const std::vector<Row> rows = {
        {"no force", 0, 0, 1, {0, 0}},
        {"force set to 8 along x", 8, 0, 1, {1, 0}},
        {"twice the mass", 8, 0, 2, {0.5f, 0}},
        {"pointing up", 4, 90, 1, {0, 0.5f}},
        {"pointing back", 8, 180, 1, {-1, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        fan.forceMagnitude = row.magnitude;
        fan.forceAngle = row.angle;
        body.mass = row.mass;
        // The same ball serves all rows, so each starts again from rest at the centre.
        body.velocity = {};
        ball.GetTransform().SetPosition({0, 0, 0});
        world.StepSeconds(0.5);
        const Vector3 moved = ball.GetTransform().Position();
        EXPECT_NEAR(moved.x, row.expected.x, 0.1f);
        EXPECT_NEAR(moved.y, row.expected.y, 0.1f);
        EXPECT_EQ(outside.GetTransform().Position(), Vector3(0, 5, 0));
    }
    // The direction turns with the effector's object unless it is global.
    fan.forceMagnitude = 8;
    fan.forceAngle = 0;
    // The object's 90 degrees are added to the force angle of 0, so the 8 points up. With the
    // global angle the object's turn is left out and the force points along x again.
    area.GetTransform().SetRotation(Engine::Quaternion::Euler(0, 0, 90));
    EXPECT_NEAR(fan.WorldForce().y, 8, 1e-4f);
    fan.useGlobalAngle = true;
    EXPECT_NEAR(fan.WorldForce().x, 8, 1e-4f);
}

// Every row drops a ball on a floor and lets the ball's handler change the objects in contact or
// add one. Both sides still have to be told of the contact, even when the reaction destroys one of
// them.
TEST_F(PhysicsTest, CollisionHandlersRunAfterTheStep) {
    struct Row {
        const char* what;
        std::function<void(Engine::Collider2D& self, Engine::Collider2D& other)> reaction;
    };
    const std::vector<Row> rows = {
        {"the body made kinematic and stopped", [](Engine::Collider2D& self, Engine::Collider2D&) {
             auto* body = self.GetComponent<Rigidbody2D>();
             body->bodyType = RigidbodyType2D::Kinematic;
             body->velocity = {};
         }},
        {"the ball destroyed", [](Engine::Collider2D& self, Engine::Collider2D&) { Engine::Destroy(self.GetGameObject()); }},
        {"the floor destroyed", [](Engine::Collider2D&, Engine::Collider2D& other) { Engine::Destroy(other.GetGameObject()); }},
        {"the ball's collider disabled", [](Engine::Collider2D& self, Engine::Collider2D&) { self.SetEnabled(false); }},
        {"another ball instantiated beside it",
         [copies = std::make_shared<int>(0)](Engine::Collider2D& self, Engine::Collider2D&) {
             // The counter is shared because the lambda is copied into the std::function and the
             // vector, and a plain counter would be copied with it. Only the first contact adds a
             // ball, so later ones do not keep adding more.
             if ((*copies)++ == 0) {
                 Engine::Instantiate(self.GetGameObject(), nullptr, self.GetTransform().Position() + Vector3(2, 0, 0),
                                     Engine::Quaternion::Identity());
             }
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Engine::World::Reset();
        Add("Floor", {0, -1, 0}).SetSize({20, 1});
        auto& ball = Add<Engine::CircleCollider2D>("Ball", {0, 1, 0});
        AddBody(ball, RigidbodyType2D::Dynamic, 1);
        // Keeps references to the row and the ball, so it is valid for this pass of the loop only.
        ball.GetComponent<ContactRecorder>()->onCollision = [&row, &ball](Engine::Collider2D& other) { row.reaction(ball, other); };
        world.StepSeconds(2);
        const Events seen = TakeEvents();
        EXPECT_NE(std::find(seen.begin(), seen.end(), "Ball:CollisionEnter:Floor(Untagged)"), seen.end());
        EXPECT_NE(std::find(seen.begin(), seen.end(), "Floor:CollisionEnter:Ball(Untagged)"), seen.end());
        EXPECT_FALSE(world.Log().Contains(Engine::LogLevel::Error, ""));
    }
}

TEST_F(PhysicsTest, BodiesCollidersAndEffectorsComeFromSceneFiles) {
    // The body type is written by its enum name. The values below are read straight after loading,
    // with no step in between, so they are the loaded ones and not a result of the simulation.
    world.LoadSceneText("Run", R"({ "scene": "Run", "objects": [
        { "id": "ball", "name": "Ball", "tag": "Metronome Ball", "transform": { "position": [1, 2, 0] },
          "components": [
            { "type": "CircleCollider2D", "fields": { "radius": 0.3, "offset": [0.1, 0] } },
            { "type": "Rigidbody2D", "fields": { "bodyType": "Kinematic", "gravityScale": 0.5, "mass": 3, "fixedRotation": true } } ] },
        { "id": "fan", "name": "Fan",
          "components": [
            { "type": "BoxCollider2D", "fields": { "size": [4, 2], "isTrigger": true } },
            { "type": "AreaEffector2D", "fields": { "forceAngle": 90, "useGlobalAngle": true } } ] } ] })");
    EXPECT_FALSE(world.Log().Contains(Engine::LogLevel::Error, ""));
    GameObject* ball = world.FindAny("Ball");
    ASSERT_NE(ball, nullptr);
    const auto* circle = ball->GetComponent<Engine::CircleCollider2D>();
    const auto* body = ball->GetComponent<Rigidbody2D>();
    ASSERT_TRUE(circle && body);
    EXPECT_FLOAT_EQ(circle->Radius(), 0.3f);
    // The bounds include the collider's offset: 1 + 0.1 = 1.1.
    EXPECT_EQ(circle->GetBounds().center, Vector3(1.1f, 2, 0));
    EXPECT_EQ(body->bodyType, RigidbodyType2D::Kinematic);
    EXPECT_FLOAT_EQ(body->gravityScale, 0.5f);
    EXPECT_FLOAT_EQ(body->mass, 3);
    EXPECT_TRUE(body->fixedRotation);
    const auto* fan = world.FindAny("Fan")->GetComponent<Engine::AreaEffector2D>();
    ASSERT_NE(fan, nullptr);
    EXPECT_FLOAT_EQ(fan->forceAngle, 90);
    EXPECT_TRUE(fan->useGlobalAngle);
    EXPECT_TRUE(world.FindAny("Fan")->GetComponent<Engine::BoxCollider2D>()->IsTrigger());
}

}  // namespace
}  // namespace PhysicsTests
