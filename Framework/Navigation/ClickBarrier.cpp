#include "Framework/Navigation/ClickBarrier.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Platform/Log.h"
#include "GameController/GameController.h"
#include "GameController/Hints/HintService.h"
#include "GameController/Rooms/RoomScene.h"

namespace Game {

void ClickBarrier::OnStart() {
    GameController& controller = GameController::Instance();
    hintService = controller.HintService();
    boxCollider = GetComponent<Engine::BoxCollider2D>();
    if (!boxCollider) {
        Engine::Log::Warning("ClickBarrier on \"{0}\" has no BoxCollider2D: it blocks nothing.", GetGameObject().Name());
    }
    Refresh();
}

// After the animators and the update pass, so the next frame's pointer events already meet the
// state this frame ended in: a pop-up closed by its closing animation blocks no tap after it.
void ClickBarrier::OnLateUpdate() { Refresh(); }

void ClickBarrier::Refresh() {
    if (Engine::BoxCollider2D* collider = boxCollider.Get()) {
        collider->SetEnabled(IsHintDisplaying() || IsAnimationPlaying() || IsSoundsPanelActive());
    }
}

bool ClickBarrier::IsHintDisplaying() const {
    const Hint* hint = hintService ? hintService->ToBeDisplayed() : nullptr;
    // The room scene shown now: another room scene on the same engine scene keeps this barrier.
    return hint && SameRoomScene(hint->RoomScene.get(), GameController::Instance().CurrentRoomScene().get());
}

bool ClickBarrier::IsAnimationPlaying() const { return GameController::Instance().IsAnimationPlaying(); }

bool ClickBarrier::IsSoundsPanelActive() const {
    const Engine::GameObject* panel = soundsPanel.Get();
    return panel && panel->ActiveInHierarchy();
}

void ClickBarrier::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<ClickBarrier>("ClickBarrier").Field("soundsPanel", &ClickBarrier::soundsPanel);
}

}  // namespace Game
