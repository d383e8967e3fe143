#pragma once

#include "Engine/Core/Vector.h"
#include "tests/Playthrough/ShippedGame.h"

#include <functional>
#include <string>
#include <vector>

// The Temple story's road, played from the hub by taps and drags alone, row by row: each step
// starts where the one before left the player and plays one part of the road.
class TempleRoad : public ShippedGame {
public:
    static constexpr const char* Temple = "Chapter10";
    static constexpr const char* TempleStory = "TempleStory";

    explicit TempleRoad(const ShippedGame& game) : ShippedGame(game) {}

    // From the hub, through "Play" into the gate, where a fresh save starts, then every step to
    // the statue's emerald and back in the hub.
    void FromTheHub();

private:
    struct Step {
        const char* name;
        void (TempleRoad::*play)();
    };
    // The steps in the order a player takes them, from the gate.
    static const std::vector<Step>& Steps();

    void TakeTheDagger();
    void OpenTheLeaves();
    void SolveThePathBoard();
    void OpenTheCageAndRingTheBells();
    void TakeTheAxe();
    void FellTheTreeShakeTheBranchAndSawTheLog();
    void TurnTheBoarsTusks();
    void ReadTheNotePointThePlatesAndHangTheBags();
    void ShootTheNestsAndSpringTheTrap();
    void GatherTheFigurinesAndTheDucksHalf();
    void MeltTheRingFree();
    void PutTheIdolsInTheUrnsOrder();
    void OpenTheBirdHouseAndTakeTheFeather();
    void WeighTheFigurines();
    void PressTheDoorBricks();
    void TurnTheHexagons();
    void PressTheGems();
    void OpenTheTotem();
    void CombineTheEmeraldAndEndTheStory();

    // Also between room scenes, where the game controller binds no story.
    static bool Reached(const std::string& checkpoint);
    static bool Owns(const std::string& item);
    // Goes by an arrow of the in-room interface, or a hotspot, to the room scene.
    void Arrow(const std::string& arrow, const std::string& roomScene);
    void Into(const std::string& hotspot, const std::string& roomScene);
    void Back(const std::string& roomScene) { Arrow("BottomArrow", roomScene); }
    // Waits for the room scene the game moves the player to.
    void Arrives(const std::string& roomScene);
    // Taps the pickup shown by a checkpoint puzzle "<pickup>Pickup" and waits for the item.
    void PickUp(const std::string& pickup, const std::string& item);
    void Wait(const std::string& checkpoint, double seconds = 5);
    Engine::Vector3 PositionOf(const std::string& path);
    // A component of an active object (nullptr, and a failure, when there is none).
    template <typename T>
    T* Get(const std::string& path) {
        Engine::GameObject* object = Find(path);
        T* component = object ? object->GetComponent<T>() : nullptr;
        if (!component) ADD_FAILURE() << "no such component on " << path << " in " << ActiveScene();
        return component;
    }
    // Selects the item in the bar and taps the object with it, then waits for the checkpoint.
    void Use(const std::string& item, const std::string& path, const std::string& checkpoint);
    // Taps an object and waits until `done`.
    void TapUntil(const std::string& path, const std::function<bool()>& done, const std::string& what);
};
