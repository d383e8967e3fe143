/*
 * Mirrors rigidbodies and solid colliders into a Box2D world, steps it and writes the results back
 * to transforms and velocities. Each step clears the seen marks, syncs bodies before the colliders
 * that hang on them, removes what stayed unseen, settles the masses, then alternates effector
 * forces, solver steps and write-back. Records persist between steps under keys made from instance
 * ids, so unchanged shapes keep their fixtures and contacts. The pose stored in each body record
 * tells a placement changed by game code from one the simulation wrote.
 */
#include "Engine/Physics/BodySimulation.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/AreaEffector2D.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Physics/Shape2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace Engine {

namespace {

// Long frames are simulated in sub-steps no longer than this, up to a limit (the rest of a very
// long frame is dropped rather than stalling the game).
constexpr float MaxSubStep = 1.0f / 60.0f;
constexpr int MaxSubSteps = 8;
constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;
// Placements and shapes differing by less than this are the same.
constexpr float Tolerance = 1e-5f;
constexpr float Friction = 0.4f;
// Weighs a body's shapes against each other by area; ApplyMass then scales the total to a positive
// rigidbody mass.
constexpr float Density = 1.0f;

struct Pose {
    Vector2 position;
    float angle = 0;  // radians, counter-clockwise
};

// Measures where the turned x axis points, which gives the angle about z between -pi and pi; a
// tilt out of the plane counts by its projection.
float AngleOf(const Quaternion& rotation) {
    const Vector3 right = rotation * Vector3(1, 0, 0);
    return std::atan2(right.y, right.x);
}

Pose PoseOf(const Transform& transform) { return {Vector2(transform.Position()), AngleOf(transform.Rotation())}; }

// Angles are compared by their wrapped difference, because a transform yields at most half a turn
// while Box2D keeps counting: 540 and 180 degrees are the same pose.
bool SamePose(const Pose& a, const Pose& b) {
    return std::fabs(a.position.x - b.position.x) <= Tolerance && std::fabs(a.position.y - b.position.y) <= Tolerance &&
           std::fabs(Mathf::DeltaAngle(a.angle * Mathf::Rad2Deg, b.angle * Mathf::Rad2Deg)) <= Tolerance * Mathf::Rad2Deg;
}

Vector2 Rotated(Vector2 v, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// The world shape in the frame of a body placed at `pose`.
Shape2D ToBodySpace(const Shape2D& shape, const Pose& pose) {
    Shape2D local = shape;
    // The centre is a point, so the position is subtracted before turning back; the half edges are
    // directions and only turn. For a body at (2, 0) turned by 90 degrees, the world centre (2, 1)
    // becomes (1, 0).
    local.center = Rotated(shape.center - pose.position, -pose.angle);
    local.halfEdgeX = Rotated(shape.halfEdgeX, -pose.angle);
    local.halfEdgeY = Rotated(shape.halfEdgeY, -pose.angle);
    return local;
}

bool Near(Vector2 a, Vector2 b) { return std::fabs(a.x - b.x) <= Tolerance && std::fabs(a.y - b.y) <= Tolerance; }

bool SameShape(const Shape2D& a, const Shape2D& b) {
    if (a.kind != b.kind || !Near(a.center, b.center)) return false;
    if (a.kind == Shape2D::Kind::Circle) return std::fabs(a.radius - b.radius) <= Tolerance;
    return Near(a.halfEdgeX, b.halfEdgeX) && Near(a.halfEdgeY, b.halfEdgeY);
}

// Box2D cannot hold shapes thinner than its slop (it would replace them by a default box).
bool Simulatable(const Shape2D& shape) {
    if (shape.kind == Shape2D::Kind::Circle) return shape.radius >= b2_linearSlop;
    const float lengthX = shape.halfEdgeX.Magnitude(), lengthY = shape.halfEdgeY.Magnitude();
    if (lengthX < b2_linearSlop || lengthY < b2_linearSlop) return false;
    // The cross product is the product of the lengths times the sine of the angle between the
    // edges, so a box sheared to within about 0.06 degrees of parallel edges is refused as flat.
    const float cross = shape.halfEdgeX.x * shape.halfEdgeY.y - shape.halfEdgeX.y * shape.halfEdgeY.x;
    return std::fabs(cross) >= 1e-3f * lengthX * lengthY;
}

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic: return b2_dynamicBody;
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
    }
    // A value outside the enumeration counts as dynamic.
    return b2_dynamicBody;
}

}  // namespace

// Holds the Box2D world with a record for each body and fixture, and listens to that world's
// contacts. The seen flags separate what the present step still uses from leftovers.
struct BodySimulation::State : b2ContactListener {
    struct BodyRecord {
        Handle<GameObject> object;
        Handle<Rigidbody2D> rigidbody;  // empty for the static body of plain colliders
        b2Body* body = nullptr;
        // The pose last exchanged with the transform, in either direction.
        Pose synced;
        float appliedMass = -1;
        bool massDirty = true;
        bool seen = false;
        std::vector<Collider2D*> colliders;  // this step's solid colliders on the body
    };
    struct FixtureRecord {
        b2Fixture* fixture = nullptr;
        // A key rather than a pointer, so the owner is looked up and its absence noticed.
        uint64_t bodyKey = 0;
        Shape2D shape;  // in the body's frame
        bool seen = false;
    };

    // Step replaces this gravity whenever it is given bodies.
    b2World world{b2Vec2(0, -9.81f)};
    std::unordered_map<uint64_t, BodyRecord> bodies;
    std::unordered_map<int, FixtureRecord> fixtures;  // by collider instance id
    // Points to the caller's list only while Step runs the solver; otherwise null, and contacts
    // are not collected.
    std::vector<Contact>* contacts = nullptr;

    // Box2D keeps the raw pointer, so a State must not change its address; BodySimulation holds it
    // on the heap.
    State() { world.SetContactListener(this); }

    // Box2D calls this from within its step, when the world is locked against changes, so the pair
    // is only noted. A pair that parts and meets again in a later sub-step is entered twice.
    void BeginContact(b2Contact* contact) override {
        if (!contacts) return;
        auto* a = reinterpret_cast<Collider2D*>(contact->GetFixtureA()->GetUserData().pointer);
        auto* b = reinterpret_cast<Collider2D*>(contact->GetFixtureB()->GetUserData().pointer);
        if (a && b) contacts->push_back({a, b});
    }

    // The low bit tells the two kinds of body apart, so one object can own both: id 5 gives key 10
    // for its rigidbody and 11 for its plain colliders. The cast to 32 unsigned bits gives
    // negative ids distinct keys too.
    static uint64_t KeyOf(const GameObject& object, bool plainColliders) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(object.InstanceId())) << 1) | (plainColliders ? 1u : 0u);
    }

    // Finds the object's body or creates it at the transform's present placement. The type counts
    // only at creation; SyncBody applies later changes. The reference stays valid while further
    // bodies are added, since an unordered_map does not move its elements.
    BodyRecord& Record(GameObject& object, bool plainColliders, b2BodyType type) {
        const uint64_t key = KeyOf(object, plainColliders);
        auto it = bodies.find(key);
        if (it != bodies.end()) return it->second;
        BodyRecord& record = bodies[key];
        record.object.Reset(&object);
        record.synced = PoseOf(object.GetTransform());
        b2BodyDef definition;
        definition.type = type;
        definition.position = ToB2(record.synced.position);
        definition.angle = record.synced.angle;
        record.body = world.CreateBody(&definition);
        return record;
    }

    // A placement changed by code since the last write-back moves the body there at once.
    static void Teleport(BodyRecord& record) {
        const Pose pose = PoseOf(record.object->GetTransform());
        if (SamePose(pose, record.synced)) return;
        record.body->SetTransform(ToB2(pose.position), pose.angle);
        // A sleeping body would otherwise stay still at its new place, even in mid-air.
        record.body->SetAwake(true);
        record.synced = pose;
    }

    void SyncBody(Rigidbody2D& rigidbody) {
        BodyRecord& record = Record(rigidbody.GetGameObject(), false, ToB2(rigidbody.bodyType));
        if (record.seen) return;  // a second body on the same object is ignored
        record.seen = true;
        record.rigidbody.Reset(&rigidbody);
        record.colliders.clear();
        b2Body& body = *record.body;
        const b2BodyType type = ToB2(rigidbody.bodyType);
        if (body.GetType() != type) {
            body.SetType(type);
            // Box2D recomputes the mass from the shapes on a type change, which discards the mass
            // set by ApplyMass. The same holds for fixed rotation and for adding or removing
            // fixtures.
            record.massDirty = true;
        }
        body.SetGravityScale(rigidbody.gravityScale);
        if (body.IsFixedRotation() != rigidbody.fixedRotation) {
            body.SetFixedRotation(rigidbody.fixedRotation);
            record.massDirty = true;
        }
        if (rigidbody.mass != record.appliedMass) record.massDirty = true;
        Teleport(record);
        if (type != b2_staticBody) {
            // The component's velocity rules, so a value set by code since the last write-back
            // takes effect here. Zero leaves a resting body asleep.
            const b2Vec2 velocity = ToB2(rigidbody.velocity);
            if (velocity.x != 0 || velocity.y != 0) body.SetAwake(true);
            body.SetLinearVelocity(velocity);
        }
    }

    void SyncCollider(Collider2D& collider) {
        BodyRecord* owner = nullptr;
        uint64_t bodyKey = 0;
        if (Rigidbody2D* rigidbody = collider.AttachedRigidbody()) {
            bodyKey = KeyOf(rigidbody->GetGameObject(), false);
            auto it = bodies.find(bodyKey);
            // The collider joins only a body that SyncBody prepared in this step for exactly this
            // rigidbody. Otherwise it stays unseen, and RemoveUnseen drops any fixture it had.
            if (it == bodies.end() || !it->second.seen || it->second.rigidbody.Get() != rigidbody) return;
            owner = &it->second;
        } else {
            bodyKey = KeyOf(collider.GetGameObject(), true);
            // Plain colliders share one static body per object; the first of them in a step clears
            // the list and moves the body.
            owner = &Record(collider.GetGameObject(), true, b2_staticBody);
            if (!owner->seen) {
                owner->seen = true;
                owner->colliders.clear();
                Teleport(*owner);
            }
        }
        // In the body's frame a shape stays equal while the whole object moves, so ordinary motion
        // rebuilds no fixture.
        const Shape2D shape = ToBodySpace(collider.WorldShape(), owner->synced);
        // A shape that has become too thin leaves its old record unseen, so the old fixture goes
        // as well.
        if (!Simulatable(shape)) return;
        FixtureRecord& record = fixtures[collider.InstanceId()];
        // An unchanged fixture is kept, because a new one would begin its contacts again and
        // report them anew. The old one is removed before bodyKey changes, since RemoveFixture
        // finds its body by that key.
        if (!record.fixture || record.bodyKey != bodyKey || !SameShape(record.shape, shape)) {
            if (record.fixture) RemoveFixture(record);
            record.fixture = CreateFixture(*owner->body, collider, shape);
            record.bodyKey = bodyKey;
            record.shape = shape;
            owner->massDirty = true;
        }
        record.seen = true;
        owner->colliders.push_back(&collider);
    }

    static b2Fixture* CreateFixture(b2Body& body, Collider2D& collider, const Shape2D& shape) {
        b2FixtureDef definition;
        b2PolygonShape polygon;
        b2CircleShape circle;
        if (shape.kind == Shape2D::Kind::Circle) {
            circle.m_p = ToB2(shape.center);
            circle.m_radius = shape.radius;
            definition.shape = &circle;
        } else {
            const Vector2 c = shape.center, u = shape.halfEdgeX, v = shape.halfEdgeY;
            // Half edges reach from the centre to the middle of a side, so their sums and
            // differences give the corners: centre (0, 0) with (2, 0) and (0, 1) yields (2, 1),
            // (-2, 1), (-2, -1) and (2, -1). Box2D builds the hull itself, so a mirrored box with
            // the opposite winding works too.
            const b2Vec2 corners[4] = {ToB2(c + u + v), ToB2(c - u + v), ToB2(c - u - v), ToB2(c + u - v)};
            polygon.Set(corners, 4);
            definition.shape = &polygon;
        }
        definition.density = Density;
        definition.friction = Friction;
        // BeginContact reads the collider back from here. The pointer is raw, so the fixture of a
        // collider no longer passed to Step must go before the solver runs.
        definition.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
        // Box2D copies the shape, so the local polygon and circle may end with this call.
        return body.CreateFixture(&definition);
    }

    void RemoveFixture(FixtureRecord& record) {
        auto owner = bodies.find(record.bodyKey);
        if (owner != bodies.end()) {
            owner->second.body->DestroyFixture(record.fixture);
            owner->second.massDirty = true;
        }
        record.fixture = nullptr;
    }

    void RemoveUnseen() {
        // Fixtures go first, while their bodies still exist, because DestroyBody also frees the
        // fixtures on a body.
        for (auto it = fixtures.begin(); it != fixtures.end();) {
            if (it->second.seen) {
                ++it;
                continue;
            }
            if (it->second.fixture) RemoveFixture(it->second);
            it = fixtures.erase(it);
        }
        for (auto it = bodies.begin(); it != bodies.end();) {
            if (it->second.seen) {
                ++it;
                continue;
            }
            world.DestroyBody(it->second.body);
            it = bodies.erase(it);
        }
    }

    void ApplyMass() {
        for (auto& [key, record] : bodies) {
            Rigidbody2D* rigidbody = record.rigidbody.Get();
            // Static bodies of plain colliders have no rigidbody and are passed over here.
            if (!record.massDirty || !rigidbody) continue;
            record.massDirty = false;
            record.appliedMass = rigidbody->mass;
            if (record.body->GetType() != b2_dynamicBody) continue;
            // Starts again from the mass of the shapes, so that the factor below does not build on
            // an earlier override.
            record.body->ResetMassData();
            b2MassData data;
            record.body->GetMassData(&data);
            // A body without shapes, or a mass that is not positive, keeps Box2D's own mass.
            if (data.mass <= 0 || !(rigidbody->mass > 0)) continue;
            // The inertia grows with the mass, which keeps its distribution: shapes of mass 2 and
            // inertia 0.5 under a rigidbody mass of 6 get factor 3 and inertia 1.5.
            const float factor = rigidbody->mass / data.mass;
            data.mass = rigidbody->mass;
            data.I *= factor;
            record.body->SetMassData(&data);
        }
    }

    void ApplyEffectors(const std::vector<AreaEffector2D*>& effectors) {
        for (AreaEffector2D* effector : effectors) {
            const Vector2 force = effector->WorldForce();
            // Applying a force wakes the body, so an effector without force is skipped and lets
            // sleepers rest.
            if (force.x == 0 && force.y == 0) continue;
            std::vector<Shape2D> areas;
            for (Collider2D* area : effector->GetComponents<Collider2D>()) {
                if (area->IsActiveAndEnabled()) areas.push_back(area->WorldShape());
            }
            if (areas.empty()) continue;
            for (auto& [key, record] : bodies) {
                if (!record.rigidbody.Get() || record.body->GetType() != b2_dynamicBody) continue;
                const bool inside = std::any_of(record.colliders.begin(), record.colliders.end(), [&areas](Collider2D* collider) {
                    const Shape2D shape = collider->WorldShape();
                    return std::any_of(areas.begin(), areas.end(), [&shape](const Shape2D& area) { return Shape2D::Overlap(area, shape); });
                });
                // One effector pushes a body once, however many of its colliders overlap, while
                // several effectors add up. Box2D clears forces after its step, so they are
                // applied again before each sub-step.
                if (inside) record.body->ApplyForceToCenter(ToB2(force), true);
            }
        }
    }

    void WriteBack() {
        for (auto& [key, record] : bodies) {
            Rigidbody2D* rigidbody = record.rigidbody.Get();
            if (!rigidbody || record.body->GetType() == b2_staticBody) continue;
            Transform& transform = record.object->GetTransform();
            const Vector2 position = FromB2(record.body->GetPosition());
            // The simulation knows only the plane, so the transform keeps its own z.
            transform.SetPosition(Vector3(position.x, position.y, transform.Position().z));
            // The rotation is rewritten only after a real turn, since the new one is purely about
            // z and would wipe out a tilt.
            if (!rigidbody->fixedRotation && std::fabs(record.body->GetAngle() - record.synced.angle) > Tolerance) {
                transform.SetRotation(Quaternion::AngleAxis(record.body->GetAngle() * Mathf::Rad2Deg, Vector3::Forward()));
            }
            // Remembering what was just written keeps Teleport from taking the simulation's own
            // motion for a move by code.
            record.synced = {position, record.body->GetAngle()};
            rigidbody->velocity = FromB2(record.body->GetLinearVelocity());
        }
    }
};

BodySimulation::BodySimulation() : state(std::make_unique<State>()) {}

// State is defined only here, so the destructor that frees it must follow its definition.
BodySimulation::~BodySimulation() = default;

size_t BodySimulation::BodyCount() const { return state->bodies.size(); }

void BodySimulation::Step(float deltaTime, Vector2 gravity, const std::vector<Rigidbody2D*>& bodies,
                          const std::vector<Collider2D*>& colliders, const std::vector<AreaEffector2D*>& effectors,
                          std::vector<Contact>& contacts) {
    State& s = *state;
    for (auto& [key, record] : s.bodies) record.seen = false;
    for (auto& [id, record] : s.fixtures) record.seen = false;
    // Without rigidbodies nothing is synced, and RemoveUnseen then empties the Box2D world; static
    // bodies are created again once a rigidbody appears.
    if (!bodies.empty()) {
        s.world.SetGravity(ToB2(gravity));
        for (Rigidbody2D* body : bodies) s.SyncBody(*body);
        for (Collider2D* collider : colliders) {
            if (!collider->IsTrigger()) s.SyncCollider(*collider);
        }
    }
    s.RemoveUnseen();
    // Syncing and removal have run even when no time passes, so no leftover record outlasts the
    // call. The negated test also stops a deltaTime that is not a number.
    if (bodies.empty() || !(deltaTime > 0)) return;
    s.ApplyMass();

    // For 0.04 seconds the quotient 2.4 rounds up to 3 sub-steps of about 0.0133. For 0.5 seconds
    // about 30 would be needed; 8 of 1/60 run and some 0.37 seconds are dropped.
    const int subSteps = std::clamp(static_cast<int>(std::ceil(deltaTime / MaxSubStep)), 1, MaxSubSteps);
    const float subStep = std::min(deltaTime / static_cast<float>(subSteps), MaxSubStep);
    s.contacts = &contacts;
    for (int i = 0; i < subSteps; ++i) {
        s.ApplyEffectors(effectors);
        s.world.Step(subStep, VelocityIterations, PositionIterations);
        // Written back in each sub-step because ApplyEffectors tests the colliders' world shapes,
        // which must show where the bodies are now.
        s.WriteBack();
    }
    s.contacts = nullptr;
}

}  // namespace Engine
