#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector.h"
#include "Engine/Platform/Event.h"
#include "Framework/ChapterSelection/PictureNavigatorStateMachine.h"

#include <vector>

namespace Engine {
class Camera;
class GameObject;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class BackButtonBehaviour;
class ClickBarrierBehaviour;
class PictureFrameBehaviour;

// The hub's orthographic camera: it fits the design area to the screen, zooms and pans onto a
// tapped picture and back, and drives the barrier, the back control and the close-ups from the
// state it enters.
class PictureNavigatorCameraBehaviour : public Engine::Component {
public:
    static constexpr const char* CannotZoomOutWarning = "Could not start zooming out, still doing other stuff.";

    // Editor fields.
    Engine::Vector2 AspectRatio{16, 9};
    int PixelDensity = 160;
    bool showGizmo = true;
    Engine::Handle<Engine::GameObject> framesParent;
    float zoomInDuration = 0;
    float zoomOutDuration = 0;
    Engine::Handle<BackButtonBehaviour> backButton;
    Engine::Handle<ClickBarrierBehaviour> clickBarrier;

    // The design area in world units.
    float Width() const;
    float Height() const;
    NavigatorState state() const { return stateMachine.State(); }
    PictureNavigatorStateMachine& StateMachine() { return stateMachine; }

    // Bound to the close-up's back control: leaves ZOOMED_IN; in any other state only warns.
    void ZoomOut();

    // Half the visible height that shows the whole design area / fills the screen with the
    // picture's rectangle. While the screen has no area both give the camera's present size.
    float GetZoomedOutOrtographicSize() const;
    float GetZoomedInOrtographicSize(const PictureFrameBehaviour& frameBehaviour) const;

    void PictureFrame_Clicked(PictureFrameBehaviour& sender);
    void StateMachine_StateChanged(const PictureNavigatorStateMachine::NavigatorStateChangedEventArgs& e);

    PictureFrameBehaviour* SelectedPictureFrame() const { return selectedPictureFrame.Get(); }
    const std::vector<Engine::Handle<PictureFrameBehaviour>>& PictureFrames() const { return pictureFrames; }
    const Engine::Vector3& InitialCameraPosition() const { return initialCameraPosition; }

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Sequence ZoomAndPan(float duration, float targetSize, Engine::Vector3 targetPosition, NavigatorState next);
    float CurrentSize() const;
    void SetSize(float size);

    Engine::Handle<Engine::Camera> mainCamera;
    Engine::Vector3 initialCameraPosition;
    PictureNavigatorStateMachine stateMachine;
    std::vector<Engine::Handle<PictureFrameBehaviour>> pictureFrames;
    Engine::Handle<PictureFrameBehaviour> selectedPictureFrame;
    Engine::SubscriptionBag subscriptions;
};

}  // namespace Game
