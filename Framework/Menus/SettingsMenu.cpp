/*
 * Runs a button that fans a list of items out along a line and gathers them back. Each accepted
 * click flips `isExpanded` and starts either Expand or Collapse, then spins the button. Collapse
 * leaves one delayed hide per item in `pendingDeactivations`, and Expand has to cancel these
 * before it shows the items again. Running tweens are killed before new ones start, so a click in
 * the middle of an animation simply reverses it.
 */
#include "Framework/Menus/SettingsMenu.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Render/Camera.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Framework/Menus/SettingsMenuItem.h"
#include "Framework/Navigation/NavigationGuard.h"

#include <cmath>

namespace Game {
namespace {

// Canvas units per pixel along one axis; a value that converts nothing usable leaves the spacing as it is.
float Adapt(float value, float canvasSize, int screenSize) {
    if (screenSize <= 0 || canvasSize <= 0) return value;
    // With a canvas 1920 wide on a screen of 960 pixels the ratio is 2, so a spacing of 100
    // becomes 50.
    const float ratio = canvasSize / static_cast<float>(screenSize);
    return std::isfinite(ratio) && ratio > 0 ? value / ratio : value;
}

}  // namespace

void SettingsMenu::OnStart() {
    itemsCount = static_cast<int>(menuItems.size());
    // One slot per item, at the same index as in `menuItems`.
    pendingDeactivations.assign(menuItems.size(), {});
    if (Engine::Button* button = settingsButton.Get()) {
        clickSubscription = button->Clicked.Subscribe([this](void*, const Engine::EventArgs&) { ToggleMenu(); });
        button->GetTransform().SetAsLastSibling();
    }
    ResetPositions();
}

void SettingsMenu::OnDestroy() { clickSubscription.Reset(); }

// Hides the items at once, without tweens, and puts them where the first Expand will move them
// from. Without a button they are still hidden but keep their positions.
void SettingsMenu::ResetPositions() {
    Engine::Button* button = settingsButton.Get();
    for (const auto& handle : menuItems) {
        SettingsMenuItem* item = handle.Get();
        if (!item) continue;
        item->GetGameObject().SetActive(false);
        if (button) item->Trans().SetPosition(button->GetTransform().Position());
    }
}

// Each axis is converted on its own, so a canvas whose proportions differ from the screen's still
// gives usable steps. Without a canvas the spacing is used unconverted.
Engine::Vector2 SettingsMenu::AdaptedSpacing() const {
    const Engine::Canvas* canvas = parentCanvas.Get();
    if (!canvas) return spacing;
    const Engine::Rect rect = canvas->GetRect();
    return {Adapt(spacing.x, rect.width, Engine::Screen::Width()), Adapt(spacing.y, rect.height, Engine::Screen::Height())};
}

// Both early returns come before the flip, so a refused click leaves `isExpanded` in step with
// what is on screen.
void SettingsMenu::ToggleMenu() {
    if (!NavigationGuard::Allows(NavigationGuard::SettingsButton)) return;
    Engine::Button* button = settingsButton.Get();
    if (!button) return;
    isExpanded = !isExpanded;
    // Collapse writes to these slots by item index, so their number must match the items even if
    // the list has changed size since OnStart.
    pendingDeactivations.resize(menuItems.size());
    const Engine::Vector3 buttonPosition = button->GetTransform().Position();
    if (isExpanded) {
        Expand(buttonPosition);
    } else {
        Collapse(buttonPosition);
    }
    Engine::GameObject& buttonObject = button->GetGameObject();
    Engine::Tweens::Kill(buttonObject);
    // Starting from 0 makes each click show the same half turn, wherever a killed turn had
    // stopped.
    Engine::Tweens::Rotate(buttonObject, {0, 0, 1}, 180.0f, rotationDuration,
                           Engine::TweenOptions<float>().WithEase(rotationEase).From(0.0f));
}

// Sends the items back to the button while they fade out, and schedules their hiding separately.
// The hide follows `disableDuration`, not the end of the tweens, so a value shorter than
// `collapseDuration` cuts the movement off.
void SettingsMenu::Collapse(const Engine::Vector3& buttonPosition) {
    for (size_t k = 0; k < menuItems.size(); ++k) {
        SettingsMenuItem* item = menuItems[k].Get();
        if (!item) continue;
        Engine::GameObject& object = item->GetGameObject();
        // The slot is free here: the menu starts collapsed, so an Expand has come before and
        // emptied it.
        pendingDeactivations[k] = StartSequence(DeactivateLater(object, disableDuration));
        // The newest move and fade replace those still running from the last click.
        Engine::Tweens::Kill(object);
        Engine::Tweens::Move(object, buttonPosition, collapseDuration,
                             Engine::TweenOptions<Engine::Vector3>().WithEase(collapseEase));
        if (Engine::Image* image = item->GetImage()) {
            // The fade runs on the image and the move on the object, so each needs its own kill.
            Engine::Tweens::Kill(*image);
            Engine::Tweens::Fade(*image, 0.0f, collapseFadeDuration);
        }
    }
}

void SettingsMenu::Expand(const Engine::Vector3& buttonPosition) {
    // An item hidden by a collapse still pending would vanish in the middle of the fan-out.
    CancelPendingDeactivations();
    const Engine::Vector2 step = AdaptedSpacing();
    for (size_t k = 0; k < menuItems.size(); ++k) {
        SettingsMenuItem* item = menuItems[k].Get();
        if (!item) continue;
        Engine::GameObject& object = item->GetGameObject();
        object.SetActive(true);
        // The first item stands one step away from the button, not on it. With the button at y 300
        // and a step of -50, the items go to 250, 200 and 150. An empty handle leaves a gap in the
        // line, because the factor follows the index.
        const float factor = static_cast<float>(k + 1);
        const Engine::Vector3 target{buttonPosition.x + step.x * factor, buttonPosition.y + step.y * factor,
                                     buttonPosition.z};
        Engine::Tweens::Kill(object);
        Engine::Tweens::Move(object, target, expandDuration, Engine::TweenOptions<Engine::Vector3>().WithEase(expandEase));
        if (Engine::Image* image = item->GetImage()) {
            Engine::Tweens::Kill(*image);
            // The fade starts from fully transparent even if a collapse was interrupted halfway.
            Engine::Tweens::Fade(*image, 1.0f, expandFadeDuration, Engine::TweenOptions<float>().From(0.0f));
        }
    }
}

// Stops the hides still waiting and clears every slot, so a stopped sequence is not stopped a
// second time.
void SettingsMenu::CancelPendingDeactivations() {
    for (auto& pending : pendingDeactivations) {
        if (!pending.Empty()) StopSequence(pending);
        pending = {};
    }
}

Engine::Sequence SettingsMenu::DeactivateLater(Engine::Handle<Engine::GameObject> item, float delay) {
    co_await Engine::WaitForSeconds(delay);
    // The handle is resolved only after the wait, as the item may have gone in the meantime.
    if (Engine::GameObject* object = item.Get()) object->SetActive(false);
}

void SettingsMenu::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<SettingsMenu>("SettingsMenu")
        .Field("settingsButton", &SettingsMenu::settingsButton)
        .Field("menuItems", &SettingsMenu::menuItems)
        .Field("spacing", &SettingsMenu::spacing)
        .Field("parentCanvas", &SettingsMenu::parentCanvas)
        .Field("disableDuration", &SettingsMenu::disableDuration)
        .Field("rotationDuration", &SettingsMenu::rotationDuration)
        .Field("rotationEase", &SettingsMenu::rotationEase)
        .Field("expandDuration", &SettingsMenu::expandDuration)
        .Field("expandEase", &SettingsMenu::expandEase)
        .Field("collapseDuration", &SettingsMenu::collapseDuration)
        .Field("collapseEase", &SettingsMenu::collapseEase)
        .Field("expandFadeDuration", &SettingsMenu::expandFadeDuration)
        .Field("collapseFadeDuration", &SettingsMenu::collapseFadeDuration)
        .Method("ToggleMenu", &SettingsMenu::ToggleMenu);
}

}  // namespace Game
