#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Sequence.h"
#include "Engine/Platform/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class DependencyManager;
class EnvironmentStorage;
class SoundManager;
class SpiderPositioningBehaviour;
class SpidersControllerBehaviour;
class StaticStoryText;

// One small spider on the web. A move takes it up to the next chord (from the top one back down
// to the bottom one), storing the new chord at its start and playing the chord's note on the way.
class SpiderBehaviour : public Engine::Component {
public:
    struct SpiderData {
        int StartingChord = 0;
        int CorrectChord = 0;
        std::string EnvLabelName;
        float SolvedYStartPosition = 0;
        float TopOscillation = 0;
        float BottomOscillation = 0;
        float ClimbSpeed = 1;
        float OscillationSpeed = 1;
        float MoveTime = 0.5f;
    };

    static constexpr float EPS = 0.001f;

    SpiderData data;
    std::vector<Engine::Handle<SoundManager>> sounds;

    Engine::Event<Engine::EventArgs> Clicked;
    Engine::Event<Engine::EventArgs> StartedMoving;
    Engine::Event<Engine::EventArgs> Moved;

    const SpiderData& Data() const { return data; }
    int CurrentChord() const { return currentChord; }
    bool IsMoving() const { return isMoving; }
    bool IsSolvedAnimationRunning() const { return isSolvedAnimationRunning; }
    float CurrentChordY() const;

    void InitializeSolvable();
    void InitializeSolved();
    void Move();
    void FinishedMoving();
    void PlayCurrentSound();
    void PlaySolvedAnimation();
    static bool IsYEqual(float y1, float y2);

    void OnStart() override;
    void OnPointerDown() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Sequence MoveSequence(float time);
    Engine::Sequence SolvedAnimation(float climbSpeed, float oscilationSpeed);
    void SetY(float value) const;
    float Y() const;

    Engine::Handle<Engine::Animator> animator;
    Engine::Handle<SpidersControllerBehaviour> controller;
    Engine::Handle<SpiderPositioningBehaviour> positioning;
    std::shared_ptr<DependencyManager> spidersInitializedDependency;
    EnvironmentStorage* environmentStorage = nullptr;
    int currentChord = 0;
    bool isMoving = false;
    bool isSolvedAnimationRunning = false;
};

// The rule of the web: a tap moves a spider one chord up; when every spider sits on its correct
// chord the checkpoint is reached and the spiders climb and swing for good, and taps show the
// story text. The spiders register through the start-up group "SpidersInitialized".
class SpidersControllerBehaviour : public Engine::Component {
public:
    static constexpr const char* DependencyGroup = "SpidersInitialized";

    float bottomLimit = 0;
    float topLimit = 1;
    int chordCount = 2;
    std::string checkpointName;
    // May be empty.
    Engine::Handle<SoundManager> spiderSound;
    Engine::Handle<StaticStoryText> storyText;

    bool IsSolved() const { return solved; }
    const std::vector<Engine::Handle<SpiderBehaviour>>& Spiders() const { return spiders; }
    float FullWorkSize() const { return topLimit - bottomLimit; }
    float SegmentSize() const;
    float GetChordY(int chordIndex) const;
    int GetNextChordIndex(int chordIndex) const;

    void AddSpider(SpiderBehaviour& spider);
    void CheckFinished();
    void PlaySpiderSound();

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void SpidersInitializedDependency_Completed();
    void Spider_Clicked(SpiderBehaviour& spider);
    // The solution is judged after every completed move.
    void Spider_Moved();

    std::vector<Engine::Handle<SpiderBehaviour>> spiders;
    std::shared_ptr<DependencyManager> spidersInitializedDependency;
    std::vector<Engine::Subscription> subscriptions;
    bool solved = false;
};

}  // namespace Game
