#pragma once

#include "Engine/Core/Component.h"

namespace Engine {
class TypeRegistry;
}

namespace Game {

// A collider in front of the hub's wall that catches presses while the camera is away from the
// resting zoomed-out view or the credits pop-up is shown.
class ClickBarrierBehaviour : public Engine::Component {
public:
    void ShowCreditsPanel(bool value);
    void IsZoomedIn(bool value);
    // Stores the value in the given flag, then UpdateState().
    void UpdateStateAbstract(bool& flag, bool value);
    // The collider is enabled exactly when one of the two flags is set.
    void UpdateState();

    bool ShowingCreditsPanel() const { return showCreditsPanel; }
    bool ZoomedIn() const { return isZoomedIn; }

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    bool showCreditsPanel = false;
    bool isZoomedIn = false;
};

}  // namespace Game
