#include "Engine/Physics/Collider2D.h"
#include "Engine/Render/SortingGroup.h"
#include "Puzzles/CodePuzzle/PuzzleHandler.h"
#include "Puzzles/DragGames/DragableGamePositionRoot.h"
#include "Puzzles/DragGames/DragableGameRoot.h"
#include "tests/Puzzles/Common/DemoSceneTestSupport.h"


namespace {

class DragGamesTest : public DemoSceneTest {
protected:
    void Load(const std::string& scene) {
        LoadDemo(scene);
        ExpectCleanLog();
        successes = Get<Game::PuzzleHandler>("Judge").PuzzleSuccessful.Subscribe(
            [this](void*, const Engine::EventArgs&) { ++solved; });
    }

    // Drags a piece from where it lies to the place by way of the free row below the places
    // (y = -1), in steps short enough to stop on the place.
    void DragTo(const std::string& piece, const std::string& place) {
        const Engine::Vector3 from = PositionOf(piece);
        const Engine::Vector3 to = PositionOf(place);
        DragAlong({from, {from.x, -1, 0}, {to.x, -1, 0}, to}, 20);
    }

    std::string PairCode() const { return Get<Game::DragableGameRoot>("Pair Game").GuessedCode(); }
    std::string PositionCode() const { return Get<Game::DragableGamePositionRoot>("Position Game").GuessedCode(); }

    Engine::Subscription successes;
    int solved = 0;
};

TEST_F(DragGamesTest, ThePairGameRecordsEachPlacementInOrderAndIsSolvedByDragging) {
    Load("DragPairGame");
    // A wrong attempt: C passes over the places 1 and 2 on its way to 3, and each arrival counts.
    DragAlong({PositionOf("Pair Game/Pieces/Piece C"), PositionOf("Places/Place 1"), PositionOf("Places/Place 3")}, 20);
    EXPECT_EQ(PairCode(), "C1C2C3");
    EXPECT_EQ(PositionOf("Pair Game/Pieces/Piece C"), PositionOf("Places/Place 3"));
    DragTo("Pair Game/Pieces/Piece A", "Places/Place 5");
    DragTo("Pair Game/Pieces/Piece B", "Places/Place 4");
    EXPECT_EQ(PairCode(), "C1C2C3A5B4") << "five placements are judged";
    EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Info, "Wrong!"));
    EXPECT_EQ(solved, 0);
    EXPECT_EQ(StatusText(), "");
    world.StepSeconds(Game::PuzzleHandler::waitingTime + 0.1);
    EXPECT_EQ(PairCode(), "");

    // Pieces already lying on a place are reported again only when moved off and back.
    const char* order[] = {"A", "B", "C", "D", "E"};
    for (int i = 0; i < 5; ++i) {
        const std::string piece = std::string("Pair Game/Pieces/Piece ") + order[i];
        const std::string place = "Places/Place " + std::to_string(i + 1);
        DragTo(piece, place);
        EXPECT_EQ(PositionOf(piece), PositionOf(place));
        EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Info, PairCode())) << "each placement is logged";
    }
    EXPECT_EQ(solved, 1);
    EXPECT_EQ(StatusText(), "Solved!");
    EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Info, "Correct!"));
}

TEST_F(DragGamesTest, ADraggedPieceIsDrawnAboveTheOthersUntilReleased) {
    Load("DragPairGame");
    auto& group = Get<Engine::SortingGroup>("Pair Game/Pieces/Piece A");
    const Engine::Vector3 start = PositionOf("Pair Game/Pieces/Piece A");
    pointer.PressAtWorld(start + Engine::Vector3{0.2f, 0.1f, 0});
    world.Step();
    EXPECT_EQ(group.SortingOrder(), 2);
    EXPECT_EQ(PositionOf("Pair Game/Pieces/Piece A"), (start + Engine::Vector3{0.2f, 0.1f, 0})) << "it jumps to the pointer";
    pointer.Release();
    world.Step();
    EXPECT_EQ(group.SortingOrder(), 1);
}

// Needs picking to honour sorting groups: the pieces' renderers share one order, and only their
// groups say which is drawn in front.
TEST_F(DragGamesTest, ThePieceDrawnInFrontIsTheOneDragged) {
    Load("DragPairGame");
    Get<Engine::SortingGroup>("Pair Game/Pieces/Piece C").SetSortingOrder(3);
    const Engine::Vector3 spot = PositionOf("Pair Game/Pieces/Piece C");
    // A, later in the hierarchy but drawn behind C, lies on it.
    Object("Pair Game/Pieces/Piece A").GetTransform().SetPosition(spot);
    DragAlong({spot, spot + Engine::Vector3{0, 1.5f, 0}});
    EXPECT_EQ(PositionOf("Pair Game/Pieces/Piece C"), (spot + Engine::Vector3{0, 1.5f, 0}));
    EXPECT_EQ(PositionOf("Pair Game/Pieces/Piece A"), spot);
}

TEST_F(DragGamesTest, ThePositionGameJudgesOnceEveryPieceLiesOnAPlace) {
    Load("DragPositionGame");
    for (const char* colour : {"Red", "Blue", "Green", "Yellow"})
        DragTo(std::string("Position Game/Pieces/") + colour + " Piece", std::string("Spots/Spot ") + colour);
    EXPECT_EQ(PositionCode(), "TTTT");
    EXPECT_FALSE(world.Log().Contains(Engine::LogLevel::Info, "Wrong!"));
    // Spots are matched by their symbol: the green spot is no place for purple.
    DragTo("Position Game/Pieces/Purple Piece", "Spots/Spot Green");
    EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Info, "TTTTF Wrong!"));
    EXPECT_EQ(solved, 0);
    DragTo("Position Game/Pieces/Purple Piece", "Spots/Spot Purple");
    EXPECT_EQ(solved, 1);
    EXPECT_EQ(StatusText(), "Solved!");
    EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Info, "TTTTT Correct!"));
}

TEST_F(DragGamesTest, APositionPieceWithoutARootIsWarnedAboutAndStillSnaps) {
    Load("DragPositionGame");
    auto& stray = world.CreateObject("Stray Piece");
    stray.GetTransform().SetPosition({0, -4, 0});
    stray.AddComponent<Engine::BoxCollider2D>();
    stray.AddComponent<Game::DragableGameItemPosition>().staticObject = Object("Spots");
    world.Step();
    EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Warning, "Stray Piece has no root"));
    DragTo("Stray Piece", "Spots/Spot Red");
    EXPECT_EQ(PositionOf("Stray Piece"), PositionOf("Spots/Spot Red"));
    EXPECT_EQ(PositionCode(), "");
}

}  // namespace

namespace {

TEST_F(DragGamesTest, ACodeLengthOfZeroIsWarnedAboutAndNeverReached) {
    Load("DragPairGame");
    auto& root = Get<Game::DragableGameRoot>("Pair Game");
    auto& bare = world.CreateObject("Bare Pair Game").AddComponent<Game::DragableGameRoot>();
    bare.codeLength = 0;
    int raised = 0;
    auto subscription = bare.Completed.Subscribe([&raised](void*, const Game::CodeEventArgs&) { ++raised; });
    world.Step();
    EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Warning, "a code length of 0 is never reached"));
    bare.CheckGuessedCode('A', '1');
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(root.GuessedCode(), "");
}

}  // namespace
