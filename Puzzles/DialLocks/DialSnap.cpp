/*
 * Works out where a released dial settles and turns it there in small timed parts, with all angles
 * in degrees. ComputeDialSnap chooses the nearer symbol position and RunDialSnap carries the
 * choice out as a coroutine. That coroutine keeps references to the dial and to shouldSnap, so
 * both must outlive it.
 */
#include "Puzzles/DialLocks/DialSnap.h"

#include "Engine/Core/Quaternion.h"
#include "Engine/Core/Transform.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"

#include <cmath>

namespace Game {

// Measures the way back to the last symbol position and on to the next one. With angle 100, step
// 90 and 4 symbols, backward is 10 after one step and gap is 80, so the dial turns back by 10 to
// symbol 4 - 1 = 3. At 260 the values are 80 and 10, so it turns forward to symbol 1.
DialSnap ComputeDialSnap(float angle, float step, int symbolCount) {
    DialSnap snap;
    // A step of zero would keep the loops below from ending; the negated comparison also catches
    // NaN.
    if (!(step > 0) || !std::isfinite(step)) return snap;
    float backward = angle;
    int backSteps = 0;
    while (backward > step) {
        backward -= step;
        ++backSteps;
    }
    float forward = angle;
    int forwardSteps = 0;
    while (forward < 360 - step) {
        forward += step;
        ++forwardSteps;
    }
    const float gap = 360 - forward;
    if (backward < gap) {
        snap.distance = backward;
        snap.forward = false;
        snap.symbolIndex = backSteps == 0 ? 0 : symbolCount - backSteps;
    } else {
        snap.distance = gap;
        snap.forward = true;
        snap.symbolIndex = forwardSteps;
    }
    return snap;
}

Engine::Sequence RunDialSnap(Engine::Transform& dial, DialSnap snap, float steps, bool& shouldSnap) {
    if (!shouldSnap) co_return;
    const float part = (snap.forward ? snap.distance : -snap.distance) / steps;
    for (int k = 0; static_cast<float>(k) < steps; ++k) {
        dial.Rotate({0, 0, 1}, part);
        co_await Engine::WaitForSeconds(0.01f);
    }
    shouldSnap = false;
}

bool DialPointerAngle(const Engine::Transform& dial, float& angle) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return false;
    const Engine::Vector3 centre = camera->WorldToScreenPoint(dial.Position());
    const Engine::Vector2 pointer = Engine::Input::PointerPosition();
    // The factor turns radians into degrees. The result runs from -180 to 180, unlike DialAngle,
    // which does not matter once it is used as a rotation.
    angle = std::atan2(pointer.y - centre.y, pointer.x - centre.x) * 57.29578f;
    return true;
}

float DialAngle(const Engine::Transform& dial) { return dial.EulerAngles().z; }

}  // namespace Game
