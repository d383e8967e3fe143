/*
 * Fires arrows at the wall and flies them. DesertBricksPointer slides the launcher up and down
 * each frame, and a tap places a new arrow under the level; from then on the arrow moves itself
 * along x until a trigger stops it. The arrow's isMoving links the two: while an arrow under the
 * root still moves, no other can be fired. A target only stops the arrow here, while a bar also
 * starts the clip that destroys it.
 */
#include "Chapters/Chapter9/Stories/DesertStory/Bricks/DesertBricksLauncher.h"

#include "Chapters/Chapter9/Stories/DesertStory/Bricks/DesertBricksRoot.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Template.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Render/ParticleSystem.h"
#include "Framework/Audio/SoundManager.h"

namespace Game {

namespace {
constexpr int DestroyParticles = 80;

void MoveY(Engine::Transform& transform, float y) {
    Engine::Vector3 position = transform.Position();
    position.y = y;
    transform.SetPosition(position);
}
}  // namespace

void DesertBricksArrow::OnUpdate() {
    if (!isMoving) return;
    const float step = speed * Engine::World::Current().DeltaTime();
    Engine::Vector3 position = GetTransform().Position();
    position.x += arrowDirection == ArrowDirection::GO_RIGHT ? step : -step;
    GetTransform().SetPosition(position);
}

void DesertBricksArrow::Stop() {
    // Clearing this also lets the launcher fire again.
    isMoving = false;
    if (auto* trail = trailParticleSystem.Get()) trail->Stop();
}

void DesertBricksArrow::OnTriggerEnter(Engine::Collider2D& other) {
    const auto& object = other.GetGameObject();
    if (object.CompareTag(COLLISION_AIM_TAG)) {
        Stop();
    } else if ((object.CompareTag(COLLISION_LEFT_BAR_TAG) && arrowDirection == ArrowDirection::GO_LEFT) ||
               (object.CompareTag(COLLISION_RIGHT_BAR_TAG) && arrowDirection == ArrowDirection::GO_RIGHT)) {
        // Only the bar ahead counts, so an arrow that starts inside the one behind it flies on.
        Stop();
        if (auto* animator = GetComponent<Engine::Animator>()) animator->SetTrigger("Destroy");
    }
}

void DesertBricksArrow::StartAnimation() {
    if (auto* sound = destroySound.Get()) sound->PlaySound();
    if (auto* particles = destroyParticleSystem.Get()) particles->Emit(DestroyParticles);
}

// Removes the whole object, not just this component.
void DesertBricksArrow::DestroyThis() { Engine::Destroy(GetGameObject()); }

void DesertBricksArrow::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertBricksArrow>("DesertBricksArrow")
        .Field("arrowDirection", &DesertBricksArrow::arrowDirection)
        .Field("speed", &DesertBricksArrow::speed)
        .Field("destroyParticleSystem", &DesertBricksArrow::destroyParticleSystem)
        .Field("trailParticleSystem", &DesertBricksArrow::trailParticleSystem)
        .Field("destroySound", &DesertBricksArrow::destroySound)
        .Method("StartAnimation", &DesertBricksArrow::StartAnimation)
        .Method("DestroyThis", &DesertBricksArrow::DestroyThis);
}

// DOWN means it will climb, so it starts at yMin; UP means it will descend, so it starts at yMax.
void DesertBricksPointer::OnStart() {
    if (auto* moving = pointer.Get()) MoveY(moving->GetTransform(), pointerState == PointerState::DOWN ? yMin : yMax);
}

void DesertBricksPointer::OnUpdate() {
    auto* moving = pointer.Get();
    if (!moving) return;
    auto& transform = moving->GetTransform();
    const float y = transform.Position().y;
    // The turn is decided before the step: with yMax 10, a launcher at 10.2 switches to UP and
    // steps down this frame. It may overshoot a limit by up to one step.
    if (y < yMin) pointerState = PointerState::DOWN;
    if (y > yMax) pointerState = PointerState::UP;
    const float step = speed * Engine::World::Current().DeltaTime();
    MoveY(transform, pointerState == PointerState::DOWN ? y + step : y - step);
}

// Arrows lodged in a target are no longer moving and do not block. Without a root the answer is
// false, which OnPointerDown relies on before it uses root.
bool DesertBricksPointer::CanInstantiateArrow() const {
    const auto* wall = root.Get();
    if (!wall) return false;
    for (const auto* arrow : wall->GetComponentsInChildren<DesertBricksArrow>()) {
        if (arrow->IsMoving()) return false;
    }
    return true;
}

void DesertBricksPointer::PlaySound() {
    if (auto* sound = releaseSound.Get()) sound->PlaySound();
}

void DesertBricksPointer::OnPointerDown() {
    auto* moving = pointer.Get();
    if (!moving || !arrowPrefab || !CanInstantiateArrow()) return;
    const auto shown = root->GetComponentsInChildren<DesertBricksAim>();
    // Without a level to hang the arrow on, nothing is fired and no sound plays.
    if (shown.empty()) return;
    PlaySound();
    // As a child of the level, the arrow is found by the searches under the root, both the one for
    // arrows in flight and the ones that clear the wall.
    Engine::Instantiate(*arrowPrefab, &shown.front()->GetGameObject(), moving->GetTransform().Position(),
                        Engine::Quaternion::Identity());
}

void DesertBricksPointer::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertBricksPointer>("DesertBricksPointer")
        .Field("pointer", &DesertBricksPointer::pointer)
        .Field("yMin", &DesertBricksPointer::yMin)
        .Field("yMax", &DesertBricksPointer::yMax)
        .Field("pointerState", &DesertBricksPointer::pointerState)
        .Field("speed", &DesertBricksPointer::speed)
        .Field("arrowPrefab", &DesertBricksPointer::arrowPrefab)
        .Field("root", &DesertBricksPointer::root)
        .Field("releaseSound", &DesertBricksPointer::releaseSound)
        .Method("PlaySound", &DesertBricksPointer::PlaySound);
}

}  // namespace Game
