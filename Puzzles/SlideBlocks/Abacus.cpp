/*
 * Checks an abacus whenever a ball is let go. The root collects the balls from the children of its
 * rows, subscribes to their Completed events at start, and on a release compares the balls with
 * their targets. One ball out of place ends the check, so AbacusCompleted is raised only when all
 * of them fit.
 */
#include "Puzzles/SlideBlocks/Abacus.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"

namespace Game {

void AbacusBallDrag::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<AbacusBallDrag>("AbacusBallDrag")
        .Field("correctPosition", &AbacusBallDrag::correctPosition)
        .Field("speed", &AbacusBallDrag::speed);
}

// Built anew on each call, skipping empty row handles and children that are no balls. A ball added
// after the start is therefore checked, but its own release is not heard.
std::vector<AbacusBallDrag*> AbacusRoot::Balls() const {
    std::vector<AbacusBallDrag*> balls;
    for (const auto& handle : wrongLines) {
        const auto* row = handle.Get();
        if (!row) continue;
        const auto& transform = row->GetTransform();
        for (size_t i = 0; i < transform.ChildCount(); ++i)
            if (auto* ball = transform.GetChild(i).GetGameObject().GetComponent<AbacusBallDrag>()) balls.push_back(ball);
    }
    return balls;
}

void AbacusRoot::OnStart() {
    for (const auto& handle : wrongLines) {
        const auto* row = handle.Get();
        if (!row) continue;
        const auto& transform = row->GetTransform();
        for (size_t i = 0; i < transform.ChildCount(); ++i) {
            const auto& child = transform.GetChild(i).GetGameObject();
            if (!child.GetComponent<AbacusBallDrag>())
                Engine::Log::Warning("Abacus {0}: {1} on row {2} is no ball and is left out.", GetGameObject().Name(),
                                     child.Name(), row->Name());
        }
    }
    for (auto* ball : Balls())
        subscriptions.Add(ball->Completed.Subscribe([this](void*, const Engine::EventArgs&) { OnBallReleased(); }));
}

void AbacusRoot::OnDestroy() { subscriptions.Clear(); }

void AbacusRoot::OnBallReleased() {
    for (const auto* ball : Balls()) {
        const auto* target = ball->correctPosition.Get();
        // A ball without a target can never be right, so the abacus is not completed while one
        // exists.
        if (!target) return;
        const Engine::Vector3 a = ball->GetTransform().Position();
        const Engine::Vector3 b = target->GetTransform().Position();
        // Depth is ignored. With epsilon 0.7, a ball off by 0.5 and 0.4 is 0.64 away and fits; off
        // by 0.5 and 0.5 it is about 0.71 away and does not.
        if (Engine::Vector2::Distance({a.x, a.y}, {b.x, b.y}) > epsilon) return;
    }
    AbacusCompleted.Raise(this, Engine::EventArgs{});
}

void AbacusRoot::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<AbacusRoot>("AbacusRoot").Field("wrongLines", &AbacusRoot::wrongLines).Field("epsilon", &AbacusRoot::epsilon);
}

}  // namespace Game
