#pragma once

#include "Chapters/Chapter7/Stories/HomeStory/GearsScene/Gears/GearGraph.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector.h"
#include "Engine/Platform/Event.h"
#include "Framework/Interaction/HeldAnimationTransaction.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Template;
class TypeRegistry;
}

namespace Game {

class GearBehaviour;
class GearPositionBehaviour;
class GearPositionCreatorBehaviour;
class InitiatorLeverBehaviour;
class LinkBehaviour;
class SoundManager;

struct InitialGear {
    int x = 0;
    int y = 0;
    std::shared_ptr<Engine::Template> gearTemplate;
};

struct TargetGear {
    int x = 0;
    int y = 0;
    std::shared_ptr<Engine::Template> gearTemplate;
    // +1: turns like the root; -1: against it.
    int direction = 1;
};

// Two slots, as (x, y), joined by a chain.
struct Links {
    Engine::Vector2 pos1;
    Engine::Vector2 pos2;
};

// The gear board's rule: gears dropped on the grid mesh with their neighbours or turn with the
// slots they are chained to; once every target gear is driven from the root the right way, two
// full clockwise turns of the crank solve the board, which then turns by itself for ever.
class GearControllerBehaviour : public Engine::Component {
public:
    static constexpr const char* SlotOutsideMessage = "'{0}': slot ({1}, {2}) is outside the {3} x {4} grid; skipped.";
    static constexpr float ContinuousSpeed = 120;

    Engine::Handle<GearPositionCreatorBehaviour> gearPositionCreator;
    InitialGear initialRootGear;
    std::vector<InitialGear> initialGears;
    std::vector<TargetGear> initialTargetGears;
    std::vector<Links> links;
    std::shared_ptr<Engine::Template> linkTemplate;
    float snapEpsilon = 0.5f;
    Engine::Handle<InitiatorLeverBehaviour> initiatorLever;
    float necessaryTurnValue = -720;
    std::string checkpointName = "GearsSolved";
    Engine::Handle<SoundManager> gearSound;
    Engine::Handle<SoundManager> lidSound;

    using Graph = Chapters::Chapter7::Stories::HomeStory::GearsScene::Gears::GearGraph;
    const Graph& GetGraph() const { return graph; }
    const std::vector<GearBehaviour*>& Gears() const { return gearBehaviours; }
    GearPositionBehaviour* SlotAt(int x, int y) const;
    float TurnedValue() const { return turnedValue; }
    bool IsRotateable() const { return !graph.IsCycle(); }

    // Animation event at the end of "JustSolved".
    void FinishJustSolved() { animTransaction.FinishIfOpen(); }

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    GearBehaviour* MakeGear(const std::shared_ptr<Engine::Template>& gearTemplate, int x, int y);
    void InitializeFirstGears();
    void UnderstandInitialState();
    void CreateGearConnection(GearBehaviour& gear, GearPositionBehaviour& slot);
    std::vector<const Graph::NodeType*> FindConnectedGears(const GearBehaviour& gear, const GearPositionBehaviour& slot) const;
    std::vector<const Graph::NodeType*> FindLinkedGears(const GearPositionBehaviour& slot) const;
    void DetermineUsedLinks();
    void OnStoppedDragging(GearBehaviour& gear);
    GearPositionBehaviour* FindSnappingPosition(const GearBehaviour& gear) const;
    void RootRotationChanged(float delta);
    bool IsFinished() const;
    void Lock();
    Engine::Sequence RunContinuously();
    GearPositionBehaviour* SlotAt(Engine::Vector2 coordinates) const;
    bool InsideGrid(int x, int y) const;

    float turnedValue = 0;
    std::vector<std::vector<GearPositionBehaviour*>> positions;
    std::vector<GearBehaviour*> gearBehaviours;
    std::vector<GearBehaviour*> targetGearBehaviours;
    // Per entry of `links`: its two drawn halves, or none for a link skipped.
    std::vector<std::vector<LinkBehaviour*>> linkBehaviours;
    std::vector<bool> usedLinks;
    GearBehaviour* rootGear = nullptr;
    Graph graph;
    HeldAnimationTransaction animTransaction;
    Engine::SubscriptionBag subscriptions;
};

}  // namespace Game
