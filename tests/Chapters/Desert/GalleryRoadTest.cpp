/*
 * Plays the second half of the Desert story in one go, from the Hall to the closing picture, with
 * real taps and drags. The helpers solve one puzzle each or move between rooms, and they wait on
 * the state of the game more than on fixed times. The order of the stations matters, because what
 * is won at one is spent at a later one: the Tabla on the pharaohs' shelf, the Ankh on the
 * trapdoor, the Crystal in the sphinx's eye. At the end the log must hold no warning.
 */
#include "Chapters/Chapter9/Stories/DesertStory/Bricks/DesertBricksLauncher.h"
#include "Chapters/Chapter9/Stories/DesertStory/Mummy/DesertMummy.h"
#include "Chapters/Chapter9/Stories/DesertStory/RotationBlocks/DesertRotationBlocks.h"
#include "Chapters/Chapter9/Stories/DesertStory/RotationBlocks/RotationRules.h"
#include "Chapters/Chapter9/Stories/DesertStory/SafeBox/DesertSafeBox.h"
#include "Chapters/Chapter9/Stories/DesertStory/SlidingTiles/DesertTileSliding.h"
#include "Engine/Core/Transform.h"
#include "tests/Chapters/Desert/DesertRoomTestSupport.h"

#include <cmath>

namespace {

// From the Hall, once the element door is open, through the gallery, the mummy room and the crypt
// to the sphinx's right eye, the tomb and the end of the story, by taps and drags alone.
class GalleryRoadTest : public DesertRoomTest {
protected:
    // Moves to a neighbouring room: waits until no animation holds the current one, taps the
    // hotspot and checks the arrival, which includes the entry fade.
    void Go(const std::string& hotspot, const std::string& roomScene) {
        ASSERT_TRUE(StepUntil([&] { return !Animating(); }, 3)) << "still animating before " << hotspot;
        // These two arrows belong to the interface and not to the room, so they need the other
        // kind of tap.
        if (hotspot == "BottomArrow" || hotspot == "RightArrow")
            TapUi(hotspot);
        else
            Tap(hotspot);
        ASSERT_TRUE(Arrives(roomScene)) << "at " << CurrentRoomScene() << " instead of " << roomScene;
    }
    // Steps the game until the condition holds; the text names the awaited event if the time runs
    // out.
    void WaitUntil(const std::function<bool()>& condition, const std::string& what, double seconds = 3) {
        ASSERT_TRUE(StepUntil(condition, seconds)) << what;
    }

    // Shoots down the wall in three levels of one, two and three arrows. The bow moves by itself,
    // so each shot waits until it is level with the next marked brick.
    void ShootBricks() {
        const auto bow = [&] { return Object("Launcher/Bow").GetTransform().Position().y; };
        // True while at least one arrow in the world is still moving.
        const auto flying = [&] {
            for (auto* arrow : Engine::World::Current().FindObjectsOfType<Game::DesertBricksArrow>())
                if (arrow->IsMoving()) return true;
            return false;
        };
        const std::vector<std::vector<float>> levels{{1.5f}, {2.2f, -2.2f}, {2.4f, 0.8f, -2.4f}};
        for (const auto& level : levels) {
            for (float height : level) {
                // The shot goes off within 0.03 of the height; up to 10 s are allowed for the bow
                // to come past.
                WaitUntil([&] { return std::fabs(bow() - height) < 0.03f; }, "the bow at a marked brick", 10);
                Tap("Launcher");
                WaitUntil([&] { return !flying(); }, "the arrow lands");
            }
            // A pause before the next level, whose first height is then awaited afresh.
            StepSeconds(0.8);
        }
        WaitUntil([&] { return Reached("SOLVED_BRICKS") && !Animating(); }, "the wall falls");
    }
    // Taps each block until it stands in place. The clicks made so far are read once from the
    // stored values and then counted along here, so a block that is already in place gets no tap.
    void TurnBlocksUpright() {
        // The counts start at index 0 and the blocks at 1: Block2 uses counts[1].
        const auto counts = Game::RotationRules::ParseCounts(Environment("desert gallery blocks"), 4);
        for (int block = 1; block <= 4; ++block) {
            const std::string path = "Row/Block" + std::to_string(block);
            const float angle = Get<Game::DesertRotationBlock>(path)->rotationAngle;
            for (int clicks = counts[block - 1]; !Game::RotationRules::InPlace(clicks, angle); ++clicks) {
                Tap(path);
                // The turn has to end before the next tap, or the count kept here could run ahead
                // of the block.
                WaitUntil([&] { return !Get<Game::DesertRotationBlock>(path)->IsLerping(); }, path);
            }
        }
    }
    void SlideTiles() {
        // The solution from the scene's starting layout, so the order is fixed; tile 4 moves
        // twice.
        for (int tile : {4, 2, 1, 4, 5, 8}) {
            const std::string path = "Tiles/Tile" + std::to_string(tile);
            Tap(path);
            WaitUntil([&] { return !Get<Game::DesertTileSliding>(path)->IsMoving(); }, path);
        }
    }
    void PressSafeBox() {
        // The order of the symbols is the solution, and each button has to finish its animation
        // before the next is pressed.
        for (const char* symbol : {"Ankh", "Sun", "Scarab", "Eye"}) {
            const std::string path = std::string("SafeBoxSpot/SafeBoxPuzzle/Box/Panel/Buttons/Button ") + symbol;
            Tap(path);
            WaitUntil([&] { return !Get<Game::DesertSafeBoxSymbol>(path)->IsAnimating(); }, path);
        }
    }
    void PickUp(const std::string& path, const std::string& item) {
        // The item may appear only after its puzzle's ending, so the object is awaited as well as
        // the end of the animation.
        WaitUntil([&] { return Find(path) != nullptr && !Animating(); }, path);
        Tap(path);
        WaitUntil([&] { return Owns(item); }, item);
    }
};

TEST_F(GalleryRoadTest, FromTheHallToTheEndOfTheStory) {
    // Stands for the first half of the story: its checkpoints, the stored states of its doors and
    // barriers, and the two items still in hand. The finished states are spelled differently from
    // key to key ("Done", "DONE", "Reached").
    Enter("Hall", {{"PICKED_UP_MAGNIFYING_GLASS", "PLACED_RED_SCARAB", "PLACED_BLUE_SCARAB", "SOLVED_CIRCLE_GRID",
                    "SOLVED_ELEMENTS", "PAINTED_SUN", "PAINTED_EYE", "PAINTED_ANKH", "PICKED_UP_GOBLET",
                    "PICKED_UP_PURPLE_CRYSTAL", "GAVE_PURPLE_CRYSTAL"},
                   {{"Desert Pyramid Door", "Done"}, {"pyramid spikes door animator", "DONE"},
                    {"desert blocking stones", "Reached"}, {"Pyramid Raise Barrier Near Camel", "DONE"}},
                   {"MagnifyingGlass", "Goblet"}});
    Go("ToGallery", "Gallery");
    Go("ToBricks", "Bricks");
    ShootBricks();
    PickUp("TablaSpot/TablaLying/Tabla", "Tabla");
    Go("BottomArrow", "Gallery");

    TurnBlocksUpright();
    EXPECT_TRUE(Reached("SOLVED_ROTATION_BLOCKS"));
    PickUp("AnkhSpot/AnkhLying/Ankh", "Ankh");
    Go("ToSlidingTiles", "SlidingTiles");
    SlideTiles();
    EXPECT_TRUE(Reached("SOLVED_SLIDING_TILES"));
    WaitUntil([&] { return Find("TilesSpot/SlidingTilesSolved/SolvedPicture") && !Animating(); }, "the picture slides");
    Go("BottomArrow", "Gallery");

    Go("ToPharaohShelf", "PharaohShelf");
    Drag("Pharaoh Head Sun", "Pharaoh Head Star");
    Drag("Pharaoh Head Star", "Pharaoh Head Moon");
    // The goblet comes from the seed and the Tabla from the bricks; both have to be on their
    // holders before the cat's holder is dragged to the left one.
    SelectItem("Goblet");
    Tap("Pharaoh Holder Left");
    SelectItem("Tabla");
    Tap("Pharaoh Holder Right");
    Drag("Pharaoh Holder Cat", "Pharaoh Holder Left");
    // Solving the shelf leads back to the Gallery by itself, so there is a check here and no Go.
    ASSERT_TRUE(Arrives("Gallery"));

    Go("ToMummyRoom", "MummyRoom");
    // These three tapes are enough to open the eye; the vases are reached after that.
    for (const char* tape : {"Tapes/Tape1", "Tapes/Tape3", "Tapes/Tape5"}) Tap(tape);
    WaitUntil([&] { return Reached("OPENED_MUMMY_EYE"); }, "the eye opens");
    Go("ToVases", "Vases");
    for (const char* vase : {"Vase Blue", "Vase Gold", "Vase Red", "Vase Green"}) {
        // Waits for the vase about to be tapped, since the taps before it may have set it moving.
        WaitUntil([&] { return !Get<Game::DesertVase>(std::string("Vases/") + vase)->IsAnimating(); }, vase);
        Tap(std::string("Vases/") + vase);
    }
    ASSERT_TRUE(Arrives("MummyRoom"));
    WaitUntil([&] { return !Animating(); }, "the torch lights");
    // The Ankh won at the rotation blocks opens the hatch, the way down to the crypt.
    SelectItem("Ankh");
    Tap("TrapdoorSpot/HatchLocked/Hatch");
    WaitUntil([&] { return Reached("OPENED_TRAPDOOR"); }, "the trapdoor opens");
    Go("ToCrypt", "Crypt");

    Go("ToMural", "Mural");
    Drag("Parchment", "ParchmentSpot/MuralParchment/Place");
    WaitUntil([&] { return Reached("PLACED_PARCHMENT"); }, "the parchment glides in");
    Go("BottomArrow", "Crypt");
    // The parchment has to be placed before the box is tried, and its buttons are awaited because
    // they need not be there on arrival.
    WaitUntil([&] { return Find("SafeBoxSpot/SafeBoxPuzzle/Box/Panel/Buttons/Button Ankh") != nullptr; }, "the safe box's buttons");
    PressSafeBox();
    WaitUntil([&] { return Reached("OPENED_SAFE_BOX"); }, "the box opens");
    PickUp("CrystalSpot/CrystalLying/Crystal", "Crystal");

    // The way back out, room by room, to the sphinx outside the pyramid.
    Go("BottomArrow", "MummyRoom");
    Go("BottomArrow", "Gallery");
    Go("BottomArrow", "Hall");
    Go("BottomArrow", "Pyramid");
    Go("RightArrow", "Sphinx");
    Go("ToSphinxRightEye", "SphinxRightEye");
    SelectItem("Crystal");
    Tap("EyeSocket");
    // The Crystal in the socket leads to the Tomb without another tap.
    ASSERT_TRUE(Arrives("Tomb"));
    WaitUntil([&] { return !Animating(); }, "the tomb opens");
    Tap("TombLid/TombOpening/TombLid");
    Go("ToSarcophagus", "Sarcophagus");
    // The mask is tapped twice, a second apart, before the story closes.
    Tap("MaskSpot/MaskFloating/Mask");
    StepSeconds(1);
    Tap("MaskSpot/MaskFloating/Mask");
    // The hub comes once the closing text has been read.
    StepSeconds(6);
    EXPECT_TRUE(Controller().DisplayingPictureNavigatorScene());
    // Compared with an empty list and not just tested for emptiness, so a failure prints the
    // messages.
    EXPECT_EQ(WarningsAndErrors(), std::vector<std::string>{});
}

}  // namespace
