#pragma once

#include "Chapters/Chapter9/Stories/DesertStory/CentreBoard/BoardTrack.h"
#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertServices.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector.h"
#include "Engine/Platform/Event.h"
#include "Framework/Interaction/HeldAnimationTransaction.h"
#include "GameController/DependencyManager/DependencyManager.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class BoxCollider2D;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class DesertCenterBoardCheckpoint;
class SoundManager;

enum class BoardPosition { DOWN = 0, CENTER_DOWN = 1, CENTER_UP = 2, UP = 3 };
enum class BoardClick { DOWN = 0, UP = 1 };
enum class BoardHorizontalPos { LEFT = 0, STOP1_RIGHT = 1, STOP2_RIGHT = 2, RIGHT = 3, STOP2_LEFT = 4, STOP1_LEFT = 5 };

// The physical stop a state names: the two names of one stop (reached moving one way or the
// other) are the same position.
int StopGroup(BoardPosition position);
int StopGroup(BoardHorizontalPos position);

// A control of the centre board: it stores its state under "desert board " + its object's name,
// completes the board's start-up group once restored and raises Clicked after each tap.
class ICenterBoard : public Engine::Component {
public:
    static constexpr const char* HandlersInitialized = "BoardHandlersInitialized";

    // Sender: the control.
    Engine::Event<> Clicked;

    virtual bool IsCorrectPosition() const = 0;
    const std::string& EnvKey() const { return ENV_KEY; }

    void OnStart() override;

protected:
    // Reads the stored state and shows it.
    virtual void Restore() = 0;
    void Store(const std::string& state) const;

    DesertServices services;
    std::string ENV_KEY;
};

// A two-state click button or grip.
class DesertBoardClickBtn : public ICenterBoard {
public:
    Engine::Handle<Engine::GameObject> clickUp;
    Engine::Handle<Engine::GameObject> clickDown;
    BoardClick boardClick = BoardClick::DOWN;
    BoardClick correctBoardClick = BoardClick::DOWN;
    // Optional.
    Engine::Handle<SoundManager> clickSound;

    bool IsCorrectPosition() const override { return boardClick == correctBoardClick; }

    void OnPointerUp() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void Restore() override;
    void Show() const;
};

// A slider or bar that steps between stops along one axis, easing towards each stop; it takes
// the next tap only once it rests.
template <typename State>
class DesertBoardSlide : public ICenterBoard {
public:
    static constexpr float epsilon = 0.05f;

    float wholeDistance = 0;
    State boardPosition{};
    float lerpMinT = 0;
    float lerpMaxT = 0;
    int numberOfStops = 0;
    std::vector<State> positions;
    State correctBoardPosition{};
    // Optional.
    Engine::Handle<SoundManager> slideSound;

    bool IsCorrectPosition() const override { return StopGroup(boardPosition) == StopGroup(correctBoardPosition); }
    bool IsMoving() const;

    void OnPointerUp() override;
    void OnUpdate() override;

protected:
    DesertBoardSlide(int axis, const char* kind) : axis(axis), kind(kind) {}
    // The moving part.
    virtual Engine::GameObject* Moving() const = 0;

private:
    void Restore() override;
    // The list index of the state; a state the list lacks is taken as the first entry, with a warning.
    int IndexOf(State state) const;
    void SetCoordinate(float value) const;
    void EnableCollider(bool enabled) const;

    int axis;
    const char* kind;
    BoardTrack track;
    Engine::Vector3 barInitialPosition;
    std::vector<float> initialStarts;
    std::vector<float> initialEnds;
    float start = 0;
    float end = 0;
    float step = 0;
    int index = 0;
};

// A vertical slider or bar of the board.
class DesertBoardBtnSlider : public DesertBoardSlide<BoardPosition> {
public:
    Engine::Handle<Engine::GameObject> bar;

    DesertBoardBtnSlider() : DesertBoardSlide(1, "Slider") {}

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::GameObject* Moving() const override { return bar.Get(); }
};

// A horizontal bar of the board.
class DesertBoardHorizontalBar : public DesertBoardSlide<BoardHorizontalPos> {
public:
    Engine::Handle<Engine::GameObject> btn;

    DesertBoardHorizontalBar() : DesertBoardSlide(0, "Horizontal bar") {}

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::GameObject* Moving() const override { return btn.Get(); }
};

// The needle: its angle shows how many controls stand right.
class DesertBoardCountermeter : public Engine::Component {
public:
    Engine::Handle<Engine::GameObject> arrow;
    float minRotation = 0;
    float maxRotation = 0;

    void ChangeDirection(int portion, int total) const;

    static void RegisterType(Engine::TypeRegistry& registry);
};

// The centre board: counts the controls that stand right on the needle, and once every one does
// plays its final animation, whose end reaches the checkpoint and moves on to `sceneName`.
class DesertCenterBoardCheckpoint : public Engine::Component {
public:
    static constexpr const char* FinalTrigger = "Sound";

    std::string checkpointName;
    std::string sceneName;
    std::vector<Engine::Handle<DesertBoardClickBtn>> clickBtns;
    std::vector<Engine::Handle<DesertBoardClickBtn>> grips;
    std::vector<Engine::Handle<DesertBoardBtnSlider>> btnSliders;
    std::vector<Engine::Handle<DesertBoardBtnSlider>> verticalBars;
    std::vector<Engine::Handle<DesertBoardHorizontalBar>> horizontalBars;
    Engine::Handle<DesertBoardCountermeter> countermeter;
    // Optional.
    Engine::Handle<SoundManager> sound;

    void CheckCorrectPositions() const;

    // Animation events.
    void PlaySound();
    void Finish();

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void HandlersInitializedDependency_Completed();
    void OnClicked();

    std::vector<Engine::Handle<ICenterBoard>> handlers;
    std::shared_ptr<DependencyManager> handlersInitializedDependency;
    Engine::SubscriptionBag subscriptions;
    Engine::Handle<Engine::Animator> animator;
    HeldAnimationTransaction animTransaction;
    DesertServices services;
};

}  // namespace Game
