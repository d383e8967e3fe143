/*
 * Builds the gear board, keeps its gear graph in step with the slots and decides when the puzzle
 * is solved. OnStart creates slots first, then gears, then chain links, because each needs the one
 * before. After a drag, OnStoppedDragging finds a free slot and CreateGearConnection rebuilds the
 * gear's edges, which also decides whether the crank may turn. Each crank change reaches
 * RootRotationChanged, which passes it on through the graph's multipliers and directions. Enough
 * turning with all targets running the right way reaches the checkpoint, and Lock then leaves the
 * board running by itself.
 */
#include "Chapters/Chapter7/Stories/HomeStory/GearsScene/GearControllerBehaviour.h"

#include "Chapters/Chapter7/Stories/HomeStory/GearsScene/GearBehaviour.h"
#include "Chapters/Chapter7/Stories/HomeStory/GearsScene/GearPositionBehaviour.h"
#include "Chapters/Chapter7/Stories/HomeStory/GearsScene/InitiatorLeverBehaviour.h"
#include "Chapters/Chapter7/Stories/HomeStory/GearsScene/LinkBehaviour.h"
#include "Chapters/Chapter7/Stories/HomeStory/HomeStoryActions.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Core/Template.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/Log.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/GameController.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {

// Depth is ignored, so gears and slots drawn at different z still measure as they look on the
// board.
float PlaneDistance(const Engine::Vector3& a, const Engine::Vector3& b) {
    return Engine::Vector2::Distance({a.x, a.y}, {b.x, b.y});
}

bool BoardCheckpointReached(const std::string& name) {
    // Without a progress service the board counts as unsolved.
    const auto* progress = GameController::Instance().PlayerProgressService();
    return progress && progress->HasReached(name);
}

}  // namespace

// The first index is the column and each column is tested by its own length. A miss is logged, so
// this suits positions from the board's data; SlotAt is the silent counterpart.
bool GearControllerBehaviour::InsideGrid(int x, int y) const {
    if (x >= 0 && y >= 0 && x < static_cast<int>(positions.size()) && y < static_cast<int>(positions[x].size())) return true;
    Engine::Log::Warning(SlotOutsideMessage, GetGameObject().Name(), x, y, positions.size(),
                         positions.empty() ? 0 : positions.front().size());
    return false;
}

GearPositionBehaviour* GearControllerBehaviour::SlotAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= static_cast<int>(positions.size()) || y >= static_cast<int>(positions[x].size())) return nullptr;
    return positions[x][y];
}

GearPositionBehaviour* GearControllerBehaviour::SlotAt(Engine::Vector2 coordinates) const {
    // Link ends are stored as floats, so they are rounded to the nearest slot: (2.0, 0.9999) means
    // column 2, slot 1.
    return SlotAt(static_cast<int>(std::lround(coordinates.x)), static_cast<int>(std::lround(coordinates.y)));
}

void GearControllerBehaviour::OnStart() {
    auto* creator = gearPositionCreator.Get();
    auto* lever = initiatorLever.Get();
    if (!creator || !lever) {
        Engine::Log::Warning("'{0}' has no slot grid or no crank; the gear board stays still.", GetGameObject().Name());
        return;
    }
    positions = creator->CreateGearPositions();
    InitializeFirstGears();
    // This comes after the gears exist, since Lock walks over gearBehaviours and would miss any
    // gear added later.
    UnderstandInitialState();
}

// Returns null, with a warning, for a position off the grid, a missing template or an object
// without a gear. A non-null result therefore proves that x and y are inside the grid, and callers
// rely on this when they dereference SlotAt for the same position.
GearBehaviour* GearControllerBehaviour::MakeGear(const std::shared_ptr<Engine::Template>& gearTemplate, int x, int y) {
    if (!InsideGrid(x, y)) return nullptr;
    if (!gearTemplate) {
        Engine::Log::Warning("'{0}' names a gear without a template; skipped.", GetGameObject().Name());
        return nullptr;
    }
    auto& object = Engine::Instantiate(*gearTemplate, nullptr);
    auto* gear = object.GetComponent<GearBehaviour>();
    if (!gear) {
        Engine::Log::Warning("The gear template '{0}' has no gear; skipped.", gearTemplate->Path());
        // The object is already in the world by now, so it has to be removed or it would stay on
        // the board as a stray.
        Engine::Destroy(object);
        return nullptr;
    }
    // Both radii are multiplied by the step, so it must be set before the gear is connected or
    // tested for space.
    gear->SetStepSize(gearPositionCreator->StepSize());
    gear->Min = gearPositionCreator->BottomLeft();
    gear->Max = gearPositionCreator->TopRight();
    return gear;
}

void GearControllerBehaviour::InitializeFirstGears() {
    rootGear = MakeGear(initialRootGear.gearTemplate, initialRootGear.x, initialRootGear.y);
    if (rootGear) {
        // The root can't be dragged and gets no StoppedDragging handler, so it keeps its slot.
        rootGear->IsDraggable = false;
        gearBehaviours.push_back(rootGear);
        graph.AddNode(*rootGear);
        graph.SetRoot(*rootGear);
        CreateGearConnection(*rootGear, *SlotAt(initialRootGear.x, initialRootGear.y));
    }
    // Each gear is connected straight after it joins the list and looks only at gears already
    // there. A pair is thus joined once, when its later gear is placed.
    for (const auto& initial : initialGears) {
        auto* gear = MakeGear(initial.gearTemplate, initial.x, initial.y);
        if (!gear) continue;
        // The event is raised with the GearBehaviour's own this. The class has two bases, so the
        // cast must name exactly that type to get the right address.
        subscriptions.Add(gear->StoppedDragging.Subscribe(
            [this](void* sender, const Engine::EventArgs&) { OnStoppedDragging(*static_cast<GearBehaviour*>(sender)); }));
        gearBehaviours.push_back(gear);
        graph.AddNode(*gear);
        CreateGearConnection(*gear, *SlotAt(initial.x, initial.y));
    }
    for (const auto& target : initialTargetGears) {
        auto* gear = MakeGear(target.gearTemplate, target.x, target.y);
        if (!gear) continue;
        gear->isTarget = true;
        gear->IsDraggable = false;
        gear->TargetDirection = static_cast<float>(target.direction);
        targetGearBehaviours.push_back(gear);
        gearBehaviours.push_back(gear);
        graph.AddNode(*gear);
        CreateGearConnection(*gear, *SlotAt(target.x, target.y));
    }
    // The list runs parallel to links by index, so a skipped link keeps an empty entry instead of
    // shifting those after it.
    linkBehaviours.assign(links.size(), {});
    for (size_t i = 0; i < links.size(); ++i) {
        auto* first = SlotAt(links[i].pos1);
        auto* second = SlotAt(links[i].pos2);
        if (!first || !second) {
            const auto& outside = first ? links[i].pos2 : links[i].pos1;
            // Called for its warning alone: it names the end that lies off the grid.
            InsideGrid(static_cast<int>(std::lround(outside.x)), static_cast<int>(std::lround(outside.y)));
            continue;
        }
        if (!linkTemplate) continue;
        // Each link is drawn as two halves running opposite ways, each a child of the slot it
        // starts from.
        for (auto [from, to] : {std::pair{first, second}, std::pair{second, first}}) {
            auto& object = Engine::Instantiate(*linkTemplate, &from->GetGameObject(), from->GetTransform().Position(),
                                               Engine::Quaternion::Identity());
            if (auto* half = object.GetComponent<LinkBehaviour>()) {
                half->Initialize(from->GetTransform().Position(), to->GetTransform().Position());
                linkBehaviours[i].push_back(half);
            }
        }
    }
    // On a board where no gear could be placed, this is the first call to size usedLinks, which
    // RootRotationChanged indexes by link.
    DetermineUsedLinks();
    subscriptions.Add(initiatorLever->ValueChanged.Subscribe(
        [this](void*, const RootGearRotationEventArgs& args) { RootRotationChanged(args.AngleDelta); }));
}

void GearControllerBehaviour::UnderstandInitialState() {
    // A board solved earlier goes straight to its solved look and runs by itself, without reaching
    // the checkpoint again.
    if (!BoardCheckpointReached(checkpointName)) return;
    if (auto* animator = RequireAnimator(*this)) animator->SetTrigger("AlreadySolved");
    Lock();
}

void GearControllerBehaviour::Lock() {
    initiatorLever->IsRotateable = false;
    for (auto* gear : gearBehaviours) gear->IsDraggable = false;
    StartSequence(RunContinuously());
}

// Places a gear for the first time or moves it. Both uses end with the slot, the graph, the
// crank's freedom and the used links in agreement.
void GearControllerBehaviour::CreateGearConnection(GearBehaviour& gear, GearPositionBehaviour& slot) {
    // Leaving the old slot must come first: a gear dropped back on its own slot would otherwise be
    // disconnected right after it was connected.
    if (gear.Position) {
        gear.Position->Disconnect();
        graph.DisconnectNode(gear);
    }
    gear.GetTransform().SetParent(&slot.GetTransform());
    gear.ChangePosition(slot);
    slot.ConnectGear(gear);
    // Touching gears and chained gears are added as separate kinds of edge, so the graph can tell
    // them apart.
    graph.ConnectNode(gear, FindConnectedGears(gear, slot), Graph::Meshing);
    graph.ConnectNode(gear, FindLinkedGears(slot), Graph::Chained);
    // Gears joined in a cycle block the crank until a later placement breaks the cycle.
    initiatorLever->IsRotateable = !graph.IsCycle();
    // Turning done with an earlier layout doesn't count towards solving this one.
    turnedValue = 0;
    DetermineUsedLinks();
}

std::vector<const GearControllerBehaviour::Graph::NodeType*> GearControllerBehaviour::FindConnectedGears(
    const GearBehaviour& gear, const GearPositionBehaviour& slot) const {
    std::vector<const Graph::NodeType*> connected;
    const Engine::Vector3 at = slot.GetTransform().Position();
    for (const auto* other : gearBehaviours) {
        if (other == &gear) continue;
        // Gears mesh when their connection circles touch or overlap. With radii of 1 and 1.5 and a
        // step of 0.5 the limit is 0.5 + 0.75 = 1.25, and a distance of exactly 1.25 still
        // connects.
        if (PlaneDistance(other->GetTransform().Position(), at) <= other->ConnectionRadius() + gear.ConnectionRadius()) {
            connected.push_back(other);
        }
    }
    return connected;
}

std::vector<const GearControllerBehaviour::Graph::NodeType*> GearControllerBehaviour::FindLinkedGears(
    const GearPositionBehaviour& slot) const {
    std::vector<const Graph::NodeType*> linked;
    for (const auto& link : links) {
        const auto* first = SlotAt(link.pos1);
        const auto* second = SlotAt(link.pos2);
        if (!first || !second) continue;
        // A link works both ways: whichever end is this slot, the gear on the other end is taken.
        // An empty far end adds nothing now; the edge is made when a gear is placed there.
        const auto* other = first == &slot ? second : second == &slot ? first : nullptr;
        if (other && other->Gear) linked.push_back(other->Gear);
    }
    return linked;
}

// A link counts as used when a gear on either end has a rotation multiplier, so a chain with one
// driven gear moves even if its other end is empty. This must be redone after every change to the
// graph.
void GearControllerBehaviour::DetermineUsedLinks() {
    usedLinks.assign(links.size(), false);
    const auto& driven = graph.RotationMultiplier();
    for (size_t i = 0; i < links.size(); ++i) {
        for (const auto* slot : {SlotAt(links[i].pos1), SlotAt(links[i].pos2)}) {
            if (slot && slot->Gear && driven.count(slot->Gear)) usedLinks[i] = true;
        }
    }
}

// Looks for the nearest slot within snapEpsilon where the gear would not run into another. Null
// means that no slot is both near enough and free.
GearPositionBehaviour* GearControllerBehaviour::FindSnappingPosition(const GearBehaviour& gear) const {
    const Engine::Vector3 at = gear.GetTransform().Position();
    GearPositionBehaviour* closest = nullptr;
    float closestDistance = 0;
    for (const auto& column : positions) {
        for (auto* slot : column) {
            const Engine::Vector3 candidate = slot->GetTransform().Position();
            const float distance = PlaneDistance(candidate, at);
            if (distance > snapEpsilon) continue;
            const bool free = std::all_of(gearBehaviours.begin(), gearBehaviours.end(), [&](const GearBehaviour* other) {
                // The gear doesn't block itself, so its own slot remains a choice. Other gears are
                // measured from their slots, not from where they are drawn.
                if (other == &gear || !other->Position) return true;
                const float d = PlaneDistance(candidate, other->Position->GetTransform().Position());
                // Connection circles may overlap each other, but neither may reach a collision
                // circle. If both gears have a collision radius of 1 and a connection radius of
                // 1.5 after scaling, the distance must exceed 2.5, yet they mesh up to 3.
                return d > gear.CollisionRadius() + other->CollisionRadius() &&
                       d > gear.CollisionRadius() + other->ConnectionRadius() &&
                       d > other->CollisionRadius() + gear.ConnectionRadius();
            });
            // On equal distances the later slot wins.
            if (free && (!closest || distance <= closestDistance)) {
                closest = slot;
                closestDistance = distance;
            }
        }
    }
    return closest;
}

void GearControllerBehaviour::OnStoppedDragging(GearBehaviour& gear) {
    auto* slot = FindSnappingPosition(gear);
    if (!slot) {
        // The gear goes back to the slot it still holds. The graph wasn't touched, so its edges
        // and the turning counted so far remain valid.
        if (gear.Position) gear.GetTransform().SetPosition(gear.Position->GetTransform().Position());
        return;
    }
    PlayIfSet(gearSound.Get());
    CreateGearConnection(gear, *slot);
}

bool GearControllerBehaviour::IsFinished() const {
    if (!graph.HasAllTargetsAttached()) return false;
    const auto& directions = graph.Direction();
    return std::all_of(targetGearBehaviours.begin(), targetGearBehaviours.end(), [&](const GearBehaviour* target) {
        const auto found = directions.find(target);
        // Directions are compared exactly, so a target's direction must equal the graph's value,
        // sign and size. A target that has no direction in the graph fails the test.
        return found != directions.end() && found->second == target->TargetDirection;
    });
}

void GearControllerBehaviour::RootRotationChanged(float delta) {
    const auto& multipliers = graph.RotationMultiplier();
    const auto& directions = graph.Direction();
    for (auto* gear : gearBehaviours) {
        const auto found = multipliers.find(gear);
        // Gears without a multiplier aren't driven and stand still. For a driven one, a delta of
        // 10 with direction -1 and multiplier 2 turns it by -20; at() needs every driven gear to
        // have a direction as well.
        if (found != multipliers.end()) gear->Rotate(delta * directions.at(gear) * found->second);
    }
    const float step = gearPositionCreator->StepSize();
    for (size_t i = 0; i < links.size(); ++i) {
        if (!usedLinks[i]) continue;
        auto* first = SlotAt(links[i].pos1);
        // A used link has a gear on at least one end, so if the first is empty the second slot and
        // its gear must exist.
        const GearBehaviour* gear = first && first->Gear ? first->Gear : SlotAt(links[i].pos2)->Gear;
        const auto multiplier = multipliers.find(gear);
        if (multiplier == multipliers.end()) continue;
        // The chain moves with the gear's turn scaled by the grid step: 10 with direction 1,
        // multiplier 2 and step 0.5 gives 10.
        for (auto* half : linkBehaviours[i]) half->Rotate(delta * directions.at(gear) * multiplier->second * step);
    }
    if (!IsFinished()) return;
    turnedValue += delta;
    // Solving needs the sum to fall to the threshold, so negative turning counts towards it and
    // positive turning takes it back. With a threshold of -90, a sum of -70 returns here and -90
    // goes on. The checkpoint test keeps the solving steps from running again while the locked
    // board turns.
    if (turnedValue > necessaryTurnValue || BoardCheckpointReached(checkpointName)) return;
    ReachStoryCheckpoint(checkpointName, *this);
    PlayIfSet(lidSound.Get());
    if (auto* animator = RequireAnimator(*this)) {
        animator->SetTrigger("JustSolved");
        // Opened only if there is an animator to play the animation; OnDestroy finishes it if it
        // is still open by then.
        animTransaction.Open();
    }
    Lock();
}

Engine::Sequence GearControllerBehaviour::RunContinuously() {
    while (true) {
        auto* lever = initiatorLever.Get();
        if (!lever) co_return;
        // The value falls, the same way as the turning that solves the board. Scaling by the frame
        // time keeps the speed even: at a speed of 30, a frame of 0.02 seconds takes off 0.6.
        lever->SetValue(lever->Value() - ContinuousSpeed * Engine::Clock::DeltaTime());
        co_await Engine::NextFrame();
    }
}

void GearControllerBehaviour::OnDestroy() {
    // The handlers capture this, so they must be gone before the board is.
    subscriptions.Clear();
    animTransaction.FinishIfOpen();
}

void GearControllerBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.RegisterRecord<InitialGear>()
        .Field("x", &InitialGear::x)
        .Field("y", &InitialGear::y)
        .Field("template", &InitialGear::gearTemplate);
    registry.RegisterRecord<TargetGear>()
        .Field("x", &TargetGear::x)
        .Field("y", &TargetGear::y)
        .Field("template", &TargetGear::gearTemplate)
        .Field("direction", &TargetGear::direction);
    registry.RegisterRecord<Links>().Field("pos1", &Links::pos1).Field("pos2", &Links::pos2);
    registry.Register<GearControllerBehaviour>("GearControllerBehaviour")
        .Field("gearPositionCreator", &GearControllerBehaviour::gearPositionCreator)
        .Field("initialRootGear", &GearControllerBehaviour::initialRootGear)
        .Field("initialGears", &GearControllerBehaviour::initialGears)
        .Field("initialTargetGears", &GearControllerBehaviour::initialTargetGears)
        .Field("links", &GearControllerBehaviour::links)
        .Field("linkTemplate", &GearControllerBehaviour::linkTemplate)
        .Field("snapEpsilon", &GearControllerBehaviour::snapEpsilon)
        .Field("initiatorLever", &GearControllerBehaviour::initiatorLever)
        .Field("necessaryTurnValue", &GearControllerBehaviour::necessaryTurnValue)
        .Field("checkpointName", &GearControllerBehaviour::checkpointName)
        .Field("gearSound", &GearControllerBehaviour::gearSound)
        .Field("lidSound", &GearControllerBehaviour::lidSound)
        .Method("FinishJustSolved", &GearControllerBehaviour::FinishJustSolved);
}

}  // namespace Game
