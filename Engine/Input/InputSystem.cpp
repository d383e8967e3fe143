/*
 * Turns queued raw events into button and key states and pointer hooks, once per run. A run clears
 * the one-frame flags, processes the queue in order, sends the held hook and compares the hover
 * last. Press, hold and release share one handle to the pressed object, and hits come from a
 * raycaster list sorted by order, into which the constructor enters the world colliders.
 */
#include "Engine/Input/InputSystem.h"

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/HookCall.h"
#include "Engine/Core/World.h"
#include "Engine/Input/PointerRaycaster.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Render/Camera.h"

#include <algorithm>
#include <utility>

namespace Engine {

namespace {

// The world colliders: the front-most live collider under the pointer's world point through the
// main camera.
class WorldColliderRaycaster : public PointerRaycaster {
public:
    GameObject* Raycast(Vector2 screenPoint) override {
        const Camera* camera = Camera::Main();
        if (!camera) return nullptr;
        const Vector3 worldPoint = camera->ScreenToWorldPoint(Vector3(screenPoint.x, screenPoint.y, 0));
        Collider2D* hit = Physics2D::OverlapPoint(Vector2(worldPoint));
        return hit ? &hit->GetGameObject() : nullptr;
    }
};

}  // namespace

InputSystem& InputSystem::Current() { return World::Current().System<InputSystem>(); }

InputSystem::InputSystem() : worldColliders(std::make_unique<WorldColliderRaycaster>()) {
    // The subscription member is declared after the raycaster and so destroyed before it, which
    // removes the entry while the raycaster it points to still exists.
    worldCollidersSubscription = AddRaycaster(*worldColliders, WorldCollidersOrder);
}

// Defined here because the header only forward-declares PointerRaycaster, which must be complete
// for its owning pointer to delete it.
InputSystem::~InputSystem() = default;

void InputSystem::Push(const InputEvent& event) { queue.push_back(event); }

Subscription InputSystem::AddRaycaster(PointerRaycaster& raycaster, int order) {
    const uint64_t id = nextRaycasterId++;
    auto& list = *raycasters;
    // Inserting before the first strictly higher order keeps equal orders in the order added:
    // among -1, 0 and 5, a new 0 lands between 0 and 5.
    const auto place = std::find_if(list.begin(), list.end(), [order](const RaycasterEntry& entry) { return entry.order > order; });
    list.insert(place, RaycasterEntry{&raycaster, order, id});
    // The weak pointer lets a subscription outlive this system without touching a freed list.
    // Removal goes by id, since positions shift and one raycaster may be added twice.
    std::weak_ptr<RaycasterList> weak = raycasters;
    return Subscription([weak, id] {
        if (auto alive = weak.lock()) {
            std::erase_if(*alive, [id](const RaycasterEntry& entry) { return entry.id == id; });
        }
    });
}

GameObject* InputSystem::Raycast(Vector2 screenPoint) const {
    for (const RaycasterEntry& entry : *raycasters) {
        if (GameObject* hit = entry.raycaster->Raycast(screenPoint)) return hit;
    }
    return nullptr;
}

GameObject* InputSystem::PressedObject() const {
    GameObject* object = pressed.Get();
    return object && !object->IsDestroying() ? object : nullptr;
}

GameObject* InputSystem::HoveredObject() const { return hovered.Get(); }

void InputSystem::Run(World&) {
    buttonWentDown = false;
    buttonWentUp = false;
    pressedThisFrame = false;
    keysWentDown.fill(false);
    // The queue is swapped out first, so an event pushed by a hook waits for the next run instead
    // of disturbing this loop.
    for (const InputEvent& event : std::exchange(queue, {})) Process(event);
    // Held starts the frame after the press.
    if (buttonHeld && !pressedThisFrame) {
        if (GameObject* target = PressedObject()) Send(*target, &Component::OnPointerHeld, "OnPointerHeld");
    }
    // Runs even without events, because objects can move under a resting pointer.
    UpdateHover();
}

void InputSystem::Process(const InputEvent& event) {
    switch (event.type) {
        case InputEvent::Type::PointerMove:
            position = event.position;
            pointerPresent = true;
            break;
        case InputEvent::Type::PointerDown:
            position = event.position;
            pointerPresent = true;
            // A second down event while the button is held only moves the pointer; the first
            // object keeps the press.
            if (!buttonHeld) Press();
            break;
        case InputEvent::Type::PointerUp:
            position = event.position;
            pointerPresent = true;
            if (buttonHeld) Release();
            break;
        case InputEvent::Type::PointerLeave:
            pointerPresent = false;
            break;
        case InputEvent::Type::KeyDown:
            // A key repeated by the system while held does not go down again.
            if (!keysHeld[Index(event.key)]) keysWentDown[Index(event.key)] = true;
            keysHeld[Index(event.key)] = true;
            break;
        case InputEvent::Type::KeyUp:
            keysHeld[Index(event.key)] = false;
            break;
    }
}

void InputSystem::Press() {
    buttonHeld = true;
    buttonWentDown = true;
    pressedThisFrame = true;
    pressPosition = position;
    GameObject* target = Raycast(position);
    // Stored before the hook, so PressedObject already answers inside OnPointerDown. A press on
    // nothing clears the handle.
    pressed.Reset(target);
    if (target) Send(*target, &Component::OnPointerDown, "OnPointerDown");
}

void InputSystem::Release() {
    buttonHeld = false;
    buttonWentUp = true;
    GameObject* target = PressedObject();
    // Cleared before the hooks, so both run with no pressed object. An object pressed and then
    // released over another gets OnPointerUp alone.
    pressed.Reset();
    if (!target) return;
    Send(*target, &Component::OnPointerUp, "OnPointerUp");
    if (Raycast(position) == target) Send(*target, &Component::OnPointerUpAsButton, "OnPointerUpAsButton");
}

void InputSystem::UpdateHover() {
    GameObject* now = pointerPresent ? Raycast(position) : nullptr;
    GameObject* before = hovered.Get();
    if (now == before) return;
    // Updated before the hooks, so HoveredObject names the new object even during OnPointerExit.
    hovered.Reset(now);
    if (before && !before->IsDestroying()) Send(*before, &Component::OnPointerExit, "OnPointerExit");
    if (now) Send(*now, &Component::OnPointerEnter, "OnPointerEnter");
}

void InputSystem::Send(GameObject& object, void (Component::*hook)(), const char* hookName) {
    for (Component* component : object.Components()) CallHook(*component, hookName, [component, hook] { (component->*hook)(); });
}

}  // namespace Engine
