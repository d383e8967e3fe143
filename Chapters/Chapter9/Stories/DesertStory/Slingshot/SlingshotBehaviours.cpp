/*
 * Runs a three-tap slingshot game and the story animations around its coconut. Parts report
 * themselves ready as they start: band anchors and head to the pouch; pouch, flight line and bars
 * to the controller, which ignores taps until its barrier completes. While aiming, the bar values
 * place the pouch each frame, and the pouch passes its position on to the bands and head. The
 * third tap fixes pull and position and hands them to chained coroutines, which move pouch and
 * rock, test for a hit and step the state machine back to idle.
 */
#include "Chapters/Chapter9/Stories/DesertStory/Slingshot/SlingshotBehaviours.h"

#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertGroups.h"
#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertMotion.h"
#include "Framework/Interaction/OneShotAnimation.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Log.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/RectTransform.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"
#include "Framework/Navigation/RoomSceneChange.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"

#include <cmath>

namespace Game {

namespace {

constexpr const char* SlingshotKind = "slingshot";

float FrameTime() { return Engine::World::Current().DeltaTime(); }

// Reports `part` as ready under the same id that the owner listed in Initialize, so both sides
// must name the same group. Nothing is reported when no group is found.
void Complete(const Engine::Component* owner, const char* group, const Engine::Component& part) {
    if (auto found = DesertGroups::Get(owner, group, part, SlingshotKind)) found->CompleteDependency(DesertGroups::IdOf(part));
}

template <typename T>
std::vector<DependencyId> IdsOf(const std::vector<T*>& parts) {
    std::vector<DependencyId> ids;
    for (const T* part : parts) {
        if (part) ids.push_back(DesertGroups::IdOf(*part));
    }
    return ids;
}

}  // namespace

// The controller.

SlingshotGeometry SlingshotControllerBehaviour::Geometry() const {
    return {minSlingshotPos, maxSlingshotPos, maxSpeed, gravity, slingshotTime};
}

Engine::Vector3 SlingshotControllerBehaviour::ComputeSlingshotPosition(float p, float q) const {
    const auto* pouch = slingshot.Get();
    return Geometry().ComputeSlingshotPosition(p, q, pouch ? pouch->Position().z : 0.0f);
}

void SlingshotControllerBehaviour::OnStart() {
    services = DesertServices::Take();
    if (auto* found = GetComponentInChildren<SlingshotBehaviour>()) slingshot = *found;
    // All four parts are needed for the ids below. Returning here leaves `loaded` false, which
    // makes OnPointerDown and OnUpdate do nothing.
    if (!slingshot.Get() || !bar1.Get() || !bar2.Get() || !trajectory.Get()) {
        Engine::Log::Warning("Slingshot \"{0}\" lacks its pouch, a bar or its flight line; it stays inert.",
                             GetGameObject().Name());
        return;
    }
    slingshotLoaded = DesertGroups::Get(this, SlingshotLoaded, *this, SlingshotKind);
    trajectoryLoaded = DesertGroups::Get(this, TrajectoryLoaded, *this, SlingshotKind);
    barsLoaded = DesertGroups::Get(this, BarsLoaded, *this, SlingshotKind);
    if (!slingshotLoaded || !trajectoryLoaded || !barsLoaded) return;
    slingshotLoaded->Initialize(DesertGroups::IdOf(*slingshot.Get()));
    trajectoryLoaded->Initialize(DesertGroups::IdOf(*trajectory.Get()));
    barsLoaded->Initialize({DesertGroups::IdOf(*bar1.Get()), DesertGroups::IdOf(*bar2.Get())});
    allLoaded = std::make_unique<DependencyManager::Barrier>(
        std::vector<std::shared_ptr<DependencyManager>>{slingshotLoaded, trajectoryLoaded, barsLoaded});
    completed = allLoaded->Completed.Subscribe([this](void*, const Engine::EventArgs&) { DependenciesCompleted(); });
}

void SlingshotControllerBehaviour::DependenciesCompleted() {
    loaded = true;
    if (auto* pouch = slingshot.Get()) pouch->SetPosition(ComputeSlingshotPosition(bar1->initialValue, bar2->initialValue));
}

void SlingshotControllerBehaviour::OnPointerDown() {
    if (!loaded || services.HasReached(checkpointName)) return;
    // SHOOTING and RESETING are left out because Fly and GlideBack advance from those states
    // themselves. A tap let through in SHOOTING would start the glide while the rock is still in
    // the air.
    if (state == SlingshotState::IDLE || state == SlingshotState::PHASE1 || state == SlingshotState::PHASE2) AdvanceState();
}

void SlingshotControllerBehaviour::OnUpdate() {
    if (!loaded || (state != SlingshotState::PHASE1 && state != SlingshotState::PHASE2)) return;
    auto* pouch = slingshot.Get();
    if (!pouch) return;
    // Both bars are read in both phases. In PHASE1 the second bar is paused, so only x changes; in
    // PHASE2 the first is held where the tap stopped it, so only y changes.
    pouch->SetPosition(ComputeSlingshotPosition(bar1->Value(), bar2->Value()));
    // The pull is worked out from the pouch's position, so the position must be set first or the
    // preview would lag a frame behind the bands.
    trajectory->UpdateTrajectory(pouch->DirectionVector(), pouch->Position());
}

void SlingshotControllerBehaviour::ResetBars() const {
    bar1->PauseBar();
    bar1->ResetBar();
    bar2->PauseBar();
    bar2->ResetBar();
}

// Takes the one step that leaves the current state. Taps drive the first three steps, the end of
// Fly the fourth and the end of GlideBack the last. When a part is gone, the state stays as it is.
void SlingshotControllerBehaviour::AdvanceState() {
    auto* pouch = slingshot.Get();
    if (!pouch || !bar1.Get() || !bar2.Get() || !trajectory.Get()) return;
    switch (state) {
        case SlingshotState::IDLE:
            bar2->PauseBar();
            bar1->ResetBar();
            bar1->ShowUI();
            bar1->StartBar();
            trajectory->ShowLine();
            // CreateRock may give null. The round then goes on without a rock and cannot reach the
            // checkpoint, since Fly tests for a hit only while it has one.
            if (auto* made = pouch->CreateRock()) rock = *made;
            state = SlingshotState::PHASE1;
            break;
        case SlingshotState::PHASE1:
            bar1->PauseBar();
            bar2->ResetBar();
            bar2->ShowUI();
            bar2->StartBar();
            state = SlingshotState::PHASE2;
            break;
        case SlingshotState::PHASE2:
            bar2->PauseBar();
            bar1->HideUI();
            bar2->HideUI();
            trajectory->HideLine();
            // The state changes before the sequence starts, so OnUpdate stops placing the pouch
            // from the bars while Launch moves it. Launch gets the same pull and position that the
            // last preview was drawn from.
            state = SlingshotState::SHOOTING;
            StartSequence(Launch(pouch->DirectionVector(), pouch->Position()));
            break;
        case SlingshotState::SHOOTING:
            // The bars go back to their initial values, from which GlideBack also works out its
            // target, so the next PHASE1 starts without a jump of the pouch.
            ResetBars();
            state = SlingshotState::RESETING;
            StartSequence(GlideBack());
            break;
        case SlingshotState::RESETING:
            state = SlingshotState::IDLE;
            break;
    }
}

// Swings the pouch from its release point towards the rest point, then waits for Fly. The
// arguments are copies because the coroutine lives on after the call, and because moving the pouch
// changes what DirectionVector returns.
Engine::Sequence SlingshotControllerBehaviour::Launch(Engine::Vector3 direction, Engine::Vector3 source) {
    const SlingshotGeometry geometry = Geometry();
    float elapsed = 0;
    bool soundPlayed = false;
    while (elapsed <= slingshotTime) {
        // `soundThreshold` is a fraction of `slingshotTime`: with 0.6 and a time of 0.5, the sound
        // plays on the first frame at or after 0.3. A zero time skips the division and plays no
        // sound.
        if (!soundPlayed && slingshotTime > 0 && elapsed / slingshotTime >= soundThreshold) {
            soundPlayed = true;
            PlayIfSet(slingshotSound.Get());
        }
        if (auto* pouch = slingshot.Get()) pouch->SetPosition(geometry.SlingshotTrajectory(direction, source, elapsed));
        co_await Engine::NextFrame();
        elapsed += FrameTime();
    }
    if (auto* flying = rock.Get()) flying->GetTransform().SetParent(&GetTransform(), true);
    co_await Fly(direction, source);
}

// Flies the rock for the whole of `flyingTime`, hit or miss, then removes it and advances to the
// glide. Time starts again at zero, where the flight path begins at the rest point.
Engine::Sequence SlingshotControllerBehaviour::Fly(Engine::Vector3 direction, Engine::Vector3 source) {
    const SlingshotGeometry geometry = Geometry();
    float elapsed = 0;
    while (elapsed <= flyingTime) {
        if (auto* flying = rock.Get()) {
            const Engine::Vector3 at = geometry.FlyingTrajectory(direction, source, elapsed);
            flying->GetTransform().SetPosition(at);
            const float f = flyingTime > 0 ? elapsed / flyingTime : 1.0f;
            // Past the threshold the rock fades evenly to zero. With a threshold of 0.8, f = 0.9
            // gives 1 - 0.1 / 0.2 = 0.5. A threshold of 1 or more means no fade and no division by
            // zero.
            if (f > rockOpacityThreshold && rockOpacityThreshold < 1)
                flying->SetOpacity(1 - (f - rockOpacityThreshold) / (1 - rockOpacityThreshold));
            // A hit is a distance between centres of at most both radii together: with 0.5 and
            // 0.3, 0.8 or less. Depth counts in that distance too. The HasReached test keeps later
            // frames of the same flight from reaching the checkpoint again.
            if ((at - coconutPosition).Magnitude() <= coconutRadius + rockRadius && !services.HasReached(checkpointName))
                services.Reach(checkpointName, *this);
        }
        co_await Engine::NextFrame();
        elapsed += FrameTime();
    }
    if (auto* flying = rock.Get()) Engine::World::Current().Destroy(flying->GetGameObject());
    rock = {};
    AdvanceState();
}

Engine::Sequence SlingshotControllerBehaviour::GlideBack() {
    auto* pouch = slingshot.Get();
    if (!pouch) co_return;
    const Engine::Vector3 from = pouch->Position();
    const Engine::Vector3 target = ComputeSlingshotPosition(bar1->initialValue, bar2->initialValue);
    float elapsed = 0;
    while (elapsed <= resetTime) {
        if (auto* still = slingshot.Get()) still->SetPosition(Engine::Vector3::Lerp(from, target, DesertMotion::Progress(elapsed, resetTime)));
        co_await Engine::NextFrame();
        elapsed += FrameTime();
    }
    // The loop ends on the first frame past `resetTime` without placing the pouch for it. With a
    // time of 0.5 and frames at 0.48 and 0.51, the last placement was for 0.48, so this puts the
    // pouch exactly on the target.
    if (auto* still = slingshot.Get()) still->SetPosition(target);
    AdvanceState();
}

// The Completed handler captures `this`, so the subscription must be dropped before the component
// goes away.
void SlingshotControllerBehaviour::OnDestroy() { completed.Reset(); }

void SlingshotControllerBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<SlingshotControllerBehaviour>("SlingshotControllerBehaviour")
        .Field("bar1", &SlingshotControllerBehaviour::bar1)
        .Field("bar2", &SlingshotControllerBehaviour::bar2)
        .Field("minSlingshotPos", &SlingshotControllerBehaviour::minSlingshotPos)
        .Field("maxSlingshotPos", &SlingshotControllerBehaviour::maxSlingshotPos)
        .Field("coconutPosition", &SlingshotControllerBehaviour::coconutPosition)
        .Field("maxSpeed", &SlingshotControllerBehaviour::maxSpeed)
        .Field("gravity", &SlingshotControllerBehaviour::gravity)
        .Field("slingshotTime", &SlingshotControllerBehaviour::slingshotTime)
        .Field("flyingTime", &SlingshotControllerBehaviour::flyingTime)
        .Field("resetTime", &SlingshotControllerBehaviour::resetTime)
        .Field("rockOpacityThreshold", &SlingshotControllerBehaviour::rockOpacityThreshold)
        .Field("soundThreshold", &SlingshotControllerBehaviour::soundThreshold)
        .Field("coconutRadius", &SlingshotControllerBehaviour::coconutRadius)
        .Field("rockRadius", &SlingshotControllerBehaviour::rockRadius)
        .Field("trajectory", &SlingshotControllerBehaviour::trajectory)
        .Field("checkpointName", &SlingshotControllerBehaviour::checkpointName)
        .Field("slingshotSound", &SlingshotControllerBehaviour::slingshotSound);
}

// The bars.

void SlingshotBarBehaviour::OnStart() {
    ResetBar();
    Complete(GetComponentInParent<SlingshotControllerBehaviour>(), SlingshotControllerBehaviour::BarsLoaded, *this);
}

void SlingshotBarBehaviour::ResetBar() {
    direction = initialDirection;
    SetValue(initialValue);
}

void SlingshotBarBehaviour::SetValue(float v) {
    value = Engine::Mathf::Clamp01(v);
    auto* knobRect = knob.Get();
    auto* own = GetGameObject().GetComponent<Engine::RectTransform>();
    if (!knobRect || !own) return;
    // The knob can travel the bar's length less its own. A bar of 200 and a knob of 20 leave room
    // for 180, so the values 0, 0.5 and 1 give -90, 0 and 90. The coordinate across the bar is
    // kept.
    const float room = isHorizontal ? own->Width() - knobRect->Width() : own->Height() - knobRect->Height();
    const float along = value * room - 0.5f * room;
    Engine::Vector2 at = knobRect->AnchoredPosition();
    (isHorizontal ? at.x : at.y) = along;
    knobRect->SetAnchoredPosition(at);
}

void SlingshotBarBehaviour::OnUpdate() {
    if (!moving) return;
    const float v = value + FrameTime() * speed * static_cast<float>(direction);
    // With value 0.98, speed 0.5 and a frame of 0.1, v is 1.03: the direction flips and SetValue
    // clamps to 1, so the next such frame gives 0.95. Unclamped, a shorter next frame could still
    // be past the end and flip again.
    if (v >= 1 || v <= 0) direction = -direction;
    SetValue(v);
}

void SlingshotBarBehaviour::ShowUI() const {
    if (auto* group = parent.Get()) group->SetActive(true);
}

void SlingshotBarBehaviour::HideUI() const {
    if (auto* group = parent.Get()) group->SetActive(false);
}

void SlingshotBarBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<SlingshotBarBehaviour>("SlingshotBarBehaviour")
        .Field("knob", &SlingshotBarBehaviour::knob)
        .Field("parent", &SlingshotBarBehaviour::parent)
        .Field("initialValue", &SlingshotBarBehaviour::initialValue)
        .Field("speed", &SlingshotBarBehaviour::speed)
        .Field("initialDirection", &SlingshotBarBehaviour::initialDirection)
        .Field("isHorizontal", &SlingshotBarBehaviour::isHorizontal);
}

// The pouch and its parts.

void SlingshotBehaviour::OnStart() {
    std::vector<SlingshotSourceBehaviour*> foundSources = GetComponentsInChildren<SlingshotSourceBehaviour>();
    for (auto* source : foundSources) sources.emplace_back(*source);
    if (sources.size() < 2) {
        Engine::Log::Warning("Slingshot pouch \"{0}\" has {1} band anchors, not two; its pull is zero.",
                             GetGameObject().Name(), sources.size());
    }
    auto* foundHead = GetComponentInChildren<SlingshotHeadBehaviour>();
    if (foundHead) head = *foundHead;
    sourcesLoaded = DesertGroups::Get(this, SourcesLoaded, *this, SlingshotKind);
    headLoaded = DesertGroups::Get(this, HeadLoaded, *this, SlingshotKind);
    if (!sourcesLoaded || !headLoaded) return;
    // The handles are collected before the groups are set up, because the completed barrier leads
    // to SetPosition, which walks them. A missing head gives an empty list of ids.
    sourcesLoaded->Initialize(IdsOf(foundSources));
    headLoaded->Initialize(IdsOf(std::vector<SlingshotHeadBehaviour*>{foundHead}));
    allDependencies = std::make_unique<DependencyManager::Barrier>(
        std::vector<std::shared_ptr<DependencyManager>>{sourcesLoaded, headLoaded});
    completed = allDependencies->Completed.Subscribe([this](void*, const Engine::EventArgs&) { AllDependencies_Completed(); });
}

void SlingshotBehaviour::AllDependencies_Completed() {
    // The start position goes in before the report, since the report can make the controller place
    // the pouch from the bars. In the other order that placement could be overwritten.
    SetPosition(startPosition);
    Complete(GetComponentInParent<SlingshotControllerBehaviour>(), SlingshotControllerBehaviour::SlingshotLoaded, *this);
}

void SlingshotBehaviour::SetPosition(const Engine::Vector3& value) {
    // The position is stored first because the parts read it back through Position and
    // DirectionRotation when told to update.
    position = value;
    for (const auto& source : sources) {
        if (auto* found = source.Get()) found->UpdatePosition();
    }
    if (auto* found = head.Get()) found->UpdatePosition();
}

Engine::Vector3 SlingshotBehaviour::DirectionVector() const {
    const auto* first = sources.size() >= 2 ? sources[0].Get() : nullptr;
    const auto* second = sources.size() >= 2 ? sources[1].Get() : nullptr;
    if (!first || !second) return {};
    // The rest point is the midpoint of the anchors' start positions. With anchors at (-1, 2) and
    // (1, 2) and the pouch at (0, -1), the pull is (0, 3); position plus pull gives the rest point
    // again.
    return (first->StartPosition() + second->StartPosition()) * 0.5f - position;
}

Engine::Quaternion SlingshotBehaviour::DirectionRotation() const {
    const Engine::Vector3 pull = DirectionVector();
    // The angle of the pull about z, in degrees: a pull of (0, 3) gives 90. A zero pull gives an
    // angle of 0, so the head is not turned.
    return Engine::Quaternion::Euler(0, 0, std::atan2(pull.y, pull.x) * Engine::Mathf::Rad2Deg);
}

RockBehaviour* SlingshotBehaviour::CreateRock() {
    auto* holder = rockParent.Get();
    if (!holder || !rockPrefab) {
        Engine::Log::Warning("Slingshot pouch \"{0}\" has no rock {1}; it shoots nothing.", GetGameObject().Name(),
                             holder ? "template" : "parent");
        return nullptr;
    }
    auto& transform = holder->GetTransform();
    for (size_t i = 0; i < transform.ChildCount(); ++i) Engine::World::Current().Destroy(transform.GetChild(i).GetGameObject());
    auto& made = Engine::Instantiate(*rockPrefab, holder);
    return made.GetComponentInChildren<RockBehaviour>();
}

void SlingshotBehaviour::OnDestroy() { completed.Reset(); }

void SlingshotBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<SlingshotBehaviour>("SlingshotBehaviour")
        .Field("startPosition", &SlingshotBehaviour::startPosition)
        .Field("rockParent", &SlingshotBehaviour::rockParent)
        .Field("rockPrefab", &SlingshotBehaviour::rockPrefab);
}

void SlingshotSourceBehaviour::OnStart() {
    startPosition = GetTransform().Position();
    if (auto* line = GetComponent<Engine::LineRenderer>()) {
        lineRenderer = *line;
        line->SetUseWorldSpace(true);
        line->SetPositionCount(2);
        line->SetPosition(0, {startPosition.x, startPosition.y, z});
        line->SetPosition(1, {startPosition.x, startPosition.y, z});
    }
    auto* pouch = GetComponentInParent<SlingshotBehaviour>();
    // The master is stored before the report, because the report can lead to UpdatePosition, which
    // moves nothing without it.
    if (pouch) master = *pouch;
    Complete(pouch, SlingshotBehaviour::SourcesLoaded, *this);
}

void SlingshotSourceBehaviour::UpdatePosition() {
    auto* line = lineRenderer.Get();
    auto* pouch = master.Get();
    if (line && pouch) line->SetPosition(1, {pouch->Position().x, pouch->Position().y, z});
}

void SlingshotSourceBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<SlingshotSourceBehaviour>("SlingshotSourceBehaviour").Field("z", &SlingshotSourceBehaviour::z);
}

void SlingshotHeadBehaviour::BufferedOnStart() {
    auto* pouch = GetComponentInParent<SlingshotBehaviour>();
    if (pouch) master = *pouch;
    Complete(pouch, SlingshotBehaviour::HeadLoaded, *this);
}

void SlingshotHeadBehaviour::UpdatePosition() {
    if (auto* pouch = master.Get()) GetTransform().SetPositionAndRotation(pouch->Position(), pouch->DirectionRotation());
}

void SlingshotHeadBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<SlingshotHeadBehaviour, BufferedMonoBehaviour>("SlingshotHeadBehaviour");
}

void SlingshotTrajectoryBehaviour::OnStart() {
    if (auto* line = GetComponent<Engine::LineRenderer>()) {
        lineRenderer = *line;
        line->SetUseWorldSpace(true);
    }
    Complete(GetComponentInParent<SlingshotControllerBehaviour>(), SlingshotControllerBehaviour::TrajectoryLoaded, *this);
}

void SlingshotTrajectoryBehaviour::ShowLine() const {
    if (auto* line = lineRenderer.Get()) line->SetEnabled(true);
}

void SlingshotTrajectoryBehaviour::HideLine() const {
    if (auto* line = lineRenderer.Get()) line->SetEnabled(false);
}

// Samples the same FlyingTrajectory that Fly follows, so preview and flight agree. Points lie
// `stepSize` apart in time from zero: 20 points at 0.1 reach t = 1.9, whatever `flyingTime` is.
void SlingshotTrajectoryBehaviour::UpdateTrajectory(const Engine::Vector3& direction, const Engine::Vector3& source) const {
    auto* line = lineRenderer.Get();
    const auto* controller = controllerBehaviour.Get();
    if (!line || !controller) return;
    const SlingshotGeometry geometry = controller->Geometry();
    line->SetPositionCount(pointCount);
    for (int i = 0; i < pointCount; ++i) {
        Engine::Vector3 at = geometry.FlyingTrajectory(direction, source, stepSize * static_cast<float>(i));
        at.z = lineZ;
        line->SetPosition(i, at);
    }
}

void SlingshotTrajectoryBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<SlingshotTrajectoryBehaviour>("SlingshotTrajectoryBehaviour")
        .Field("controllerBehaviour", &SlingshotTrajectoryBehaviour::controllerBehaviour)
        .Field("pointCount", &SlingshotTrajectoryBehaviour::pointCount)
        .Field("stepSize", &SlingshotTrajectoryBehaviour::stepSize)
        .Field("lineZ", &SlingshotTrajectoryBehaviour::lineZ);
}

float RockBehaviour::Opacity() const {
    const auto* found = sprite.Get();
    return found ? found->GetColor().a : 0.0f;
}

void RockBehaviour::SetOpacity(float alpha) const {
    if (auto* found = sprite.Get()) found->SetAlpha(alpha);
}

void RockBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<RockBehaviour>("RockBehaviour").Field("sprite", &RockBehaviour::sprite);
}

// The coconut.

namespace {

// An empty `value` never counts as stored, so an animation with no `envValue` set plays on each
// start.
bool Holds(const DesertServices& services, const std::string& key, const std::string& value) {
    return !value.empty() && StoredValue::Is(services.environment, key, value);
}

void Trigger(const Engine::Component& owner, const std::string& trigger) {
    if (auto* animator = RequireAnimator(owner)) animator->SetTrigger(trigger);
}

}  // namespace

void CoconutFallAnimateOnceBehaviour::BufferedOnStart() {
    services = DesertServices::Take();
    if (Holds(services, envName, envValue)) return;
    Trigger(*this, triggerName);
    // Stored at once rather than when the animation ends, so leaving midway does not make it play
    // again.
    services.Store(envName, envValue);
}

void CoconutFallAnimateOnceBehaviour::PlayHitSound() { PlayIfSet(hitSound.Get()); }
void CoconutFallAnimateOnceBehaviour::PlayGroundSound() { PlayIfSet(groundSound.Get()); }

void CoconutFallAnimateOnceBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CoconutFallAnimateOnceBehaviour, BufferedMonoBehaviour>("CoconutFallAnimateOnceBehaviour")
        .Field("triggerName", &CoconutFallAnimateOnceBehaviour::triggerName)
        .Field("envName", &CoconutFallAnimateOnceBehaviour::envName)
        .Field("envValue", &CoconutFallAnimateOnceBehaviour::envValue)
        .Field("hitSound", &CoconutFallAnimateOnceBehaviour::hitSound)
        .Field("groundSound", &CoconutFallAnimateOnceBehaviour::groundSound)
        .Method("PlayHitSound", &CoconutFallAnimateOnceBehaviour::PlayHitSound)
        .Method("PlayGroundSound", &CoconutFallAnimateOnceBehaviour::PlayGroundSound);
}

void CoconutBrokenSolvedBehaviour::BufferedOnStart() {
    services = DesertServices::Take();
    if (Holds(services, envName, envValue)) return;
    Trigger(*this, triggerName);
    // The transaction opens only when the animation is triggered. Finish closes it, or OnDestroy
    // if the object goes first.
    animTransaction.Open();
}

void CoconutBrokenSolvedBehaviour::PlayHitSound() { PlayIfSet(hitSound.Get()); }

void CoconutBrokenSolvedBehaviour::Finish() {
    animTransaction.FinishIfOpen();
    // Only this method stores the value, so an animation cut short by OnDestroy is not remembered
    // and plays again at the next start.
    services.Store(envName, envValue);
}

void CoconutBrokenSolvedBehaviour::OnDestroy() { animTransaction.FinishIfOpen(); }

void CoconutBrokenSolvedBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CoconutBrokenSolvedBehaviour, BufferedMonoBehaviour>("CoconutBrokenSolvedBehaviour")
        .Field("triggerName", &CoconutBrokenSolvedBehaviour::triggerName)
        .Field("envName", &CoconutBrokenSolvedBehaviour::envName)
        .Field("envValue", &CoconutBrokenSolvedBehaviour::envValue)
        .Field("hitSound", &CoconutBrokenSolvedBehaviour::hitSound)
        .Method("PlayHitSound", &CoconutBrokenSolvedBehaviour::PlayHitSound)
        .Method("Finish", &CoconutBrokenSolvedBehaviour::Finish);
}

// No condition or stored value is checked, so every start of this component asks for the scene
// change.
void RubberBandPlacedBehaviour::OnStart() { ChangeToRoomScene(parentScene, *this); }

void RubberBandPlacedBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<RubberBandPlacedBehaviour>("RubberBandPlacedBehaviour")
        .Field("parentScene", &RubberBandPlacedBehaviour::parentScene);
}

}  // namespace Game
