#include "tests/Playthrough/CatacombsRoad.h"

#include "Chapters/Chapter8/Stories/CatacombsStory/Chess/CatacombsChessBoard.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/Cipher/CatacombsCipher.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Collider2D.h"

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

void CatacombsRoad::FromTheHubToTheReliquary() {
    ASSERT_NO_FATAL_FAILURE(Play(Catacombs, "CatacombsEntrance"));
    ASSERT_NO_FATAL_FAILURE(PlayTheEntranceAndTheVault());
    ASSERT_NO_FATAL_FAILURE(LightTheCandlesAndFindTheBishop());
    ASSERT_NO_FATAL_FAILURE(PlayTheSpidersAndFreeTheTorch());
    ASSERT_NO_FATAL_FAILURE(PlayTheChess());
    ASSERT_NO_FATAL_FAILURE(PlayTheWineCellar());
    ASSERT_NO_FATAL_FAILURE(PlayTheArmoury());
    ASSERT_NO_FATAL_FAILURE(PlayTheDepths());
}

void CatacombsRoad::PlayTheEntranceAndTheVault() {
    // 1: the three things lying in the entrance.
    ASSERT_NO_FATAL_FAILURE(Pick("LockPickSpot/PickupLockPick/LockPick", "PICKED_UP_LOCKPICK"));
    ASSERT_NO_FATAL_FAILURE(Pick("MatchesSpot/PickupMatches/Matches", "PICKED_UP_MATCHES"));
    ASSERT_NO_FATAL_FAILURE(Pick("BrushSpot/PickupBrush/Brush", "PICKED_UP_BRUSH"));

    // 2-3: the small door's lock, then the vault.
    ASSERT_NO_FATAL_FAILURE(Into("SmallDoor", "CatacombsLockDoor"));
    for (int pin : {3, 1, 4, 2}) ASSERT_NO_FATAL_FAILURE(TapAndWait("PinLock/Pin " + std::to_string(pin), 0.6));
    ASSERT_TRUE(Reaches("CatacombsVault")) << ActiveScene();
    EXPECT_TRUE(Reached("PICKED_LOCK"));
    ASSERT_NO_FATAL_FAILURE(Pick("CrystalRedSpot/PickupCrystalRed/CrystalRed", "PICKED_UP_CRYSTAL_RED"));
    // The wall's questions, once its first bricks stand out; the cabinet opens with the answer.
    world.StepSeconds(1.2);
    for (const char* brick : {"moon", "key", "eye"}) ASSERT_NO_FATAL_FAILURE(TapAndWait(std::string("BrickWall/Brick ") + brick, 2.3));
    ASSERT_TRUE(StepUntil([] { return Reached("ANSWERED_BRICKS") && !Controller().IsAnimationPlaying(); }));
    ASSERT_NO_FATAL_FAILURE(Pick("SkullKeySpot/PickupSkullKey/SkullKey", "PICKED_UP_SKULL_KEY"));
    ASSERT_NO_FATAL_FAILURE(Arrow("BottomArrow", "CatacombsEntrance"));
}

void CatacombsRoad::LightTheCandlesAndFindTheBishop() {
    // 4: the candles lit with the matches.
    ASSERT_NO_FATAL_FAILURE(Arrow("TopArrow", "CatacombsCrypt"));
    ASSERT_NO_FATAL_FAILURE(Into("CandleShelf", "CatacombsCandles"));
    ASSERT_NO_FATAL_FAILURE(Use("Matches", "CandleRow/CandlesUnlit/Wicks", "LIT_CANDLES"));
    ASSERT_NO_FATAL_FAILURE(Arrows("BottomArrow", {"CatacombsCrypt", "CatacombsEntrance"}));

    // 5: the loose stone jiggled three times falls and shows the bishop.
    ASSERT_NO_FATAL_FAILURE(Arrow("RightArrow", "CatacombsOssuary"));
    for (int jiggle = 0; jiggle < 3; ++jiggle) ASSERT_NO_FATAL_FAILURE(TapAndWait("Stone/StoneLoose/LooseStone", 0.6));
    ASSERT_NO_FATAL_FAILURE(TapUntil("Stone/StoneLoose/LooseStone", "STONE_FELL"));
    ASSERT_NO_FATAL_FAILURE(Pick("BishopSpot/PickupBishop/Bishop", "PICKED_UP_BISHOP"));
}

void CatacombsRoad::PlayTheSpidersAndFreeTheTorch() {
    // 8: the spiders' song, then the key the mother spider brings.
    ASSERT_NO_FATAL_FAILURE(Into("Web", "CatacombsSpiderWeb"));
    for (const auto& [spider, taps] : std::vector<std::pair<int, int>>{{1, 2}, {2, 1}, {3, 3}, {4, 1}}) {
        for (int i = 0; i < taps; ++i) {
            ASSERT_NO_FATAL_FAILURE(TapAndWait("SpiderWeb/SpiderWebPuzzle/Spider " + std::to_string(spider), 0.6));
        }
    }
    ASSERT_TRUE(Reached("SOLVED_SPIDERS"));
    world.StepSeconds(5);  // the mother spider comes down with the key
    ASSERT_NO_FATAL_FAILURE(Pick("MotherSpider/SpiderKeySpot/PickupSpiderKey/SpiderKey", "PICKED_UP_SPIDER_KEY"));
    ASSERT_NO_FATAL_FAILURE(Arrow("BottomArrow", "CatacombsOssuary"));
    ASSERT_NO_FATAL_FAILURE(Arrow("LeftArrow", "CatacombsEntrance"));

    // 9: the spider key frees the torch.
    ASSERT_NO_FATAL_FAILURE(Use("SpiderKey", "TorchHolder/TorchChained/ChainedTorch", "UNLOCKED_TORCH"));
    ASSERT_NO_FATAL_FAILURE(Pick("TorchHolder/TorchPickup/Torch", "PICKED_UP_TORCH"));
}

void CatacombsRoad::PlayTheChess() {
    // 6-7: the bishop on the board, five captures with the candles moved between them.
    ASSERT_NO_FATAL_FAILURE(Arrow("TopArrow", "CatacombsCrypt"));
    ASSERT_NO_FATAL_FAILURE(Into("ChessTable", "CatacombsChessBoard"));
    ASSERT_NO_FATAL_FAILURE(Use("Bishop", "BishopSpot/ChessBoardPlaceBishop/EmptyBoard", "PLACED_BISHOP"));
    world.Step(3);
    ASSERT_NO_FATAL_FAILURE(MoveBishop(2, 2));
    ASSERT_NO_FATAL_FAILURE(MoveBishop(1, 3));
    ASSERT_NO_FATAL_FAILURE(Arrow("BottomArrow", "CatacombsCrypt"));
    ASSERT_NO_FATAL_FAILURE(Into("CandleShelf", "CatacombsCandles"));
    for (int candle : {2, 3, 4, 5}) ASSERT_NO_FATAL_FAILURE(FlipCandle(candle, candle % 2 == 1));
    // 10: the torch lit at the bracket above the candles.
    ASSERT_NO_FATAL_FAILURE(Use("Torch", "TorchBracket/TorchBracketBurning/Bracket", "LIT_TORCH"));
    ASSERT_NO_FATAL_FAILURE(Arrow("BottomArrow", "CatacombsCrypt"));
    ASSERT_NO_FATAL_FAILURE(Into("ChessTable", "CatacombsChessBoard"));
    for (const auto& [column, row] : std::vector<std::pair<int, int>>{{5, 5}, {3, 3}, {4, 2}, {3, 1}, {2, 0}}) {
        ASSERT_NO_FATAL_FAILURE(MoveBishop(column, row));
    }
    ASSERT_TRUE(StepUntil([] { return Reached("SOLVED_CHESS"); }));
    ASSERT_TRUE(StepUntil([] { return !Controller().IsAnimationPlaying(); }));
    ASSERT_NO_FATAL_FAILURE(Arrow("BottomArrow", "CatacombsCrypt"));
}

void CatacombsRoad::PlayTheWineCellar() {
    // 11-14: the web burned, the wine cellar's closet, cask and bellows.
    ASSERT_NO_FATAL_FAILURE(Use("TorchWithFire", "Web/WebIntact/Spiderweb", "BURNED_SPIDERWEB"));
    ASSERT_NO_FATAL_FAILURE(Into("SidePassage", "CatacombsWineCellar"));
    ASSERT_NO_FATAL_FAILURE(TapAndWait("LadderCloset/ClosedDoor", 0.2));
    ASSERT_NO_FATAL_FAILURE(Pick("LadderCloset/OpenedDoor/TapSpot/PickupTap/Tap", "PICKED_UP_TAP"));
    ASSERT_NO_FATAL_FAILURE(Use("Tap", "Cask/CaskStanding/CaskTap/CaskTapHole/TapHole", "PLACED_TAP"));
    ASSERT_NO_FATAL_FAILURE(TapUntil("Cask/CaskStanding/CaskTap/CaskTapFitted/CaskTap", "WINE_FLOWED"));
    ASSERT_NO_FATAL_FAILURE(TapUntil("Bellows/BellowsReady/Bellows", "CASK_FELL"));
    ASSERT_NO_FATAL_FAILURE(Pick("ArmourHeadSpot/PickupArmourHead/ArmourHead", "PICKED_UP_ARMOUR_HEAD"));

    // 18 (its lock and ladder, for later).
    ASSERT_NO_FATAL_FAILURE(Use("SkullKey", "Ladder/LadderChained/LadderLock", "UNLOCKED_LADDER"));
    ASSERT_NO_FATAL_FAILURE(TapUntil("Ladder/LadderUnlocked/LadderDrop/LadderFolded/Ladder", "LOWERED_LADDER"));
    ASSERT_NO_FATAL_FAILURE(Arrows("BottomArrow", {"CatacombsCrypt", "CatacombsEntrance"}));
}

void CatacombsRoad::PlayTheArmoury() {
    // 15-17: the armour brushed and given its head; the caps lock; the doll closet.
    ASSERT_NO_FATAL_FAILURE(Arrows("RightArrow", {"CatacombsOssuary", "CatacombsArmoury"}));
    ASSERT_NO_FATAL_FAILURE(Use("Brush", "Armour/ArmourDusty/Armour", "BRUSHED_ARMOUR"));
    ASSERT_NO_FATAL_FAILURE(Use("ArmourHead", "Armour/ArmourBrushed/Head/ArmourHeadless/Neck", "PLACED_ARMOUR_HEAD"));
    ASSERT_NO_FATAL_FAILURE(Pick("CrystalGreenSpot/PickupCrystalGreen/CrystalGreen", "PICKED_UP_CRYSTAL_GREEN"));
    ASSERT_NO_FATAL_FAILURE(Into("CapsLockDoor", "CatacombsCapsLock"));
    // The caps turned to the armour's signs: moon, fish and crown.
    ASSERT_NO_FATAL_FAILURE(TurnCap(1, -45));
    for (int i = 0; i < 4; ++i) ASSERT_NO_FATAL_FAILURE(TurnCap(2, -45));
    for (int i = 0; i < 3; ++i) ASSERT_NO_FATAL_FAILURE(TurnCap(3, 45));
    // The open lock stays in view with the key it held.
    ASSERT_TRUE(StepUntil([] { return Reached("OPENED_CAPS_LOCK") && !Controller().IsAnimationPlaying(); }));
    world.Step(2);
    ASSERT_NO_FATAL_FAILURE(Pick("ClosetKeySpot/PickupClosetKey/ClosetKey", "PICKED_UP_CLOSET_KEY"));
    ASSERT_NO_FATAL_FAILURE(Arrow("BottomArrow", "CatacombsArmoury"));
    ASSERT_NO_FATAL_FAILURE(Into("Closet", "CatacombsDollCloset"));
    ASSERT_NO_FATAL_FAILURE(Use("ClosetKey", "ClosetDoor/DollClosetLocked/ClosetDoor", "OPENED_DOLL_CLOSET"));
    ASSERT_NO_FATAL_FAILURE(Pick("MatrioskaDownSpot/PickupMatrioskaDown/MatrioskaDown", "PICKED_UP_MATRIOSKA_DOWN"));
    ASSERT_NO_FATAL_FAILURE(Pick("MatrioskaUpSpot/PickupMatrioskaUp/MatrioskaUp", "PICKED_UP_MATRIOSKA_UP"));
    ASSERT_NO_FATAL_FAILURE(Use("MatrioskaDown", "DollPlace/DollPlacing", "PLACED_MATRIOSKA_DOWN"));
    ASSERT_NO_FATAL_FAILURE(Use("MatrioskaUp", "DollPlace/DollPlacing", "PLACED_MATRIOSKA_UP"));
    ASSERT_NO_FATAL_FAILURE(TapUntil("FirstDollSpot/FirstDoll", "OPENED_MATRIOSKA"));
    // The row stands 3 1 4 2: three moves sort it.
    for (int doll = 1; doll <= 3; ++doll) {
        ASSERT_NO_FATAL_FAILURE(Drag("DollSorting/Dolls/Doll " + std::to_string(doll), PositionOf("DollSorting/Slots/Slot " + std::to_string(doll))));
    }
    ASSERT_TRUE(StepUntil([] { return Reached("SORTED_MATRIOSKAS") && !Controller().IsAnimationPlaying(); }));
    world.Step(3);
    ASSERT_NO_FATAL_FAILURE(Pick("CrystalBlueSpot/PickupCrystalBlue/CrystalBlue", "PICKED_UP_CRYSTAL_BLUE"));
    ASSERT_NO_FATAL_FAILURE(Arrow("BottomArrow", "CatacombsArmoury"));
}

void CatacombsRoad::PlayTheDepths() {
    // 18-19: down the ladder to the light; the crystals set down and the beams turned to the door.
    ASSERT_NO_FATAL_FAILURE(Arrows("LeftArrow", {"CatacombsOssuary", "CatacombsEntrance"}));
    ASSERT_NO_FATAL_FAILURE(Arrow("TopArrow", "CatacombsCrypt"));
    ASSERT_NO_FATAL_FAILURE(Into("SidePassage", "CatacombsWineCellar"));
    ASSERT_NO_FATAL_FAILURE(Into("LadderHole", "CatacombsDepths"));
    ASSERT_NO_FATAL_FAILURE(Into("LightStones", "CatacombsLightBeams"));
    ASSERT_NO_FATAL_FAILURE(Use("CrystalRed", "CrystalHolders", "PLACED_CRYSTAL_RED"));
    ASSERT_NO_FATAL_FAILURE(Use("CrystalGreen", "CrystalHolders", "PLACED_CRYSTAL_GREEN"));
    ASSERT_NO_FATAL_FAILURE(Use("CrystalBlue", "CrystalHolders", "PLACED_CRYSTAL_BLUE"));
    for (const char* source : {"Lantern", "RedCrystal", "GreenCrystal", "GreenCrystal"}) ASSERT_NO_FATAL_FAILURE(TurnLight(source));
    ASSERT_NO_FATAL_FAILURE(TapUntil("LightPuzzle/BlueCrystal", "LIGHT_ON_DOOR"));
    ASSERT_NO_FATAL_FAILURE(Arrow("BottomArrow", "CatacombsDepths"));

    // 20-21: the cipher door turned to the code the chess and the light showed; the reliquary.
    ASSERT_NO_FATAL_FAILURE(Into("DoorView", "CatacombsCipherDoor"));
    for (const auto& [wheel, turns] : std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {3, 3}}) {
        ASSERT_NO_FATAL_FAILURE(TurnWheel(wheel, turns));
    }
    ASSERT_TRUE(StepUntil([] { return Reached("OPENED_CIPHER_DOOR"); }));
    ASSERT_TRUE(Reaches("CatacombsSanctum")) << ActiveScene();
    ASSERT_NO_FATAL_FAILURE(TapAndWait("Reliquary", 1));
    ASSERT_NO_FATAL_FAILURE(TapCollider("Reliquary"));
    ASSERT_TRUE(Reaches("PictureNavigatorScene")) << ActiveScene();
}

void CatacombsRoad::TapAndWait(const std::string& path, double seconds) {
    ASSERT_NO_FATAL_FAILURE(TapCollider(path));
    world.StepSeconds(seconds);
}

// Taps an object and waits for the checkpoint it reaches.
void CatacombsRoad::TapUntil(const std::string& path, const std::string& checkpoint) {
    ASSERT_NO_FATAL_FAILURE(TapCollider(path));
    ASSERT_TRUE(StepUntil([&] { return Reached(checkpoint); })) << checkpoint;
    ASSERT_TRUE(StepUntil([] { return !Controller().IsAnimationPlaying(); }));
    world.Step(2);
}

// Selects the item in the inventory bar and taps the object with it.
void CatacombsRoad::Use(const std::string& item, const std::string& path, const std::string& checkpoint) {
    ASSERT_NO_FATAL_FAILURE(SelectItem(item));
    ASSERT_NO_FATAL_FAILURE(TapUntil(path, checkpoint));
}

// Walks to a neighbouring room scene by its arrow, or into a close-up by its hotspot.
void CatacombsRoad::Arrow(const std::string& arrow, const std::string& engineScene) {
    TapUi(arrow);
    ASSERT_TRUE(Reaches(engineScene)) << ActiveScene();
}

void CatacombsRoad::Into(const std::string& hotspot, const std::string& engineScene) {
    ASSERT_NO_FATAL_FAILURE(TapCollider(hotspot));
    ASSERT_TRUE(Reaches(engineScene)) << ActiveScene();
}

void CatacombsRoad::Arrows(const std::string& arrow, std::initializer_list<const char*> engineScenes) {
    for (const char* engineScene : engineScenes) ASSERT_NO_FATAL_FAILURE(Arrow(arrow, engineScene));
}

void CatacombsRoad::Drag(const std::string& path, const Engine::Vector3& to) {
    Engine::GameObject* object = Find(path);
    ASSERT_NE(object, nullptr) << path;
    pointer.DragWorld(object->GetTransform().Position(), to);
    world.Step();
}

Engine::Vector3 CatacombsRoad::PositionOf(const std::string& path) {
    Engine::GameObject* object = world.FindAny(path);
    return object ? object->GetTransform().Position() : Engine::Vector3{};
}

// The chess: the bishop moves to a square, taking what stands there.
void CatacombsRoad::MoveBishop(int column, int row) {
    ASSERT_NO_FATAL_FAILURE(TapCollider("Pieces/Bishop"));
    auto* board = Find("ChessRoot/Board")->GetComponent<Game::CatacombsChessBoard>();
    pointer.TapAtWorld(board->Positions()[static_cast<size_t>(column)][static_cast<size_t>(row)].Get()->GetTransform().Position());
    world.StepSeconds(1);
}

// A candle of the Candles close-up dragged onto its other rest.
void CatacombsRoad::FlipCandle(int number, bool down) {
    const std::string name = "Candle " + std::to_string(number);
    ASSERT_NO_FATAL_FAILURE(Drag(name, PositionOf(name + (down ? " Top" : " Bottom"))));
}

void CatacombsRoad::TurnWheel(int wheel, int times) {
    for (int i = 0; i < times; ++i) {
        auto* cipher = Find("Wheels/Wheel " + std::to_string(wheel))->GetComponent<Game::CatacombsOneCipher>();
        pointer.TapAtWorld(cipher->CurrentSymbol()->GetTransform().Position());
        world.StepSeconds(0.3);
    }
}

// The lock of caps: a cap dragged round its centre by `degrees` (counter-clockwise when
// positive), then left to snap.
void CatacombsRoad::TurnCap(int cap, float degrees) {
    const Engine::Vector3 centre = PositionOf("CapsPuzzle/Cap " + std::to_string(cap));
    auto at = [&](float angle) {
        const float radians = angle / 57.29578f;
        return Engine::Vector3{centre.x + 0.6f * std::cos(radians), centre.y + 0.6f * std::sin(radians), 0};
    };
    pointer.PressAtWorld(at(0));
    world.Step();
    for (int i = 1; i <= 5; ++i) {
        pointer.MoveToWorld(at(degrees * static_cast<float>(i) / 5));
        world.Step();
    }
    pointer.Release();
    world.StepSeconds(0.3);
}
