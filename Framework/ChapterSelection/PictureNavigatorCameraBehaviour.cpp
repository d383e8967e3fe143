/*
 * Runs the hub camera as a loop around the state machine: a picture's click or ZoomOut sets a
 * moving state, the state handler starts a ZoomAndPan sequence, and the sequence sets the resting
 * state when it ends, which calls the handler again. In a resting state OnUpdate refits the size
 * to the screen; during a move the sequence writes it. The selected picture is kept from the click
 * until the camera is back in ZOOMED_OUT. OnStart has to subscribe to the state machine before a
 * click can move the camera.
 */
#include "Framework/ChapterSelection/PictureNavigatorCameraBehaviour.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/Log.h"
#include "Engine/Render/Camera.h"
#include "Framework/ChapterSelection/BackButtonBehaviour.h"
#include "Framework/ChapterSelection/ClickBarrierBehaviour.h"
#include "Framework/ChapterSelection/CloseUpUI.h"
#include "Framework/ChapterSelection/EasingUtils.h"
#include "Framework/ChapterSelection/PictureFrameBehaviour.h"

namespace Game {

namespace {

// Checked before the two fits below, since they divide by the screen's height and width.
bool ScreenHasArea() { return Engine::Screen::Width() > 0 && Engine::Screen::Height() > 0; }

float ScreenRatio() {
    return static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height());
}

}  // namespace

// The defaults give 16 * 160 / 100 = 25.6 here and 9 * 160 / 100 = 14.4 in Height.
float PictureNavigatorCameraBehaviour::Width() const {
    return AspectRatio.x * static_cast<float>(PixelDensity) / 100.0f;
}

float PictureNavigatorCameraBehaviour::Height() const {
    return AspectRatio.y * static_cast<float>(PixelDensity) / 100.0f;
}

float PictureNavigatorCameraBehaviour::CurrentSize() const {
    const Engine::Camera* camera = mainCamera.Get();
    return camera ? camera->orthographicSize : 0.0f;
}

void PictureNavigatorCameraBehaviour::SetSize(float size) {
    if (Engine::Camera* camera = mainCamera.Get()) camera->orthographicSize = size;
}

float PictureNavigatorCameraBehaviour::GetZoomedOutOrtographicSize() const {
    if (!ScreenHasArea()) return CurrentSize();
    const float density = static_cast<float>(PixelDensity);
    // A screen narrower than the design area is fitted by width: at 1024 by 768 the ratio 1.33 is
    // below 1.78, so the size is 16 * 768 * 160 / 1024 / 200 = 9.6, a view 25.6 wide and 19.2
    // high.
    if (ScreenRatio() < AspectRatio.x / AspectRatio.y) {
        return AspectRatio.x * static_cast<float>(Engine::Screen::Height()) * density /
               static_cast<float>(Engine::Screen::Width()) / 200.0f;
    }
    // On a screen at least as wide as the design area half its height decides, 7.2 with the
    // defaults.
    return AspectRatio.y * density / 200.0f;
}

float PictureNavigatorCameraBehaviour::GetZoomedInOrtographicSize(const PictureFrameBehaviour& frameBehaviour) const {
    if (!ScreenHasArea()) return CurrentSize();
    const Engine::Vector2 size = frameBehaviour.Size();
    // The tighter side decides, so the whole rectangle stays visible: a picture 4 by 3 on a square
    // screen gets 4 * 0.5 = 2, a view of 4 by 4.
    if (ScreenRatio() < size.x / size.y) {
        return size.x * static_cast<float>(Engine::Screen::Height()) / static_cast<float>(Engine::Screen::Width()) *
               0.5f;
    }
    return size.y * 0.5f;
}

void PictureNavigatorCameraBehaviour::OnStart() {
    // Recorded once, as the place each zoom-out pans back to.
    initialCameraPosition = GetTransform().Position();
    mainCamera = GetComponent<Engine::Camera>();
    if (!mainCamera) {
        Engine::Log::Warning("The hub camera \"{0}\" has no camera to zoom.", GetGameObject().Name());
    }
    // Has to follow the camera lookup, because SetSize does nothing while mainCamera is empty.
    SetSize(GetZoomedOutOrtographicSize());
    subscriptions.Add(stateMachine.StateChanged.Subscribe(
        [this](void*, const PictureNavigatorStateMachine::NavigatorStateChangedEventArgs& e) {
            StateMachine_StateChanged(e);
        }));
    Engine::GameObject* parent = framesParent.Get();
    if (!parent) {
        Engine::Log::Warning("The hub camera \"{0}\" has no pictures parent: no picture can be tapped.",
                             GetGameObject().Name());
        return;
    }
    // The pictures are collected once, so one added under the parent later gets no subscription
    // and its clicks start no zoom.
    for (PictureFrameBehaviour* frame : parent->GetComponentsInChildren<PictureFrameBehaviour>()) {
        pictureFrames.emplace_back(frame);
        // The callback holds a handle instead of the raw pointer, so a click whose picture no
        // longer resolves is dropped.
        Engine::Handle<PictureFrameBehaviour> handle(frame);
        subscriptions.Add(frame->Clicked.Subscribe([this, handle](void*, const Engine::EventArgs&) {
            if (PictureFrameBehaviour* sender = handle.Get()) PictureFrame_Clicked(*sender);
        }));
    }
}

void PictureNavigatorCameraBehaviour::OnUpdate() {
    switch (stateMachine.State()) {
    // Refitted on each update, so a change of the screen's shape shows while the camera rests on a
    // picture.
    case NavigatorState::ZOOMED_IN:
        if (const PictureFrameBehaviour* selected = selectedPictureFrame.Get()) {
            SetSize(GetZoomedInOrtographicSize(*selected));
        }
        break;
    case NavigatorState::ZOOMED_OUT:
        SetSize(GetZoomedOutOrtographicSize());
        break;
    default:
        break;  // the running move sets the size
    }
}

// The callbacks capture this, so they must be gone before the component is.
void PictureNavigatorCameraBehaviour::OnDestroy() { subscriptions.Clear(); }

void PictureNavigatorCameraBehaviour::ZoomOut() {
    if (stateMachine.State() != NavigatorState::ZOOMED_IN) {
        Engine::Log::Warning(CannotZoomOutWarning);
        return;
    }
    stateMachine.SetState(NavigatorState::ZOOMING_OUT);
}

void PictureNavigatorCameraBehaviour::PictureFrame_Clicked(PictureFrameBehaviour& sender) {
    // Clicks during a move or while zoomed in are ignored, which keeps the selection unchanged
    // under a running sequence.
    if (stateMachine.State() != NavigatorState::ZOOMED_OUT) return;
    // Stored before the state changes, because the handler reads the selection to find the zoom's
    // target.
    selectedPictureFrame = sender;
    stateMachine.SetState(NavigatorState::ZOOMING_IN);
}

void PictureNavigatorCameraBehaviour::StateMachine_StateChanged(
    const PictureNavigatorStateMachine::NavigatorStateChangedEventArgs& e) {
    ClickBarrierBehaviour* barrier = clickBarrier.Get();
    BackButtonBehaviour* back = backButton.Get();
    PictureFrameBehaviour* selected = selectedPictureFrame.Get();
    switch (e.NewState) {
    case NavigatorState::ZOOMED_OUT:
        if (barrier) barrier->IsZoomedIn(false);
        if (selected) selected->SetColliderEnabled(true);
        // Cleared after the collider is enabled again, since the selection is what tells which
        // picture that is.
        selectedPictureFrame.Reset();
        break;
    case NavigatorState::ZOOMING_IN: {
        if (barrier) barrier->IsZoomedIn(true);
        if (!selected) break;
        const float targetSize = GetZoomedInOrtographicSize(*selected);
        StartSequence(ZoomAndPan(zoomInDuration, targetSize, selected->Center(), NavigatorState::ZOOMED_IN));
        break;
    }
    case NavigatorState::ZOOMED_IN:
        if (barrier) barrier->IsZoomedIn(true);
        // Stays off until the camera is back in ZOOMED_OUT, so the picture takes no presses while
        // it is shown close up.
        if (selected) selected->SetColliderEnabled(false);
        if (back) back->EnableButton();
        if (CloseUpUI* closeUp = selected ? selected->closeUpUI.Get() : nullptr) closeUp->EnableUI();
        break;
    case NavigatorState::ZOOMING_OUT: {
        if (barrier) barrier->IsZoomedIn(true);
        const float targetSize = GetZoomedOutOrtographicSize();
        // The close-up and the back control go before the move starts, the reverse of ZOOMED_IN,
        // where they appear once it has ended.
        if (CloseUpUI* closeUp = selected ? selected->closeUpUI.Get() : nullptr) closeUp->DisableUI();
        if (back) back->DisableButton();
        StartSequence(ZoomAndPan(zoomOutDuration, targetSize, initialCameraPosition, NavigatorState::ZOOMED_OUT));
        break;
    }
    }
}

// Eases position and size together from their present values to the targets, one step a frame,
// then enters the next state. The target position is taken by value, as the sequence lives on
// after the call that made it.
Engine::Sequence PictureNavigatorCameraBehaviour::ZoomAndPan(float duration, float targetSize,
                                                             Engine::Vector3 targetPosition, NavigatorState next) {
    float elapsed = 0;
    Engine::Transform& transform = GetTransform();
    const Engine::Vector3 startPosition = transform.Position();
    // Keeps the camera's own depth; a picture's centre carries the picture's z, and panning to it
    // would move the camera along z as well.
    targetPosition.z = startPosition.z;
    const float startSize = CurrentSize();
    // A duration of 0 still runs the body once, holding the start for a frame with a fraction of
    // 0, before the targets are set below.
    while (elapsed <= duration) {
        const float fraction = duration > 0 ? Engine::Mathf::InverseLerp(0, duration, elapsed) : 0.0f;
        const float t = EasingUtils::EaseInOut(fraction);
        transform.SetPosition(Engine::Vector3::Lerp(startPosition, targetPosition, t));
        SetSize(Engine::Mathf::Lerp(startSize, targetSize, t));
        co_await Engine::NextFrame();
        elapsed += Engine::Clock::DeltaTime();
    }
    // The last step can fall short of the end, as with a duration of 1 and frames of 0.3, where it
    // stops at the fraction 0.9, so the exact targets are set here.
    transform.SetPosition(targetPosition);
    SetSize(targetSize);
    // Comes last, so the handler of the resting state finds the camera already in place.
    stateMachine.SetState(next);
}

void PictureNavigatorCameraBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<PictureNavigatorCameraBehaviour>("PictureNavigatorCameraBehaviour")
        .Field("AspectRatio", &PictureNavigatorCameraBehaviour::AspectRatio)
        .Field("PixelDensity", &PictureNavigatorCameraBehaviour::PixelDensity)
        .Field("showGizmo", &PictureNavigatorCameraBehaviour::showGizmo)
        .Field("framesParent", &PictureNavigatorCameraBehaviour::framesParent)
        .Field("zoomInDuration", &PictureNavigatorCameraBehaviour::zoomInDuration)
        .Field("zoomOutDuration", &PictureNavigatorCameraBehaviour::zoomOutDuration)
        .Field("backButton", &PictureNavigatorCameraBehaviour::backButton)
        .Field("clickBarrier", &PictureNavigatorCameraBehaviour::clickBarrier)
        .Method("ZoomOut", &PictureNavigatorCameraBehaviour::ZoomOut);
}

}  // namespace Game
