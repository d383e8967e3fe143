#pragma once

#include "Chapters/Chapter10/Stories/TempleStory/PathBoard/PathPuzzleGraph.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"
#include "Framework/Interaction/HeldAnimationTransaction.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class PathCircleBehaviour;
class PathRotateButtonBehaviour;

enum class PathPuzzleState { IDLE = 0, ROTATING = 1 };

// The path board: builds the graph from its editor lists, puts the circle on the first edge, turns
// the board one orientation per button click (swapping the edges that join the turning part) and,
// when the circle reaches the finish, reaches its checkpoint and moves to another room scene.
class PathPuzzleControllerBehaviour : public Engine::Component {
public:
    static constexpr const char* NoEdgesError = "Path board {0} has no edges; it stays still.";
    static constexpr const char* NoOrientationsError = "Path board {0} has no orientations; it stays still.";

    struct SerializedNode {
        Engine::ObjectHandle gameObject;
    };
    struct SerializedEdge {
        Engine::ObjectHandle gameObject1;
        Engine::ObjectHandle gameObject2;
        bool isRotational = false;
    };
    // The edges of one orientation; they always enter the graph as rotational.
    struct ConditionalEdges {
        std::vector<SerializedEdge> edges;
    };

    // Editor fields.
    std::string checkpointName;
    std::string fallbackSceneName;
    Engine::Handle<PathRotateButtonBehaviour> leftButton;
    Engine::Handle<PathRotateButtonBehaviour> rightButton;
    Engine::ObjectHandle rotationParent;
    Engine::ObjectHandle circleParent;
    Engine::Handle<PathCircleBehaviour> circle;
    std::vector<ConditionalEdges> conditionalEdges;
    std::vector<SerializedNode> nodes;
    std::vector<SerializedEdge> edges;
    float rotationTime = 0;
    // Shown, with input held, for `solvedPause` seconds once the circle reaches the finish, before
    // the checkpoint is reached and the close-up closes.
    Engine::ObjectHandle solvedMark;
    float solvedPause = 0;

    PathPuzzleState State() const { return state; }
    int RotationIndex() const { return rotationIndex; }
    const PathPuzzleGraph* Graph() const { return graph.get(); }

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void CreateGraph();
    void UnderstandRotationState();
    void IncrementRotationState(int delta);
    void LeftButton_Clicked();
    void RightButton_Clicked();
    void StartTurn(float angles, int increment);
    void Circle_ReachedFinishPosition();
    Engine::Sequence Rotate(float angles, int increment);
    Engine::Sequence ShowSolved();
    void SetCircleParent(Engine::GameObject* parent) const;

    std::shared_ptr<PathPuzzleGraph> graph;
    PathPuzzleState state = PathPuzzleState::IDLE;
    int rotationIndex = 0;
    bool solving = false;
    HeldAnimationTransaction solvedHold;
    Engine::SubscriptionBag subscriptions;
};

}  // namespace Game
