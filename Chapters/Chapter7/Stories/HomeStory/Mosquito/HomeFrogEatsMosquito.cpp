/*
 * Plays the frog's catch as one coroutine, started by the hunt controller's Pressed event. The
 * mouth opens, the tongue follows the flying mosquito, drags it back and the mosquito is
 * destroyed; then the mouth closes and the controller is asked whether the hunt is complete.
 * isAnimating spans the whole run, so one catch must end before another begins. The mosquito is
 * held by handle and looked up again after each wait, since it may vanish between frames.
 */
#include "Chapters/Chapter7/Stories/HomeStory/Mosquito/HomeFrogEatsMosquito.h"

#include "Chapters/Chapter7/Stories/HomeStory/Mosquito/HomeMosquitoCheckpoint.h"
#include "Chapters/Chapter7/Stories/HomeStory/Mosquito/HomeMosquitoMovement.h"
#include "Chapters/Chapter7/Stories/HomeStory/HomeStoryActions.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/Log.h"
#include "Engine/Render/LineRenderer.h"
#include "Framework/Audio/SoundManager.h"

#include <cmath>

namespace Game {

namespace {
// A time of zero counts as finished. No upper cap is needed, because the loops stop once elapsed
// exceeds the time.
float Fraction(float elapsed, float time) { return time > 0 ? elapsed / time : 1; }
}  // namespace

void HomeFrogEatsMosquito::OnStart() {
    const auto controllers = Engine::World::Current().FindObjectsOfType<HomeMosquitoCheckpoint>();
    tongue = GetComponent<Engine::LineRenderer>();
    if (controllers.empty()) {
        Engine::Log::Warning("The frog '{0}' finds no mosquito hunt in its scene; it stays still.", GetGameObject().Name());
        return;
    }
    // The handler captures this, so the subscription is kept in pressed and reset in OnDestroy.
    pressed = controllers.front()->Pressed.Subscribe([this](void*, const MosquitoEventArgs& args) {
        if (isAnimating || !args.Mosquito) return;
        StartSequence(Eat(Engine::Handle<HomeMosquitoMovement>(args.Mosquito)));
    });
}

// Works in the plane and takes the depth from the root. With the root at (0, 0) and the mosquito
// at (3, 4), factor 0.5 gives (1.5, 2). Without a root the tip sits on the mosquito, and a
// distance of zero returns early to avoid dividing by it.
Engine::Vector3 HomeFrogEatsMosquito::TipPosition(const Engine::Vector3& mosquito, float factor) const {
    auto* root = startPoint.Get();
    if (!root) return mosquito;
    const auto from = root->GetTransform().Position();
    const float dx = mosquito.x - from.x, dy = mosquito.y - from.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    if (distance <= 0) return from;
    return {from.x + dx / distance * factor * distance, from.y + dy / distance * factor * distance, from.z};
}

void HomeFrogEatsMosquito::SetTip(const Engine::Vector3& position) {
    if (auto* tip = targetPoint.Get()) tip->GetTransform().SetPosition(position);
    if (auto* line = tongue.Get()) line->SetPosition(1, position);
}

Engine::Sequence HomeFrogEatsMosquito::TurnMouth(bool opening) {
    for (float elapsed = 0; elapsed <= mouthTime; elapsed += Engine::Clock::DeltaTime()) {
        const float angle = Fraction(elapsed, mouthTime) * mouthDegrees;
        if (auto* mouth = mouthPoint.Get()) mouth->GetTransform().SetEulerAngles({0, 0, opening ? angle : mouthDegrees - angle});
        co_await Engine::NextFrame();
    }
}

Engine::Sequence HomeFrogEatsMosquito::Eat(Engine::Handle<HomeMosquitoMovement> mosquito) {
    isAnimating = true;
    co_await TurnMouth(true);

    // The line needs its two points before SetTip moves the one at index 1; index 0 stays at the
    // root.
    if (auto* line = tongue.Get()) {
        line->SetPositionCount(2);
        if (auto* root = startPoint.Get()) line->SetPosition(0, root->GetTransform().Position());
    }
    for (float elapsed = 0; elapsed <= catchTime; elapsed += Engine::Clock::DeltaTime()) {
        if (auto* target = mosquito.Get()) SetTip(TipPosition(target->GetTransform().Position(), Fraction(elapsed, catchTime)));
        co_await Engine::NextFrame();
    }
    // Stopped before the drag, so that its own flight does not compete with the positions set
    // below.
    if (auto* target = mosquito.Get()) target->StopFlying();
    for (float elapsed = 0; elapsed <= dragTime; elapsed += Engine::Clock::DeltaTime()) {
        if (auto* target = mosquito.Get()) {
            // The fraction applies to the position already pulled in, so the shares multiply:
            // factors 1, 0.75 and 0.5 bring a distance of 4 to 4, 3 and 1.5.
            const auto tip = TipPosition(target->GetTransform().Position(), 1 - Fraction(elapsed, dragTime));
            SetTip(tip);
            target->GetTransform().SetPosition(tip);
        }
        co_await Engine::NextFrame();
    }
    PlayIfSet(eatSound.Get());
    if (auto* target = mosquito.Get()) Engine::Destroy(target->GetGameObject());

    co_await TurnMouth(false);
    // The closing loop can end short of zero: with mouthTime 0.2 a last frame at 0.19 leaves 1.5
    // of 30 degrees.
    if (auto* mouth = mouthPoint.Get()) mouth->GetTransform().SetEulerAngles({0, 0, 0});
    isAnimating = false;
    // Searched anew, as the controller found in OnStart may be gone after the waits.
    const auto controllers = Engine::World::Current().FindObjectsOfType<HomeMosquitoCheckpoint>();
    if (!controllers.empty()) controllers.front()->ReachMosquitosCheckpoint();
}

void HomeFrogEatsMosquito::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomeFrogEatsMosquito>("HomeFrogEatsMosquito")
        .Field("catchTime", &HomeFrogEatsMosquito::catchTime)
        .Field("dragTime", &HomeFrogEatsMosquito::dragTime)
        .Field("mouthTime", &HomeFrogEatsMosquito::mouthTime)
        .Field("startPoint", &HomeFrogEatsMosquito::startPoint)
        .Field("targetPoint", &HomeFrogEatsMosquito::targetPoint)
        .Field("mouthDegrees", &HomeFrogEatsMosquito::mouthDegrees)
        .Field("mouthPoint", &HomeFrogEatsMosquito::mouthPoint)
        .Field("eatSound", &HomeFrogEatsMosquito::eatSound);
}

}  // namespace Game
