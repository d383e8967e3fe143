#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Sequence.h"
#include "Engine/Core/Vector.h"
#include "Engine/Platform/Event.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class CheckpointService;
class PlayerProgressService;
class SoundManager;

enum class GunState { SHOOTING = 0, MOVING = 1 };

// One target of the scope: an object on the forest layer and the checkpoint its shot reaches.
struct GunTargetData {
    std::string checkpointName;
    Engine::ObjectHandle target;
};

// The gun scope: dragging moves the forest layer under the fixed crosshair (the scope's own
// position, at the world origin); a press with an unshot target within `radius` of the
// crosshair glides the layer until the target sits under it, fires with particles, sound and a
// recoil, and reaches the target's checkpoint.
class ScopeControllerBehaviour : public Engine::Component {
public:
    // Stateless easing of the glide and the recoil.
    struct Quadratic {
        static constexpr float EaseIn(float t) { return t * t; }
        static constexpr float Flip(float x) { return 1 - x; }
        static constexpr float InOut(float k) {
            const float u = 2 * k;
            return u < 1 ? 0.5f * u * u : -0.5f * ((u - 1) * (u - 3) - 1);
        }
        // 0 -> 1 -> 0 over t in 0..1.
        static constexpr float Spike(float t) { return t <= 0.5f ? EaseIn(t / 0.5f) : EaseIn(Flip(t) / 0.5f); }
    };

    // Editor fields.
    Engine::ObjectHandle forestParent;
    Engine::Vector3 min;
    Engine::Vector3 max;
    std::vector<GunTargetData> targets;
    float radius = 0;
    float moveTime = 0;
    float recoil = 0;
    float recoilTime = 0;
    Engine::ObjectHandle particles;
    Engine::Handle<SoundManager> shootingSound;

    bool Dragging = false;

    GunState State() const { return state; }
    // True from the moment the shot at this checkpoint's target goes off until the checkpoint is
    // reached after the recoil, so a cartridge can be spent as the shot is heard.
    bool HasFiredAt(const std::string& checkpointName) const;
    // Raised as a shot goes off.
    Engine::Event<> ShotFired;

    // The pointer's world point 10 units in front of the main camera (none without one).
    static std::optional<Engine::Vector3> CurrentScreenPoint();
    // Fires at the first unshot target within `radius`, in array order; true when it fired.
    bool CheckClick();
    Engine::Vector3 ClampPosition(float x, float y, float z) const;

    void OnStart() override;
    void OnPointerDown() override;
    void OnPointerHeld() override;
    void OnPointerUp() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Sequence Shoot(GunTargetData target);
    void SetEmission(bool on) const;

    GunState state = GunState::MOVING;
    std::vector<std::string> firedAt;
    Engine::Vector3 initialPosition;
    Engine::Vector3 forestParentInitialPosition;
    CheckpointService* checkpointService = nullptr;
    PlayerProgressService* playerProgressService = nullptr;
};

}  // namespace Game
