#pragma once

#include "Engine/Core/Vector.h"
#include "tests/Playthrough/ShippedGame.h"

#include <initializer_list>
#include <string>

// The Home story's road, played from a fresh save by the pointer and keys alone: the kitchen,
// the pond, the workshop, the closet and the living room, to the album in the chest.
class HomeRoad : public ShippedGame {
public:
    explicit HomeRoad(const ShippedGame& game) : ShippedGame(game) {}

    // From the hub, through "Play" into the living room, to the album and back in the hub.
    void FromTheHubToTheAlbum();
    // From the living room, where a fresh save starts, to the album and back in the hub.
    void FromTheLivingRoomToTheAlbum();

private:
    void PlayTheKitchen();
    void PlayThePond();
    void PlayTheWorkshopAndTheCloset();
    void BringPowerToTheWorkshop();
    void PlayTheLivingRoomAndTheWorkshop();
    void OpenTheChest();

    // Also between room scenes, where the game controller binds no story.
    static bool Reached(const std::string& checkpoint);
    // A hotspot, or an arrow of the in-room interface, then the room scene it leads to.
    void Go(const std::string& hotspot, const std::string& engineScene);
    void Arrow(const std::string& arrow, const std::string& engineScene);
    void Back(const std::string& engineScene) { Arrow("BottomArrow", engineScene); }
    void Walk(const std::string& arrow, std::initializer_list<const char*> engineScenes);
    // Selects the item in the inventory bar and checks that the game took the selection.
    void Select(const std::string& item);
    void Pour(const std::string& tap, int drops);
    void Wait(const std::string& checkpoint, double seconds = 5);
    Engine::Vector3 At(const std::string& path);
    // Drags round a centre from `fromAngle` by `degrees` (negative: clockwise), 10 degrees a step.
    void TurnAround(const Engine::Vector3& centre, float fromAngle, float degrees);
    // The honey board: each falling shape is steered with the arrow keys onto the targets, from
    // the right, until the board is won.
    void PlayHoney();
};
