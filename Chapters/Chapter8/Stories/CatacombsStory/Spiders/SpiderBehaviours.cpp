/*
 * Runs a puzzle in which each tap moves a spider to the next chord of a web until all sit on their
 * correct ones. Spiders register with the controller above them and complete their part of a
 * shared dependency; once all parts are in, the controller sets them up as solved or solvable.
 * From then on a tap travels from the spider's Clicked event to the controller, which shows a text
 * or calls Move. The end of a move raises Moved, and the controller checks every spider's chord.
 * When all match, it reaches the checkpoint and starts the solved animations.
 */
#include "Chapters/Chapter8/Stories/CatacombsStory/Spiders/SpiderBehaviours.h"

#include "Chapters/Chapter8/Stories/CatacombsStory/CatacombsStorage.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/Spiders/SpiderPositioningBehaviour.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Log.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Hud/StoryTexts/StaticStoryText.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/DependencyManager/DependencyManagerProvider.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/GameController.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {

constexpr float Pi = 3.1415927f;

float FrameTime() { return Engine::World::Current().DeltaTime(); }

std::shared_ptr<DependencyManager> SpidersGroup(const SpidersControllerBehaviour* controller) {
    const auto& provider = GameController::Instance().DependencyManagerProvider();
    if (!provider || !controller) return nullptr;
    // The group is keyed by the controller's instance id, so a controller and its own spiders meet
    // in one group and two webs do not wait for each other.
    return provider->GetManager(DependencyId::FromInstanceId(controller->InstanceId()), SpidersControllerBehaviour::DependencyGroup);
}

}  // namespace

void SpiderBehaviour::OnStart() {
    animator = GetComponent<Engine::Animator>();
    environmentStorage = CurrentEnvironmentStorage();
    controller = GetComponentInParent<SpidersControllerBehaviour>();
    spidersInitializedDependency = SpidersGroup(controller.Get());
    positioning = GetComponent<SpiderPositioningBehaviour>();
    // Positioning has to be ready before the dependency completes below, because that completion
    // may set this spider's height at once.
    if (auto* own = positioning.Get()) own->Initialize();
    if (auto* owner = controller.Get()) {
        // Registered before its part is completed: the controller goes through its list on
        // completion, and a spider added later would be left without setup or handlers.
        owner->AddSpider(*this);
    } else {
        WarnInert(*this, "spiders controller above it");
    }
    if (spidersInitializedDependency) spidersInitializedDependency->CompleteDependency(DependencyId::FromInstanceId(InstanceId()));
}

void SpiderBehaviour::OnPointerDown() { Clicked.Raise(this, Engine::EventArgs{}); }

float SpiderBehaviour::Y() const { return HangingY(positioning.Get(), GetTransform()); }
void SpiderBehaviour::SetY(float value) const { SetHangingY(positioning.Get(), GetTransform(), value); }

float SpiderBehaviour::CurrentChordY() const {
    const auto* owner = controller.Get();
    // Without a controller the answer is the present height, so setting it moves nothing.
    return owner ? owner->GetChordY(currentChord) : Y();
}

bool SpiderBehaviour::IsYEqual(float y1, float y2) { return std::fabs(y1 - y2) <= EPS; }

void SpiderBehaviour::InitializeSolvable() {
    currentChord = data.StartingChord;
    const int chords = controller ? controller->chordCount : 0;
    // A stored chord that cannot be read, or that the web lacks, leaves the spider on its
    // starting chord.
    // An empty text is what a spider that never moved stores.
    if (!StoredValue::Is(environmentStorage, data.EnvLabelName, "")) {
        currentChord = StoredValue::Int(environmentStorage, data.EnvLabelName, StoredRange::Between(0, chords - 1))
                           .value_or(currentChord);
    }
    SetY(CurrentChordY());
}

void SpiderBehaviour::InitializeSolved() {
    if (isSolvedAnimationRunning) return;
    // Puts the spider at the end of the climb, so SolvedAnimation goes straight to the swing on a
    // return visit.
    SetY(data.SolvedYStartPosition);
    isSolvedAnimationRunning = true;
    StartSequence(SolvedAnimation(data.ClimbSpeed, data.OscillationSpeed));
}

void SpiderBehaviour::Move() {
    // A tap during a move is dropped, not queued; the flag falls again in FinishedMoving.
    if (isMoving || !controller) return;
    isMoving = true;
    StartedMoving.Raise(this, Engine::EventArgs{});
    StartSequence(MoveSequence(data.MoveTime));
}

Engine::Sequence SpiderBehaviour::MoveSequence(float time) {
    // The new chord is chosen and stored before the motion, so leaving halfway keeps the
    // destination. The target height and the sound below also depend on this order.
    currentChord = controller->GetNextChordIndex(currentChord);
    if (environmentStorage) environmentStorage->Set(data.EnvLabelName, std::to_string(currentChord));
    bool soundPlayed = false;
    bool noteShown = false;
    float elapsed = 0;
    const float start = Y();
    const float target = CurrentChordY();
    while (elapsed <= time) {
        // Share of the way covered: from height 2 to 4 with time 1, an elapsed 0.5 gives 0.5 and
        // height 3. A time of 0 avoids the division and holds the start for one pass.
        const float f = time > 0 ? std::clamp(elapsed / time, 0.0f, 1.0f) : 0.0f;
        SetY(start + (target - start) * f);
        if (f >= 0.3f && !noteShown) {
            if (auto* own = animator.Get()) own->SetTrigger("ShowNote");
            noteShown = true;
        }
        // The flags make sound and note fire once each, although the condition holds for the rest
        // of the move. With a time of 0.5 the sound comes from 0.1 on and the note from 0.15.
        if (f >= 0.2f && !soundPlayed) {
            soundPlayed = true;
            PlayCurrentSound();
        }
        co_await Engine::NextFrame();
        elapsed += FrameTime();
    }
    // The loop can end short of the target: with time 1 and frames of 0.3 its last share is 0.9.
    // This closes the gap.
    SetY(target);
    FinishedMoving();
}

void SpiderBehaviour::FinishedMoving() {
    // Lowered before the event, so handlers of Moved find the spider at rest.
    isMoving = false;
    Moved.Raise(this, Engine::EventArgs{});
}

void SpiderBehaviour::PlayCurrentSound() {
    // A chord without an entry in the list is silent.
    if (currentChord >= 0 && currentChord < static_cast<int>(sounds.size())) PlayIfSet(sounds[static_cast<size_t>(currentChord)].Get());
}

void SpiderBehaviour::PlaySolvedAnimation() {
    if (isSolvedAnimationRunning) return;
    // Guards against a second sequence: the swing has no end of its own, and two would write the
    // same height each frame.
    isSolvedAnimationRunning = true;
    StartSequence(SolvedAnimation(data.ClimbSpeed, data.OscillationSpeed));
}

Engine::Sequence SpiderBehaviour::SolvedAnimation(float climbSpeed, float oscilationSpeed) {
    const float solvedY = data.SolvedYStartPosition;
    while (!IsYEqual(Y(), solvedY)) {
        // A spider that cannot climb is put at the height at once.
        const float y = climbSpeed > 0 ? Y() + climbSpeed * FrameTime() : solvedY;
        // Stops a large frame step from overshooting. A spider that starts above the height is set
        // down on it in the first step.
        SetY(y > solvedY ? solvedY : y);
        co_await Engine::NextFrame();
    }
    const float amplitude = data.TopOscillation - data.BottomOscillation;
    // With no swing the spider holds at the bottom bound instead of reading 0 / 0.
    const float g = amplitude != 0 ? std::clamp((Y() - data.BottomOscillation) / amplitude, 0.0f, 1.0f) : 0.0f;
    // Starts the sine at the present height to avoid a jump. With bounds 1 and 3 and height 2.5, g
    // is 0.75 and the phase asin(0.5), which the formula below turns back into 1 + 2 * 1.5 / 2 =
    // 2.5.
    float phase = std::asin(2 * g - 1);
    while (true) {
        SetY(data.BottomOscillation + amplitude * (std::sin(phase) + 1) / 2);
        co_await Engine::NextFrame();
        // The speed counts full swings per unit of frame time, so 0.5 takes 2 units for one swing
        // up and down.
        phase += FrameTime() * oscilationSpeed * 2 * Pi;
    }
}

void SpiderBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.RegisterRecord<SpiderData>()
        .Field("StartingChord", &SpiderData::StartingChord)
        .Field("CorrectChord", &SpiderData::CorrectChord)
        .Field("EnvLabelName", &SpiderData::EnvLabelName)
        .Field("SolvedYStartPosition", &SpiderData::SolvedYStartPosition)
        .Field("TopOscillation", &SpiderData::TopOscillation)
        .Field("BottomOscillation", &SpiderData::BottomOscillation)
        .Field("ClimbSpeed", &SpiderData::ClimbSpeed)
        .Field("OscillationSpeed", &SpiderData::OscillationSpeed)
        .Field("MoveTime", &SpiderData::MoveTime);
    registry.Register<SpiderBehaviour>("SpiderBehaviour").Field("data", &SpiderBehaviour::data).Field("sounds", &SpiderBehaviour::sounds);
}

void SpidersControllerBehaviour::OnStart() {
    // Fewer than two chords leave no segment between them to divide the web by.
    if (chordCount < 2) {
        WarnInert(*this, "two chords");
        // Nothing is subscribed in this case, so the spiders are not placed and taps on them have
        // no effect.
        return;
    }
    spidersInitializedDependency = SpidersGroup(this);
    if (!spidersInitializedDependency) return;
    // Subscribed before Initialize, so a completion raised during that call is not missed when the
    // spiders have started first.
    subscriptions.push_back(spidersInitializedDependency->Completed.Subscribe(
        [this](void*, const Engine::EventArgs&) { SpidersInitializedDependency_Completed(); }));
    std::vector<DependencyId> parts;
    for (auto* spider : GetComponentsInChildren<SpiderBehaviour>()) parts.push_back(DependencyId::FromInstanceId(spider->InstanceId()));
    spidersInitializedDependency->Initialize(parts);
}

// The handlers capture this controller, so their subscriptions are dropped with it.
void SpidersControllerBehaviour::OnDestroy() { subscriptions.clear(); }

// Limits of -2 and 2 with 5 chords give 4 / 4 = 1, which puts chord 0 at -2, chord 3 at 1 and
// chord 4 at 2.
float SpidersControllerBehaviour::SegmentSize() const { return (topLimit - bottomLimit) / static_cast<float>(chordCount - 1); }

float SpidersControllerBehaviour::GetChordY(int chordIndex) const {
    return chordCount < 2 ? bottomLimit : bottomLimit + SegmentSize() * static_cast<float>(chordIndex);
}

int SpidersControllerBehaviour::GetNextChordIndex(int chordIndex) const {
    // Wraps from the last chord to the first: of 5 chords, 4 is followed by 0, so that spider
    // travels the whole web back.
    return chordCount < 1 ? 0 : (chordIndex + 1) % chordCount;
}

void SpidersControllerBehaviour::AddSpider(SpiderBehaviour& spider) { spiders.emplace_back(&spider); }

void SpidersControllerBehaviour::SpidersInitializedDependency_Completed() {
    const auto* progress = GameController::Instance().PlayerProgressService();
    solved = progress && progress->HasReached(checkpointName);
    for (const auto& handle : spiders) {
        auto* spider = handle.Get();
        if (!spider) continue;
        if (solved) {
            spider->InitializeSolved();
        } else {
            spider->InitializeSolvable();
            // Solved spiders no longer change chords, so only solvable ones need their moves
            // watched. Taps are watched in both cases.
            subscriptions.push_back(spider->Moved.Subscribe([this](void*, const Engine::EventArgs&) { Spider_Moved(); }));
        }
        subscriptions.push_back(spider->Clicked.Subscribe([this, spider](void*, const Engine::EventArgs&) { Spider_Clicked(*spider); }));
    }
}

void SpidersControllerBehaviour::Spider_Clicked(SpiderBehaviour& spider) {
    if (solved) {
        if (auto* text = storyText.Get()) text->DisplayText();
        return;
    }
    spider.Move();
}

void SpidersControllerBehaviour::Spider_Moved() { CheckFinished(); }

void SpidersControllerBehaviour::CheckFinished() {
    for (const auto& handle : spiders) {
        const auto* spider = handle.Get();
        // One spider off its correct chord settles the answer; handles whose spider is gone are
        // skipped and do not block the solution.
        if (spider && spider->CurrentChord() != spider->Data().CorrectChord) {
            solved = false;
            return;
        }
    }
    // From here on taps show the text instead of moving a spider.
    solved = true;
    auto& controller = GameController::Instance();
    auto* progress = controller.PlayerProgressService();
    // The solving effects belong to the first solution only, so a checkpoint already reached ends
    // here without animation or sound.
    if (!progress || progress->HasReached(checkpointName)) return;
    // A name the story lacks reaches nothing, yet the spiders still climb and the sound still
    // plays.
    if (const auto* checkpoint = FindCheckpoint(controller.CheckpointService(), checkpointName, *this)) progress->ReachCheckpoint(checkpoint);
    for (const auto& handle : spiders) {
        if (auto* spider = handle.Get()) spider->PlaySolvedAnimation();
    }
    PlaySpiderSound();
}

void SpidersControllerBehaviour::PlaySpiderSound() { PlayIfSet(spiderSound.Get()); }

void SpidersControllerBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<SpidersControllerBehaviour>("SpidersControllerBehaviour")
        .Field("bottomLimit", &SpidersControllerBehaviour::bottomLimit)
        .Field("topLimit", &SpidersControllerBehaviour::topLimit)
        .Field("chordCount", &SpidersControllerBehaviour::chordCount)
        .Field("checkpointName", &SpidersControllerBehaviour::checkpointName)
        .Field("spiderSound", &SpidersControllerBehaviour::spiderSound)
        .Field("storyText", &SpidersControllerBehaviour::storyText);
}

}  // namespace Game
