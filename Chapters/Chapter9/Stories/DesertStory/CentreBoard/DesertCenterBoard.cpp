/*
 * Runs a board of tappable controls that must all stand in their right states. At start each
 * control restores its stored state and completes its part of a group; only when the group is
 * complete does the board listen to taps and set its needle. A tap changes the control's state,
 * stores it and raises Clicked, on which the board counts again. Once all are right it triggers
 * the final animation. A slide's state is already the new one while its part still glides there.
 */
#include "Chapters/Chapter9/Stories/DesertStory/CentreBoard/DesertCenterBoard.h"

#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertGroups.h"
#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertStored.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/EnumNames.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Platform/Log.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"
#include "Framework/Navigation/RoomSceneChange.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {

constexpr const char* BoardKind = "centre board";
// Stored states are found by this prefix plus the object's name, so changing either loses what is
// stored, and two controls of the same name would share one entry.
constexpr const char* EnvKeyPrefix = "desert board ";

}  // namespace

int StopGroup(BoardPosition position) {
    return position == BoardPosition::CENTER_UP ? static_cast<int>(BoardPosition::CENTER_DOWN) : static_cast<int>(position);
}

// STOP2_LEFT becomes 2, the number of STOP2_RIGHT, so a bar whose right state is one of them is
// also right when it reaches that stop from the other side.
int StopGroup(BoardHorizontalPos position) {
    switch (position) {
        case BoardHorizontalPos::STOP1_LEFT: return static_cast<int>(BoardHorizontalPos::STOP1_RIGHT);
        case BoardHorizontalPos::STOP2_LEFT: return static_cast<int>(BoardHorizontalPos::STOP2_RIGHT);
        default: return static_cast<int>(position);
    }
}

void ICenterBoard::OnStart() {
    services = DesertServices::Take();
    ENV_KEY = EnvKeyPrefix + GetGameObject().Name();
    auto* controller = GetComponentInParent<DesertCenterBoardCheckpoint>();
    // Restoring needs the services and the key set above, and must come before the dependency is
    // completed: completion lets the board count the right controls, which reads the restored
    // state.
    Restore();
    if (auto group = DesertGroups::Get(controller, HandlersInitialized, *this, BoardKind))
        group->CompleteDependency(DesertGroups::IdOf(*this));
}

void ICenterBoard::Store(const std::string& state) const { services.Store(ENV_KEY, state); }

void DesertBoardClickBtn::Restore() {
    if (auto stored = DesertStored::ReadEnum<BoardClick>(services.environment, ENV_KEY))
        boardClick = *stored;
    Show();
}

void DesertBoardClickBtn::Show() const {
    if (auto* up = clickUp.Get()) up->SetActive(boardClick == BoardClick::UP);
    if (auto* down = clickDown.Get()) down->SetActive(boardClick == BoardClick::DOWN);
}

void DesertBoardClickBtn::OnPointerUp() {
    PlayIfSet(clickSound.Get());
    boardClick = boardClick == BoardClick::DOWN ? BoardClick::UP : BoardClick::DOWN;
    Show();
    Store(Engine::EnumNames<BoardClick>::ToString(boardClick));
    // Raised last, since the board's handler reads the new state through IsCorrectPosition.
    Clicked.Raise(this, {});
}

void DesertBoardClickBtn::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertBoardClickBtn>("DesertBoardClickBtn")
        .Field("clickUp", &DesertBoardClickBtn::clickUp)
        .Field("clickDown", &DesertBoardClickBtn::clickDown)
        .Field("boardClick", &DesertBoardClickBtn::boardClick)
        .Field("correctBoardClick", &DesertBoardClickBtn::correctBoardClick)
        .Field("clickSound", &DesertBoardClickBtn::clickSound);
}

template <typename State>
int DesertBoardSlide<State>::IndexOf(State state) const {
    const auto found = std::find(positions.begin(), positions.end(), state);
    if (found != positions.end()) return static_cast<int>(found - positions.begin());
    Engine::Log::Warning("{0} \"{1}\" stands at {2}, which its states lack; it is taken as the first state.", kind,
                         GetGameObject().Name(), Engine::EnumNames<State>::ToString(state));
    return 0;
}

template <typename State>
void DesertBoardSlide<State>::Restore() {
    const std::string& name = GetGameObject().Name();
    auto* moving = Moving();
    // Returning here leaves initialStarts empty, which is what makes OnPointerUp and OnUpdate do
    // nothing later. OnStart still completes the dependency, so an inert slide does not hold up
    // the board.
    if (!moving || positions.empty()) {
        Engine::Log::Warning("{0} \"{1}\" has no {2}; it stays inert.", kind, name,
                             moving ? "states" : "moving part");
        return;
    }
    // The part's position in the scene counts as the first stop, so it must be read before
    // SetCoordinate moves the part.
    barInitialPosition = moving->GetTransform().Position();
    if (auto stored = DesertStored::ReadEnum<State>(services.environment, ENV_KEY)) boardPosition = *stored;
    track = {wholeDistance, numberOfStops, static_cast<int>(positions.size())};
    if (numberOfStops < 2 || !BoardTrack::Converges(lerpMinT, true) || !BoardTrack::Converges(lerpMaxT, false)) {
        Engine::Log::Warning("{0} \"{1}\" has {2} stops and approach factors {3} and {4}, which never bring it to "
                             "rest; it snaps to its stops.",
                             kind, name, numberOfStops, lerpMinT, lerpMaxT);
    }
    // Puts a listed state in place of an unlisted one, so that the reverse search below finds an
    // entry; otherwise restoredIndex would be -1.
    if (std::find(positions.begin(), positions.end(), boardPosition) == positions.end()) {
        boardPosition = positions[static_cast<size_t>(IndexOf(boardPosition))];
    }
    // Turns a reverse iterator into a forward index: with six entries and the state at entry 4,
    // rend - last is 5 and the index 4. With four stops StopOf then gives stop 2.
    const auto last = std::find(positions.rbegin(), positions.rend(), boardPosition);
    const int restoredIndex = static_cast<int>(positions.rend() - last) - 1;
    const float origin = axis == 0 ? barInitialPosition.x : barInitialPosition.y;
    SetCoordinate(origin + static_cast<float>(track.StopOf(restoredIndex)) * track.DistanceBetweenStops());
    initialStarts.clear();
    initialEnds.clear();
    for (int i = 0; i < track.count; ++i) {
        const auto [lower, upper] = track.MoveFrom(i);
        initialStarts.push_back(origin + lower);
        initialEnds.push_back(origin + upper);
    }
    start = end = initialStarts[static_cast<size_t>(IndexOf(boardPosition))];
}

// The lower and upper ends of what is left of the move are drawn together by OnUpdate; within
// epsilon the part counts as resting, so it may stop up to 0.05 short. The error does not build
// up, because each move begins from the precomputed lists.
template <typename State>
bool DesertBoardSlide<State>::IsMoving() const {
    return std::fabs(start - end) > epsilon;
}

template <typename State>
void DesertBoardSlide<State>::SetCoordinate(float value) const {
    auto* moving = Moving();
    if (!moving) return;
    Engine::Vector3 at = moving->GetTransform().Position();
    (axis == 0 ? at.x : at.y) = value;
    moving->GetTransform().SetPosition(at);
}

template <typename State>
void DesertBoardSlide<State>::EnableCollider(bool enabled) const {
    if (auto* collider = GetComponent<Engine::BoxCollider2D>()) collider->SetEnabled(enabled);
}

template <typename State>
void DesertBoardSlide<State>::OnPointerUp() {
    if (initialStarts.empty() || IsMoving()) return;
    PlayIfSet(slideSound.Get());
    // Off while the part moves; OnUpdate turns it on again on the first update that finds the
    // slide at rest.
    EnableCollider(false);
    index = IndexOf(boardPosition);
    const bool upward = track.MovesUp(index);
    step = upward ? lerpMinT : lerpMaxT;
    start = initialStarts[static_cast<size_t>(index)];
    end = initialEnds[static_cast<size_t>(index)];
    // The state names the destination from here on, though the part has yet to move, so a restore
    // after an interrupted move puts it at that stop. The remainder wraps the last entry to the
    // first.
    boardPosition = positions[static_cast<size_t>(index + 1) % positions.size()];
    if (numberOfStops < 2 || !BoardTrack::Converges(step, upward)) {
        // A move that would never end: the control goes straight to its stop.
        SetCoordinate(upward ? end : start);
        start = end = upward ? end : start;
    }
    Store(Engine::EnumNames<State>::ToString(boardPosition));
    Clicked.Raise(this, {});
}

template <typename State>
void DesertBoardSlide<State>::OnUpdate() {
    if (initialStarts.empty()) return;
    if (!IsMoving()) {
        EnableCollider(true);
        return;
    }
    const float value = start + (end - start) * Engine::Mathf::Clamp(step, 0.0f, 1.0f);
    // Upward, the lower end climbs and the factor is the share of the gap closed per update;
    // downward, the upper end falls and the factor is the share kept. So 0.25 up and 0.75 down
    // move alike: a gap of 100 becomes 75 in both.
    if (track.MovesUp(index)) {
        start = value;
    } else {
        end = value;
    }
    SetCoordinate(value);
}

// The member definitions are in this source, so a slide with another state type needs its own
// instantiation here to link.
template class DesertBoardSlide<BoardPosition>;
template class DesertBoardSlide<BoardHorizontalPos>;

template <typename Control>
static void RegisterSlideFields(Engine::TypeInfo& info) {
    info.Field("wholeDistance", &Control::wholeDistance)
        .Field("boardPosition", &Control::boardPosition)
        .Field("lerpMinT", &Control::lerpMinT)
        .Field("lerpMaxT", &Control::lerpMaxT)
        .Field("numberOfStops", &Control::numberOfStops)
        .Field("positions", &Control::positions)
        .Field("correctBoardPosition", &Control::correctBoardPosition)
        .Field("slideSound", &Control::slideSound);
}

void DesertBoardBtnSlider::RegisterType(Engine::TypeRegistry& registry) {
    auto& info = registry.Register<DesertBoardBtnSlider>("DesertBoardBtnSlider").Field("bar", &DesertBoardBtnSlider::bar);
    RegisterSlideFields<DesertBoardBtnSlider>(info);
}

void DesertBoardHorizontalBar::RegisterType(Engine::TypeRegistry& registry) {
    auto& info =
        registry.Register<DesertBoardHorizontalBar>("DesertBoardHorizontalBar").Field("btn", &DesertBoardHorizontalBar::btn);
    RegisterSlideFields<DesertBoardHorizontalBar>(info);
}

// Maps the share linearly between the two rotations and negates it: with 10 and 90, three of four
// right gives 10 + 80 * 0.75 = 70 and a z angle of -70. A total of zero gives -minRotation.
void DesertBoardCountermeter::ChangeDirection(int portion, int total) const {
    auto* needle = arrow.Get();
    if (!needle) return;
    const float share = total > 0 ? static_cast<float>(portion) / static_cast<float>(total) : 0.0f;
    Engine::Vector3 angles = needle->GetTransform().EulerAngles();
    angles.z = -(minRotation + (maxRotation - minRotation) * share);
    needle->GetTransform().SetEulerAngles(angles);
}

void DesertBoardCountermeter::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertBoardCountermeter>("DesertBoardCountermeter")
        .Field("arrow", &DesertBoardCountermeter::arrow)
        .Field("minRotation", &DesertBoardCountermeter::minRotation)
        .Field("maxRotation", &DesertBoardCountermeter::maxRotation);
}

void DesertCenterBoardCheckpoint::OnStart() {
    services = DesertServices::Take();
    if (auto* found = RequireAnimator(*this)) animator = *found;
    FindCheckpoint(services.checkpoints, checkpointName, *this);
    handlers.clear();
    // Gathers the five lists behind their common base, so the rest of the board treats them alike;
    // empty handles are left out and do not count towards the total.
    const auto add = [this](const auto& list) {
        for (const auto& control : list) {
            if (auto* found = control.Get()) handlers.emplace_back(static_cast<ICenterBoard*>(found));
        }
    };
    add(clickBtns);
    add(grips);
    add(btnSliders);
    add(verticalBars);
    add(horizontalBars);
    if (handlers.empty()) {
        Engine::Log::Warning("Centre board \"{0}\" has no controls; it stays inert.", GetGameObject().Name());
        return;
    }
    handlersInitializedDependency = DesertGroups::Get(this, ICenterBoard::HandlersInitialized, *this, BoardKind);
    if (!handlersInitializedDependency) return;
    // Subscribed before Initialize, so that a completion raised during that call, with the
    // controls already restored, is not missed.
    subscriptions.Add(handlersInitializedDependency->Completed.Subscribe(
        [this](void*, const Engine::EventArgs&) { HandlersInitializedDependency_Completed(); }));
    std::vector<DependencyId> parts;
    for (const auto& handler : handlers) parts.push_back(DesertGroups::IdOf(*handler.Get()));
    handlersInitializedDependency->Initialize(parts);
}

// Taps are heard only from here on. The first count sets the needle to the restored states but
// does not play the final animation, even if all are right; that takes a tap.
void DesertCenterBoardCheckpoint::HandlersInitializedDependency_Completed() {
    for (const auto& handler : handlers) {
        if (auto* control = handler.Get()) {
            subscriptions.Add(control->Clicked.Subscribe([this](void*, const Engine::EventArgs&) { OnClicked(); }));
        }
    }
    CheckCorrectPositions();
}

void DesertCenterBoardCheckpoint::CheckCorrectPositions() const {
    int correct = 0;
    for (const auto& handler : handlers) {
        if (const auto* control = handler.Get(); control && control->IsCorrectPosition()) ++correct;
    }
    if (const auto* needle = countermeter.Get()) needle->ChangeDirection(correct, static_cast<int>(handlers.size()));
}

void DesertCenterBoardCheckpoint::OnClicked() {
    CheckCorrectPositions();
    for (const auto& handler : handlers) {
        if (const auto* control = handler.Get(); control && !control->IsCorrectPosition()) return;
    }
    // The checkpoint is not consulted: a solved board set right again plays its animation again.
    if (auto* found = animator.Get()) found->SetTrigger(FinalTrigger);
    // Solving the board again before Finish has run finds the transaction open and keeps it,
    // rather than opening a second.
    if (!animTransaction.IsOpen()) animTransaction.Open();
}

void DesertCenterBoardCheckpoint::PlaySound() { PlayIfSet(sound.Get()); }

void DesertCenterBoardCheckpoint::Finish() {
    services.Reach(checkpointName, *this);
    animTransaction.FinishIfOpen();
    ChangeToRoomScene(sceneName, *this);
}

// Covers a board destroyed before Finish ran: the transaction opened by OnClicked is still closed.
// The subscriptions are cleared because their handlers capture a bare this pointer.
void DesertCenterBoardCheckpoint::OnDestroy() {
    subscriptions.Clear();
    animTransaction.FinishIfOpen();
}

void DesertCenterBoardCheckpoint::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertCenterBoardCheckpoint>("DesertCenterBoardCheckpoint")
        .Field("checkpointName", &DesertCenterBoardCheckpoint::checkpointName)
        .Field("sceneName", &DesertCenterBoardCheckpoint::sceneName)
        .Field("clickBtns", &DesertCenterBoardCheckpoint::clickBtns)
        .Field("grips", &DesertCenterBoardCheckpoint::grips)
        .Field("btnSliders", &DesertCenterBoardCheckpoint::btnSliders)
        .Field("verticalBars", &DesertCenterBoardCheckpoint::verticalBars)
        .Field("horizontalBars", &DesertCenterBoardCheckpoint::horizontalBars)
        .Field("countermeter", &DesertCenterBoardCheckpoint::countermeter)
        .Field("sound", &DesertCenterBoardCheckpoint::sound)
        .Method("PlaySound", &DesertCenterBoardCheckpoint::PlaySound)
        .Method("Finish", &DesertCenterBoardCheckpoint::Finish);
}

}  // namespace Game
