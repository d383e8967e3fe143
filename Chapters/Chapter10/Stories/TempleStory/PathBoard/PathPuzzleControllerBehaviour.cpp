/*
 * Runs a board on which a circle travels along a graph and two buttons turn part of the track.
 * OnStart builds the graph, shares it with the circle and subscribes to the circle and buttons; a
 * click starts Rotate, which turns the track and then swaps the edges that belong to the old
 * orientation for those of the new one. When the circle reports the finish, input stops, and
 * ShowSolved waits, reaches the checkpoint and changes the scene. The state field keeps turns and
 * drags apart, and solving lets the finish count once.
 */
#include "Chapters/Chapter10/Stories/TempleStory/PathBoard/PathPuzzleControllerBehaviour.h"

#include "Chapters/Chapter10/Stories/TempleStory/PathBoard/PathCircleBehaviour.h"
#include "Chapters/Chapter10/Stories/TempleStory/PathBoard/PathRotateButtonBehaviour.h"
#include "Chapters/Chapter10/Stories/TempleStory/TempleEasing.h"
#include "Chapters/Chapter10/Stories/TempleStory/TempleSceneChange.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/Log.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/GameController.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

namespace Game {

void PathPuzzleControllerBehaviour::OnStart() {
    // Built first, because the check below and the circle's starting edge both read it.
    CreateGraph();
    // Without an edge there is nowhere to put the circle; without orientations a turn has no step.
    if (graph->Edges().empty()) {
        Engine::Log::Error(NoEdgesError, GetGameObject().Name());
        return;
    }
    if (conditionalEdges.empty()) {
        Engine::Log::Error(NoOrientationsError, GetGameObject().Name());
        return;
    }
    auto* travelling = circle.Get();
    if (!travelling) return;
    // The circle starts on the first fixed edge: the edges of the current orientation are added
    // only further down.
    travelling->Initialize(graph, graph->Edges().front());
    subscriptions.Add(travelling->ReachedFinishPosition.Subscribe(
        [this](void*, const Engine::EventArgs&) { Circle_ReachedFinishPosition(); }));
    if (auto* button = leftButton.Get()) {
        subscriptions.Add(button->Clicked.Subscribe([this](void*, const Engine::EventArgs&) { LeftButton_Clicked(); }));
        button->IsInteractable = true;
    }
    if (auto* button = rightButton.Get()) {
        subscriptions.Add(button->Clicked.Subscribe([this](void*, const Engine::EventArgs&) { RightButton_Clicked(); }));
        button->IsInteractable = true;
    }
    UnderstandRotationState();
    // Enabled last, when the graph also holds the edges of the current orientation.
    travelling->IsInteractable = true;
}

void PathPuzzleControllerBehaviour::CreateGraph() {
    // The circle holds this same object as const, so edges added or removed here reach it without
    // a new Initialize.
    graph = std::make_shared<PathPuzzleGraph>();
    for (const auto& node : nodes) graph->AddNode(node.gameObject.Get());
    for (const auto& edge : edges) graph->AddEdge(edge.gameObject1.Get(), edge.gameObject2.Get(), edge.isRotational);
}

void PathPuzzleControllerBehaviour::UnderstandRotationState() {
    // The index must lie within conditionalEdges: OnStart stops on an empty list, and
    // IncrementRotationState wraps each change. The edges are added as rotational, which Rotate
    // checks to decide whether the circle rides along.
    for (const auto& edge : conditionalEdges[static_cast<size_t>(rotationIndex)].edges) {
        graph->AddEdge(edge.gameObject1.Get(), edge.gameObject2.Get(), true);
    }
}

void PathPuzzleControllerBehaviour::IncrementRotationState(int delta) {
    // The old orientation's edges go first, while rotationIndex still points at them.
    for (const auto& edge : conditionalEdges[static_cast<size_t>(rotationIndex)].edges) {
        graph->RemoveEdge(edge.gameObject1.Get(), edge.gameObject2.Get());
    }
    // With four orientations, a left turn from 0 asks for -1 and wraps to 3; a right turn from 3
    // asks for 4 and wraps to 0.
    rotationIndex = NegativeMod(rotationIndex + delta, static_cast<int>(conditionalEdges.size()));
    UnderstandRotationState();
}

// A turn is 360 / n degrees as a division of floats.
void PathPuzzleControllerBehaviour::LeftButton_Clicked() {
    // With four orientations this is -90 degrees and one step back. Angle and step must keep
    // matching signs, or the picture and the graph drift apart.
    StartTurn(-360.0f / static_cast<float>(conditionalEdges.size()), -1);
}

void PathPuzzleControllerBehaviour::RightButton_Clicked() {
    StartTurn(360.0f / static_cast<float>(conditionalEdges.size()), 1);
}

void PathPuzzleControllerBehaviour::StartTurn(float angles, int increment) {
    const auto* travelling = circle.Get();
    // A click during a turn or a drag is dropped, not queued.
    if (state != PathPuzzleState::IDLE || !travelling || travelling->Dragging) return;
    StartSequence(Rotate(angles, increment));
}

void PathPuzzleControllerBehaviour::SetCircleParent(Engine::GameObject* parent) const {
    if (auto* travelling = circle.Get()) {
        travelling->GetTransform().SetParent(parent ? &parent->GetTransform() : nullptr, true);
    }
}

Engine::Sequence PathPuzzleControllerBehaviour::Rotate(float angles, int increment) {
    state = PathPuzzleState::ROTATING;
    auto* travelling = circle.Get();
    if (travelling) {
        travelling->IsInteractable = false;
        const auto& edge = travelling->CurrentEdge();
        // On a rotational edge the circle is hung under the turning part so that it moves with its
        // track; on a fixed edge it stays where it is.
        if (edge && edge->IsRotational()) SetCircleParent(rotationParent.Get());
    }
    auto* turning = rotationParent.Get();
    if (turning) {
        auto& transform = turning->GetTransform();
        const Engine::Quaternion start = transform.Rotation();
        const Engine::Quaternion target = start * Engine::Quaternion::AngleAxis(angles, {0, 0, 1});
        float elapsed = 0;
        while (elapsed <= rotationTime) {
            // With a rotationTime of 0.5, an elapsed time of 0.25 gives 0.5. A time of 0 avoids
            // the division and goes straight to the target on the first pass.
            const float u = rotationTime > 0 ? Engine::Mathf::Clamp01(elapsed / rotationTime) : 1.0f;
            transform.SetRotation(Engine::Quaternion::Lerp(start, target, SmoothStep(u)));
            co_await Engine::NextFrame();
            elapsed += Engine::Clock::DeltaTime();
        }
        // The loop usually ends on a frame that has run past rotationTime, so the exact target is
        // set here and no error builds up over many turns.
        transform.SetRotation(target);
    }
    SetCircleParent(circleParent.Get());
    // The edges are swapped only after the turn, while the circle is still disabled; state and
    // input are released after that.
    IncrementRotationState(increment);
    state = PathPuzzleState::IDLE;
    // Fetched again, because the circle may have gone away during the frames waited for above.
    if (auto* after = circle.Get()) after->IsInteractable = true;
}

void PathPuzzleControllerBehaviour::Circle_ReachedFinishPosition() {
    auto* progress = GameController::Instance().PlayerProgressService();
    // The circle can report the finish on several steps, and the board can be opened again once
    // solved; neither may start the ending twice.
    if (solving || !progress || progress->HasReached(checkpointName)) return;
    solving = true;
    if (auto* travelling = circle.Get()) {
        travelling->IsInteractable = false;
        travelling->Dragging = false;
    }
    for (auto* button : {leftButton.Get(), rightButton.Get()}) {
        if (button) button->IsInteractable = false;
    }
    if (auto* mark = solvedMark.Get()) mark->SetActive(true);
    // Held through the pause; ShowSolved closes it, or OnDestroy if the board goes away first.
    solvedHold.Open();
    StartSequence(ShowSolved());
}

void PathPuzzleControllerBehaviour::OnDestroy() { solvedHold.FinishIfOpen(); }

Engine::Sequence PathPuzzleControllerBehaviour::ShowSolved() {
    co_await Engine::WaitForSeconds(solvedPause);
    // Closed before the checks below, so an early return cannot leave it open.
    solvedHold.FinishIfOpen();
    auto& controller = GameController::Instance();
    auto* progress = controller.PlayerProgressService();
    // Tested again because progress may have changed during the pause.
    if (!progress || progress->HasReached(checkpointName)) co_return;
    const auto* checkpoint = FindCheckpoint(controller.CheckpointService(), checkpointName, *this);
    if (!checkpoint) co_return;
    // The checkpoint is reached before the scene change is requested; without a checkpoint the
    // board stays open.
    progress->ReachCheckpoint(checkpoint);
    ChangeToRoomScene(fallbackSceneName, *this);
}

void PathPuzzleControllerBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    // The records used inside the list fields are registered ahead of the component that holds
    // those lists.
    registry.RegisterRecord<SerializedNode>().Field("gameObject", &SerializedNode::gameObject);
    registry.RegisterRecord<SerializedEdge>()
        .Field("gameObject1", &SerializedEdge::gameObject1)
        .Field("gameObject2", &SerializedEdge::gameObject2)
        .Field("isRotational", &SerializedEdge::isRotational);
    registry.RegisterRecord<ConditionalEdges>().Field("edges", &ConditionalEdges::edges);
    registry.Register<PathPuzzleControllerBehaviour>("PathPuzzleControllerBehaviour")
        .Field("checkpointName", &PathPuzzleControllerBehaviour::checkpointName)
        .Field("solvedMark", &PathPuzzleControllerBehaviour::solvedMark)
        .Field("solvedPause", &PathPuzzleControllerBehaviour::solvedPause)
        .Field("fallbackSceneName", &PathPuzzleControllerBehaviour::fallbackSceneName)
        .Field("leftButton", &PathPuzzleControllerBehaviour::leftButton)
        .Field("rightButton", &PathPuzzleControllerBehaviour::rightButton)
        .Field("rotationParent", &PathPuzzleControllerBehaviour::rotationParent)
        .Field("circleParent", &PathPuzzleControllerBehaviour::circleParent)
        .Field("circle", &PathPuzzleControllerBehaviour::circle)
        .Field("conditionalEdges", &PathPuzzleControllerBehaviour::conditionalEdges)
        .Field("nodes", &PathPuzzleControllerBehaviour::nodes)
        .Field("edges", &PathPuzzleControllerBehaviour::edges)
        .Field("rotationTime", &PathPuzzleControllerBehaviour::rotationTime);
}

}  // namespace Game
