#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Sequence.h"
#include "Engine/Core/Vector.h"
#include "Engine/Platform/Event.h"
#include "Engine/Tweens/Easing.h"

#include <vector>

namespace Engine {
class Button;
class Canvas;
class GameObject;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class SettingsMenuItem;

// The expanding settings button of the room interface: a click turns the button half round and
// fans its item buttons out in a line, the next gathers them back and hides them.
class SettingsMenu : public Engine::Component {
public:
    // Refused outside a room scene and during the final reward (an open animation does not stop it).
    void ToggleMenu();
    // Every item hidden and placed on the button.
    void ResetPositions();

    bool IsExpanded() const { return isExpanded; }
    // The spacing converted from canvas units to screen pixels.
    Engine::Vector2 AdaptedSpacing() const;

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void Expand(const Engine::Vector3& buttonPosition);
    void Collapse(const Engine::Vector3& buttonPosition);
    Engine::Sequence DeactivateLater(Engine::Handle<Engine::GameObject> item, float delay);
    void CancelPendingDeactivations();

    Engine::Handle<Engine::Button> settingsButton;
    std::vector<Engine::Handle<SettingsMenuItem>> menuItems;
    Engine::Vector2 spacing;
    Engine::Handle<Engine::Canvas> parentCanvas;
    float disableDuration = 0;
    float rotationDuration = 0;
    Engine::Ease rotationEase = Engine::DefaultEase;
    float expandDuration = 0;
    Engine::Ease expandEase = Engine::DefaultEase;
    float collapseDuration = 0;
    Engine::Ease collapseEase = Engine::DefaultEase;
    float expandFadeDuration = 0;
    float collapseFadeDuration = 0;

    bool isExpanded = false;
    int itemsCount = 0;
    std::vector<Engine::SequenceHandle> pendingDeactivations;
    Engine::Subscription clickSubscription;
};

}  // namespace Game
