#pragma once

#include "Engine/Core/Vector.h"
#include "tests/Playthrough/ShippedGame.h"

#include <initializer_list>
#include <string>

// The Catacombs story's road, played as a player would from the hub to its reward by taps and
// drags: the entrance and the vault, the candles and the chess, the spiders and the torch, the
// wine cellar, the armoury, the light beams and the cipher door.
class CatacombsRoad : public ShippedGame {
public:
    static constexpr const char* Catacombs = "Chapter8";
    static constexpr const char* CatacombsStory = "CatacombsStory";

    explicit CatacombsRoad(const ShippedGame& game) : ShippedGame(game) {}

    // From the hub, through "Play" into the entrance, to the reliquary and back in the hub.
    void FromTheHubToTheReliquary();

private:
    void PlayTheEntranceAndTheVault();
    void LightTheCandlesAndFindTheBishop();
    void PlayTheSpidersAndFreeTheTorch();
    void PlayTheChess();
    void PlayTheWineCellar();
    void PlayTheArmoury();
    void PlayTheDepths();

    void TapAndWait(const std::string& path, double seconds);
    // Taps an object and waits for the checkpoint it reaches.
    void TapUntil(const std::string& path, const std::string& checkpoint);
    void Pick(const std::string& path, const std::string& checkpoint) { ASSERT_NO_FATAL_FAILURE(TapUntil(path, checkpoint)); }
    // Selects the item in the inventory bar and taps the object with it.
    void Use(const std::string& item, const std::string& path, const std::string& checkpoint);
    // Walks to a neighbouring room scene by its arrow, or into a close-up by its hotspot.
    void Arrow(const std::string& arrow, const std::string& engineScene);
    void Into(const std::string& hotspot, const std::string& engineScene);
    // Walks on through the same arrow, room scene after room scene.
    void Arrows(const std::string& arrow, std::initializer_list<const char*> engineScenes);
    void Drag(const std::string& path, const Engine::Vector3& to);
    Engine::Vector3 PositionOf(const std::string& path);
    // The chess: the bishop moves to a square, taking what stands there.
    void MoveBishop(int column, int row);
    // A candle of the Candles close-up dragged onto its other rest.
    void FlipCandle(int number, bool down);
    void TurnLight(const std::string& source) { ASSERT_NO_FATAL_FAILURE(TapAndWait("LightPuzzle/" + source, 0.6)); }
    void TurnWheel(int wheel, int times);
    // The lock of caps: a cap dragged round its centre by `degrees` (counter-clockwise when
    // positive), then left to snap.
    void TurnCap(int cap, float degrees);
};
