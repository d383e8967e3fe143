#include "Chapters/Chapter9/Stories/DesertStory/Bricks/DesertBricksLauncher.h"
#include "Chapters/Chapter9/Stories/DesertStory/Mummy/DesertMummy.h"
#include "Chapters/Chapter9/Stories/DesertStory/PaintMachine/PaintMachineParts.h"
#include "Chapters/Chapter9/Stories/DesertStory/RotationBlocks/DesertRotationBlocks.h"
#include "Chapters/Chapter9/Stories/DesertStory/RotationBlocks/RotationRules.h"
#include "Chapters/Chapter9/Stories/DesertStory/SafeBox/DesertSafeBox.h"
#include "Chapters/Chapter9/Stories/DesertStory/Scale/DesertScale.h"
#include "Chapters/Chapter9/Stories/DesertStory/Slingshot/SlingshotBehaviours.h"
#include "Chapters/Chapter9/Stories/DesertStory/SlidingTiles/DesertTileSliding.h"
#include "GameController/ChapterProgress/ChapterProgressService.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "tests/Chapters/Desert/DesertGameTestSupport.h"

#include <cmath>

namespace {

// The whole Desert story from the hub to its reward, played by the pointer alone.
class DesertPlaythroughTest : public DesertGameTest {
protected:
    template <typename T>
    T* Get(const std::string& path) {
        auto* object = Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    static bool Animating() { return Controller().IsAnimationPlaying(); }
    void WaitUntil(const std::function<bool()>& condition, const std::string& what, double seconds = 3) {
        ASSERT_TRUE(StepUntil(condition, seconds)) << what;
    }
    // Goes once no animation holds the player back.
    void GoWhenStill(const std::string& way, const std::string& roomScene, bool arrow = true) {
        ASSERT_NO_FATAL_FAILURE(WaitUntil([] { return !Animating(); }, "still animating before " + way));
        ASSERT_NO_FATAL_FAILURE(Go(way, roomScene, arrow));
    }
    void PickUpWhenShown(const std::string& path, const std::string& item) {
        ASSERT_NO_FATAL_FAILURE(WaitUntil([&] { return Find(path) != nullptr && !Animating(); }, path));
        ASSERT_NO_FATAL_FAILURE(PickUp(path, item));
    }

    // Rows 13 to 15: the band on the fork, the coconut, the purple crystal for the sphinx's left eye.
    void PlayTheSlingshot() {
        ASSERT_NO_FATAL_FAILURE(PickUp("RubberBandSpot/RubberBandLying/RubberBand", "RubberBand"));
        ASSERT_NO_FATAL_FAILURE(Go("SlingshotSpot/ForkToSlingshot/ToSlingshot", "Slingshot", false));
        UseOn("RubberBand", "BandHolder/EmptyFork/EmptyFork");
        ASSERT_TRUE(Arrives("Oasis"));
        const std::string slingshot = "SlingshotSpot/SlingshotReady/Slingshot";
        auto* controller = Get<Game::SlingshotControllerBehaviour>(slingshot);
        ASSERT_NE(controller, nullptr);
        TapObject(slingshot);
        WaitUntil([&] { return controller->bar1->Value() >= 0.49f; }, "the first bar");
        TapObject(slingshot);
        WaitUntil([&] { return controller->bar2->Value() >= 0.49f; }, "the second bar");
        TapObject(slingshot);
        WaitUntil([] { return Reached("HIT_COCONUT"); }, "the coconut is hit");
        WaitUntil([&] { return controller->State() == Game::SlingshotState::IDLE && !Animating(); }, "the coconut breaks");
        ASSERT_NO_FATAL_FAILURE(PickUpWhenShown("PurpleCrystalSpot/PurpleCrystalLying/PurpleCrystal", "PurpleCrystal"));
        for (const char* room : {"Helicopter", "Pyramid", "Sphinx"}) ASSERT_NO_FATAL_FAILURE(Go("RightArrow", room));
        ASSERT_NO_FATAL_FAILURE(Go("ToSphinxLeftEye", "SphinxLeftEye", false));
        UseOn("PurpleCrystal", "EyeSocket");
        ASSERT_TRUE(Reached("GAVE_PURPLE_CRYSTAL"));
        ASSERT_NO_FATAL_FAILURE(Go("BottomArrow", "Sphinx"));
        ASSERT_NO_FATAL_FAILURE(Go("LeftArrow", "Pyramid"));
        ASSERT_NO_FATAL_FAILURE(Go("BarrierSpot/BarrierLive/ToHall", "Hall", false));
    }

    // Rows 16 to 19: the circle grid, the element circles, the paint machine and the scale.
    void PlayTheHall() {
        ASSERT_NO_FATAL_FAILURE(GoWhenStill("ToCircleDoor", "CircleDoor", false));
        const float side = 1.7f * std::sqrt(2.f);
        for (const auto& [i, j] : std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {0, 1}, {1, 0}}) {
            pointer.TapAtWorld({(j - 0.5f) * side, 0.3f + (0.5f - i) * side, 0});
            world.StepSeconds(0.7);
        }
        ASSERT_TRUE(Arrives("Hall"));
        ASSERT_TRUE(Reached("SOLVED_CIRCLE_GRID"));
        ASSERT_NO_FATAL_FAILURE(GoWhenStill("ToElementDoor", "ElementDoor", false));
        for (const auto& [circle, turns] : std::vector<std::pair<const char*, int>>{{"LeftCircle", 1}, {"CentreCircle", 2}, {"RightCircle", 3}}) {
            for (int turn = 0; turn < turns; ++turn) {
                TapObject(circle);
                world.StepSeconds(1.0);
            }
        }
        ASSERT_TRUE(Arrives("Hall"));
        ASSERT_TRUE(Reached("SOLVED_ELEMENTS"));

        ASSERT_NO_FATAL_FAILURE(GoWhenStill("ToWorkshop", "Workshop", false));
        ASSERT_NO_FATAL_FAILURE(Go("ToPaintMachine", "PaintMachine", false));
        auto* canvas = Get<Game::PaintCanvasBehaviour>("Canvas");
        auto* filter = Get<Game::PaintFilterBehaviour>("Filter");
        ASSERT_TRUE(canvas && filter);
        const auto open = [&] {
            return canvas->State() == Game::PaintCanvasState::OPEN && filter->State() == Game::PaintFilterState::OPEN;
        };
        // The sun (sky, rays, disc), the eye (white, blue pupil), the ankh (yellow ground, blue ankh).
        const std::vector<std::pair<const char*, const char*>> strokes{{"Square", "Blue"}, {"Rays", "Orange"}, {"Disc", "Yellow"},
                                                                       {"Eye", "White"},   {"Disc", "Blue"},    {"Square", "Yellow"},
                                                                       {"Ankh", "Blue"}};
        for (const auto& [stencil, colour] : strokes) {
            WaitUntil(open, std::string("the machine opens for ") + stencil);
            TapObject(std::string(stencil) + "Stencil");
            world.StepSeconds(0.3);
            WaitUntil(open, std::string("the stencil ") + stencil);
            TapObject(std::string(colour) + "Button");
            WaitUntil([&] { return canvas->State() == Game::PaintCanvasState::PAINTING; }, colour, 1);
            world.StepSeconds(0.7);
        }
        ASSERT_TRUE(Reached("PAINTED_ANKH"));
        ASSERT_TRUE(Arrives("Workshop"));
        ASSERT_NO_FATAL_FAILURE(GoWhenStill("ToPaintMachine", "PaintMachine", false));
        ASSERT_NO_FATAL_FAILURE(PickUpWhenShown("GobletSpot/GobletLying/Goblet", "Goblet"));
        ASSERT_NO_FATAL_FAILURE(GoWhenStill("BottomArrow", "Workshop"));

        ASSERT_NO_FATAL_FAILURE(GoWhenStill("ToScale", "Scale", false));
        pointer.DragWorld(Find("Jar9")->GetTransform().Position(), {-2.6f, 0.8f, 0}, 6);
        WaitUntil([&] { return !Get<Game::DesertUpScale>("Beam")->IsLerping(); }, "the beam tilts", 5);
        ASSERT_NO_FATAL_FAILURE(GoWhenStill("BottomArrow", "Workshop"));
        EXPECT_NE(Find("Weather/Rainy"), nullptr);
        ASSERT_NO_FATAL_FAILURE(GoWhenStill("BottomArrow", "Hall"));
    }

    void ShootBricks() {
        const auto bow = [&] { return Find("Launcher/Bow")->GetTransform().Position().y; };
        const auto flying = [] {
            for (auto* arrow : Engine::World::Current().FindObjectsOfType<Game::DesertBricksArrow>())
                if (arrow->IsMoving()) return true;
            return false;
        };
        for (const auto& level : std::vector<std::vector<float>>{{1.5f}, {2.2f, -2.2f}, {2.4f, 0.8f, -2.4f}}) {
            for (float height : level) {
                WaitUntil([&] { return std::fabs(bow() - height) < 0.03f; }, "the bow at a marked brick", 10);
                TapObject("Launcher");
                WaitUntil([&] { return !flying(); }, "the arrow lands");
            }
            world.StepSeconds(0.8);
        }
        WaitUntil([] { return Reached("SOLVED_BRICKS") && !Animating(); }, "the wall falls");
    }
    void TurnBlocksUpright() {
        const auto counts =
            Game::RotationRules::ParseCounts(Controller().EnvironmentStorage()->Get("desert gallery blocks", ""), 4);
        for (int block = 1; block <= 4; ++block) {
            const std::string path = "Block" + std::to_string(block);
            const float angle = Get<Game::DesertRotationBlock>(path)->rotationAngle;
            for (int clicks = counts[block - 1]; !Game::RotationRules::InPlace(clicks, angle); ++clicks) {
                TapObject(path);
                WaitUntil([&] { return !Get<Game::DesertRotationBlock>(path)->IsLerping(); }, path);
            }
        }
    }
    void TapAndWait(const std::string& path, const std::function<bool()>& done, const std::string& what) {
        TapObject(path);
        ASSERT_NO_FATAL_FAILURE(WaitUntil(done, what));
    }

    // Rows 20 to 28: the gallery, the mummy room, the crypt, the right eye, the tomb and the mask.
    void PlayTheGalleryToTheEnd() {
        ASSERT_NO_FATAL_FAILURE(GoWhenStill("ToGallery", "Gallery", false));
        ASSERT_NO_FATAL_FAILURE(Go("ToBricks", "Bricks", false));
        ASSERT_NO_FATAL_FAILURE(ShootBricks());
        ASSERT_NO_FATAL_FAILURE(PickUpWhenShown("TablaSpot/TablaLying/Tabla", "Tabla"));
        ASSERT_NO_FATAL_FAILURE(GoWhenStill("BottomArrow", "Gallery"));

        ASSERT_NO_FATAL_FAILURE(TurnBlocksUpright());
        ASSERT_TRUE(Reached("SOLVED_ROTATION_BLOCKS"));
        ASSERT_NO_FATAL_FAILURE(PickUpWhenShown("AnkhSpot/AnkhLying/Ankh", "Ankh"));
        ASSERT_NO_FATAL_FAILURE(GoWhenStill("ToSlidingTiles", "SlidingTiles", false));
        for (int tile : {4, 2, 1, 4, 5, 8}) {
            const std::string path = "Tile" + std::to_string(tile);
            ASSERT_NO_FATAL_FAILURE(TapAndWait(path, [&] { return !Get<Game::DesertTileSliding>(path)->IsMoving(); }, path));
        }
        ASSERT_TRUE(Reached("SOLVED_SLIDING_TILES"));
        WaitUntil([&] { return Find("TilesSpot/SlidingTilesSolved/SolvedPicture") && !Animating(); }, "the picture slides");
        ASSERT_NO_FATAL_FAILURE(GoWhenStill("BottomArrow", "Gallery"));

        ASSERT_NO_FATAL_FAILURE(Go("ToPharaohShelf", "PharaohShelf", false));
        DragTo("Pharaoh Head Sun", "Pharaoh Head Star");
        DragTo("Pharaoh Head Star", "Pharaoh Head Moon");
        UseOn("Goblet", "Pharaoh Holder Left");
        UseOn("Tabla", "Pharaoh Holder Right");
        DragTo("Pharaoh Holder Cat", "Pharaoh Holder Left");
        ASSERT_TRUE(Arrives("Gallery"));
        ASSERT_TRUE(Reached("SOLVED_PHARAOHS"));

        ASSERT_NO_FATAL_FAILURE(Go("ToMummyRoom", "MummyRoom", false));
        for (const char* tape : {"Tape1", "Tape3", "Tape5"}) TapObject(tape);
        WaitUntil([] { return Reached("OPENED_MUMMY_EYE") && !Animating(); }, "the eye opens");
        ASSERT_NO_FATAL_FAILURE(Go("ToVases", "Vases", false));
        for (const char* vase : {"Vase Blue", "Vase Gold", "Vase Red", "Vase Green"}) {
            const std::string path = vase;
            WaitUntil([&] { return !Get<Game::DesertVase>(path)->IsAnimating(); }, path);
            TapObject(path);
        }
        ASSERT_TRUE(Arrives("MummyRoom"));
        ASSERT_TRUE(Reached("SOLVED_VASES"));
        WaitUntil([] { return !Animating(); }, "the torch lights");
        UseOn("Ankh", "TrapdoorSpot/HatchLocked/Hatch");
        WaitUntil([] { return Reached("OPENED_TRAPDOOR"); }, "the trapdoor opens");
        ASSERT_NO_FATAL_FAILURE(GoWhenStill("ToCrypt", "Crypt", false));

        ASSERT_NO_FATAL_FAILURE(Go("ToMural", "Mural", false));
        DragTo("Parchment", "ParchmentSpot/MuralParchment/Place");
        WaitUntil([] { return Reached("PLACED_PARCHMENT") && !Animating(); }, "the parchment glides in");
        ASSERT_NO_FATAL_FAILURE(Go("BottomArrow", "Crypt"));
        const std::string buttons = "SafeBoxSpot/SafeBoxPuzzle/Box/Panel/Buttons/Button ";
        WaitUntil([&] { return Find(buttons + "Ankh") != nullptr; }, "the safe box's buttons");
        for (const char* symbol : {"Ankh", "Sun", "Scarab", "Eye"}) {
            const std::string path = buttons + symbol;
            ASSERT_NO_FATAL_FAILURE(TapAndWait(path, [&] { return !Get<Game::DesertSafeBoxSymbol>(path)->IsAnimating(); }, path));
        }
        WaitUntil([] { return Reached("OPENED_SAFE_BOX"); }, "the box opens");
        ASSERT_NO_FATAL_FAILURE(PickUpWhenShown("CrystalSpot/CrystalLying/Crystal", "Crystal"));

        for (const char* room : {"MummyRoom", "Gallery", "Hall", "Pyramid"}) ASSERT_NO_FATAL_FAILURE(GoWhenStill("BottomArrow", room));
        ASSERT_NO_FATAL_FAILURE(Go("RightArrow", "Sphinx"));
        ASSERT_NO_FATAL_FAILURE(Go("ToSphinxRightEye", "SphinxRightEye", false));
        UseOn("Crystal", "EyeSocket");
        ASSERT_TRUE(Arrives("Tomb"));
        ASSERT_TRUE(Reached("SPHINX_AWAKE"));
        WaitUntil([] { return !Animating(); }, "the tomb opens");
        TapObject("TombLid/TombOpening/TombLid");
        ASSERT_TRUE(Reached("OPENED_TOMB"));
        ASSERT_NO_FATAL_FAILURE(GoWhenStill("ToSarcophagus", "Sarcophagus", false));
        TapObject("MaskSpot/MaskFloating/Mask");
        world.StepSeconds(1);
        TapObject("MaskSpot/MaskFloating/Mask");
    }
};

TEST_F(DesertPlaythroughTest, FromTheHubToTheGoldenMaskAndAfterARestartBackInTheHall) {
    ASSERT_NO_FATAL_FAILURE(WalkFromTheHubToTheHall());
    ASSERT_NO_FATAL_FAILURE(GoWhenStill("BottomArrow", "Pyramid"));
    ASSERT_NO_FATAL_FAILURE(Go("LeftArrow", "Helicopter"));
    ASSERT_NO_FATAL_FAILURE(Go("LeftArrow", "Oasis"));
    ASSERT_NO_FATAL_FAILURE(PlayTheSlingshot());
    ASSERT_NO_FATAL_FAILURE(PlayTheHall());

    // A new run on the same save folder resumes the story in the Hall.
    StartGame();
    ASSERT_NO_FATAL_FAILURE(PlayDesert());
    ASSERT_EQ(ActiveScene(), "DesertHall");

    ASSERT_NO_FATAL_FAILURE(PlayTheGalleryToTheEnd());
    ASSERT_TRUE(Reaches("PictureNavigatorScene")) << ActiveScene();
    EXPECT_TRUE(Game::ChapterProgressService::Instance().IsSolved(Desert, "DesertStory"));
    EXPECT_EQ(TextOf("Chapter9/Label/Progress"), "Progress: 100.00%");
    for (const auto& entry : world.Log().Entries()) EXPECT_LT(entry.level, Engine::LogLevel::Warning) << entry.message;
}

}  // namespace
