#pragma once

#include "Engine/Core/FrameSystem.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector.h"
#include "Engine/Input/InputEvent.h"
#include "Engine/Platform/Event.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Component;
class GameObject;
class PointerRaycaster;
class World;

// The world's pointer and key input, run in the frame's pointer phase. Raw events arrive through
// Push (the window backend and the test driver use the same queue) and are handled in the next
// pointer phase, in the order pushed:
//   - a press asks the raycasters in order (the UI first, then the world colliders: the
//     front-most live collider under the pointer through the main camera) and sends
//     OnPointerDown to the object found; that object alone holds the press until the release,
//     whatever happens to its collider meanwhile (only its destruction ends the press);
//   - every frame after the press while the button stays down, OnPointerHeld, moved or not;
//   - the release sends OnPointerUp to the pressed object wherever the pointer is, then
//     OnPointerUpAsButton when the object under the pointer is still that object;
//   - after the events, the object under the pointer is compared with the last one: OnPointerExit
//     to the old, OnPointerEnter to the new.
// Every hook goes to every component of the object, in component order.
class InputSystem : public FrameSystem {
public:
    static constexpr FramePhase Phase = FramePhase::PointerInput;
    // The place of the world colliders among the raycasters.
    static constexpr int WorldCollidersOrder = 0;

    // The current world's input.
    static InputSystem& Current();

    InputSystem();
    ~InputSystem() override;

    void Push(const InputEvent& event);

    // Adds a raycaster, asked before those of a higher order (equal orders: the earlier added
    // first). The UI registers with a negative order to come before the world colliders. The
    // raycaster must outlive the subscription, which removes it.
    [[nodiscard]] Subscription AddRaycaster(PointerRaycaster& raycaster, int order);
    // The object that takes the pointer at a screen point now, or nullptr.
    GameObject* Raycast(Vector2 screenPoint) const;

    void Run(World& world) override;

    // Polling, valid from this frame's pointer phase to the next one.
    bool PrimaryButtonDown() const { return buttonWentDown; }
    bool PrimaryButtonUp() const { return buttonWentUp; }
    bool PrimaryButtonHeld() const { return buttonHeld; }
    bool KeyDown(Key key) const { return keysWentDown[Index(key)]; }
    bool KeyHeld(Key key) const { return keysHeld[Index(key)]; }
    // The last screen position of the pointer.
    Vector2 PointerPosition() const { return position; }
    // Where the current (or last) press began.
    Vector2 PressPosition() const { return pressPosition; }
    // False before the first pointer event and after the pointer left the screen.
    bool HasPointer() const { return pointerPresent; }
    // The object holding the current press, or nullptr.
    GameObject* PressedObject() const;
    // The object under the pointer at the end of the last pointer phase, or nullptr.
    GameObject* HoveredObject() const;

private:
    struct RaycasterEntry {
        PointerRaycaster* raycaster;
        int order;
        uint64_t id;
    };
    using RaycasterList = std::vector<RaycasterEntry>;

    static size_t Index(Key key) { return static_cast<size_t>(key); }
    void Process(const InputEvent& event);
    void Press();
    void Release();
    void UpdateHover();
    static void Send(GameObject& object, void (Component::*hook)(), const char* hookName);

    std::vector<InputEvent> queue;
    std::shared_ptr<RaycasterList> raycasters = std::make_shared<RaycasterList>();
    uint64_t nextRaycasterId = 1;
    std::unique_ptr<PointerRaycaster> worldColliders;
    Subscription worldCollidersSubscription;

    Vector2 position;
    Vector2 pressPosition;
    bool pointerPresent = false;
    bool buttonHeld = false;
    bool buttonWentDown = false;
    bool buttonWentUp = false;
    bool pressedThisFrame = false;
    Handle<GameObject> pressed;
    Handle<GameObject> hovered;
    std::array<bool, KeyCount> keysWentDown{};
    std::array<bool, KeyCount> keysHeld{};
};

}  // namespace Engine
