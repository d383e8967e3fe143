/*
 * Lets either the pointer or a running shot move the forest layer, never both: drags need MOVING,
 * and a shot holds SHOOTING. A press first goes to CheckClick, which may start Shoot; a drag
 * begins only when no shot did. Shoot runs across frames: it glides the layer, raises ShotFired,
 * plays the recoil, reaches the checkpoint and gives the layer back. Meanwhile firedAt covers the
 * time between the shot and the reached checkpoint, so listeners can count the shot at once.
 */
#include "Chapters/Chapter10/Stories/TempleStory/Scope/ScopeControllerBehaviour.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/Log.h"
#include "Engine/Render/ParticleSystem.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/GameController.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"
#include "Puzzles/Common/PointerDrag.h"

#include <algorithm>

namespace Game {

namespace {
constexpr float PointerDepth = 10.0f;
constexpr const char* MissingSoundWarning = "The scope '{0}' has no shooting sound; its shots are silent.";
}  // namespace

std::optional<Engine::Vector3> ScopeControllerBehaviour::CurrentScreenPoint() { return PointerWorldPoint(PointerDepth); }

// Applied to drags only; Shoot sets the layer's position directly.
Engine::Vector3 ScopeControllerBehaviour::ClampPosition(float x, float y, float z) const {
    return {Engine::Mathf::Clamp(x, min.x, max.x), Engine::Mathf::Clamp(y, min.y, max.y), z};
}

void ScopeControllerBehaviour::OnStart() {
    auto& game = GameController::Instance();
    checkpointService = game.CheckpointService();
    playerProgressService = game.PlayerProgressService();
    state = GunState::MOVING;
    if (!shootingSound.Get()) Engine::Log::Warning(MissingSoundWarning, GetGameObject().Name());
}

bool ScopeControllerBehaviour::HasFiredAt(const std::string& checkpointName) const {
    return std::find(firedAt.begin(), firedAt.end(), checkpointName) != firedAt.end();
}

bool ScopeControllerBehaviour::CheckClick() {
    if (!playerProgressService) return false;
    const Engine::Vector3 crosshair = GetTransform().Position();
    for (const auto& target : targets) {
        auto* object = target.target.Get();
        if (!object || playerProgressService->HasReached(target.checkpointName)) continue;
        // The distance is 3D, so a difference in depth counts too, and a target at exactly
        // `radius` is hit.
        if (Engine::Vector3::Distance(object->GetTransform().Position(), crosshair) > radius) continue;
        // One shot per press: several targets in reach would otherwise fight over the layer.
        state = GunState::SHOOTING;
        // SHOOTING is set before the start because Shoot itself puts MOVING back; set afterwards,
        // it could overwrite that and lock the gun.
        StartSequence(Shoot(target));
        return true;
    }
    return false;
}

void ScopeControllerBehaviour::OnPointerDown() {
    if (!Dragging && state == GunState::MOVING) CheckClick();
    // Tested again because CheckClick may just have changed the state; a press that fired must not
    // also start a drag.
    if (state != GunState::MOVING || Dragging) return;
    auto* layer = forestParent.Get();
    const auto pointer = CurrentScreenPoint();
    if (!layer || !pointer) return;
    Dragging = true;
    initialPosition = *pointer;
    forestParentInitialPosition = layer->GetTransform().Position();
}

void ScopeControllerBehaviour::OnPointerHeld() {
    if (!Dragging || state != GunState::MOVING) return;
    auto* layer = forestParent.Get();
    const auto pointer = CurrentScreenPoint();
    if (!layer || !pointer) return;
    // Measured from the start of the drag, not from the last frame, so clamping adds no drift. A
    // layer starting at x 1 with the pointer going from 4 to 6.5 wants 3.5 and stops at a max of
    // 3; with the pointer back at 5 it is at 2.
    const Engine::Vector3 moved = forestParentInitialPosition + (*pointer - initialPosition);
    layer->GetTransform().SetPosition(ClampPosition(moved.x, moved.y, moved.z));
}

void ScopeControllerBehaviour::OnPointerUp() { Dragging = false; }

void ScopeControllerBehaviour::SetEmission(bool on) const {
    if (auto* object = particles.Get()) {
        if (auto* system = object->GetComponent<Engine::ParticleSystem>()) {
            system->SetEmissionEnabled(on);
            if (on) system->Play();
        }
    }
}

// The target is taken by value: the copy lives in the coroutine and stays valid between frames,
// even if `targets` changes.
Engine::Sequence ScopeControllerBehaviour::Shoot(GunTargetData target) {
    auto* layerObject = forestParent.Get();
    auto* targetObject = target.target.Get();
    if (!layerObject || !targetObject) {
        state = GunState::MOVING;
        co_return;
    }
    auto& layer = layerObject->GetTransform();
    const Engine::Vector3 p0 = layer.Position();
    // Moving the layer by minus the target's position carries the target to the world origin. A
    // layer at (2, 0, 0) with its target at (3, 1, 0) ends at (-1, -1, 0). This relies on the
    // scope standing at the origin, where s is zero and the glide starts from p0 without a jump.
    const Engine::Vector3 t = -targetObject->GetTransform().Position();
    const Engine::Vector3 s = GetTransform().Position();

    float elapsed = 0;
    // A moveTime of 0 skips the glide and so the division; the line after the loop then places the
    // layer exactly.
    while (moveTime > 0 && elapsed <= moveTime) {
        layer.SetPosition(p0 + Engine::Vector3::Lerp(s, t, Quadratic::InOut(elapsed / moveTime)));
        co_await Engine::NextFrame();
        // The object may be gone after the wait, and `layer` is a plain reference into it, so the
        // handle is asked before each use.
        if (!forestParent.Get()) co_return;
        elapsed += Engine::Clock::DeltaTime();
    }

    layer.SetPosition(p0 + t);
    // Under the layer, the particles ride along with the recoil.
    if (auto* sparks = particles.Get()) sparks->GetTransform().SetParent(&layer, true);
    SetEmission(true);
    const Engine::Vector3 r0 = layer.Position();
    const Engine::Vector3 r1{r0.x, r0.y - recoil, r0.z};
    elapsed = 0;
    if (auto* sound = shootingSound.Get()) sound->PlaySound();
    // Must come before ShotFired, whose handlers ask HasFiredAt.
    firedAt.push_back(target.checkpointName);
    ShotFired.Raise(this, {});

    while (recoilTime > 0 && elapsed <= recoilTime) {
        // The layer drops by `recoil` and returns: a quarter of the way at 0.25 of recoilTime,
        // fully at 0.5, a quarter again at 0.75.
        layer.SetPosition(Engine::Vector3::Lerp(r0, r1, Quadratic::Spike(elapsed / recoilTime)));
        co_await Engine::NextFrame();
        if (!forestParent.Get()) co_return;
        elapsed += Engine::Clock::DeltaTime();
    }

    layer.SetPosition(r0);
    if (auto* sparks = particles.Get()) {
        sparks->GetTransform().SetParent(&GetTransform(), true);
        sparks->GetTransform().SetPosition(GetTransform().Position());
    }
    SetEmission(false);
    if (playerProgressService && !playerProgressService->HasReached(target.checkpointName)) {
        if (const auto* checkpoint = FindCheckpoint(checkpointService, target.checkpointName, *this)) {
            playerProgressService->ReachCheckpoint(checkpoint);
        }
    }
    // Removed only after the checkpoint is reached, so HasReached already answers for the shot and
    // the cartridge count does not dip.
    firedAt.erase(std::remove(firedAt.begin(), firedAt.end(), target.checkpointName), firedAt.end());
    state = GunState::MOVING;
}

void ScopeControllerBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.RegisterEnum<GunState>({{"SHOOTING", GunState::SHOOTING}, {"MOVING", GunState::MOVING}});
    registry.RegisterRecord<GunTargetData>()
        .Field("checkpointName", &GunTargetData::checkpointName)
        .Field("target", &GunTargetData::target);
    registry.Register<ScopeControllerBehaviour>("ScopeControllerBehaviour")
        .Field("forestParent", &ScopeControllerBehaviour::forestParent)
        .Field("min", &ScopeControllerBehaviour::min)
        .Field("max", &ScopeControllerBehaviour::max)
        .Field("targets", &ScopeControllerBehaviour::targets)
        .Field("radius", &ScopeControllerBehaviour::radius)
        .Field("moveTime", &ScopeControllerBehaviour::moveTime)
        .Field("recoil", &ScopeControllerBehaviour::recoil)
        .Field("recoilTime", &ScopeControllerBehaviour::recoilTime)
        .Field("particles", &ScopeControllerBehaviour::particles)
        .Field("shootingSound", &ScopeControllerBehaviour::shootingSound);
}

}  // namespace Game
