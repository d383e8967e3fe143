/*
 * Plays four demo scenes with a simulated pointer and checks where dragged pieces end up, which
 * events or log messages follow and what a restart brings back. Tests find objects by their path
 * in the scene and step the world after each pointer change they make by hand, so that the scene
 * can react. A drag starts from a piece's current position, so later steps in a test build on
 * where earlier ones left the pieces.
 */
#include "Engine/Core/Layers.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Render/SortingGroup.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Puzzles/FreeDrag/Domino.h"
#include "Puzzles/FreeDrag/ItemPicker.h"
#include "Puzzles/FreeDrag/PiecePuzzle.h"
#include "Puzzles/FreeDrag/Sudoku.h"
#include "tests/Puzzles/Common/DemoSceneTestSupport.h"

#include <map>

namespace {

using FreeDragTest = DemoSceneTest;

// Pairs a piece's name with that of its slot. The order matters to the first test: 6-1 is dragged
// last, so its release is the one that brings the completion count to 1.
const std::vector<std::pair<std::string, std::string>> DominoSlots = {
    {"1-2", "1-2"}, {"3-4", "3-4"}, {"5-6", "5-6"}, {"6-1", "6-1"}};

std::string DominoPiece(const std::string& name) { return "Domino Board/Pieces/Domino " + name; }
std::string DominoSlot(const std::string& name) { return "Domino Board/Targets/Slot " + name; }

TEST_F(FreeDragTest, DominoPiecesStayInTheirRectangleCompleteTheBoardAndComeBackAfterARestart) {
    LoadDemo("DominoBoard");
    ExpectCleanLog();
    int completed = 0;
    auto subscription = Get<Game::DominoRoot>("Domino Board").DominoCompleted.Subscribe(
        [&completed](void*, const Engine::EventArgs&) { ++completed; });

    // Dragged far past the rectangle, a piece stays on its corner and stores that.
    auto& sprite = Get<Engine::SpriteRenderer>(DominoPiece("1-2"));
    pointer.PressAtWorld(PositionOf(DominoPiece("1-2")));
    world.Step();
    EXPECT_EQ(sprite.SortingOrder(), 11) << "drawn above the others while dragged";
    pointer.MoveToWorld({30, 30, 0});
    world.Step();
    pointer.Release();
    world.Step();
    EXPECT_EQ(sprite.SortingOrder(), 1);
    EXPECT_EQ(PositionOf(DominoPiece("1-2")), (Engine::Vector3{5.5f, 2.8f, 0}));
    EXPECT_EQ(Environment().Get("Domino 1-2"), "5.5:2.8:0");

    for (const auto& [piece, slot] : DominoSlots) DragAlong({PositionOf(DominoPiece(piece)), PositionOf(DominoSlot(slot))});
    EXPECT_EQ(completed, 1) << "the last piece completes the board";
    EXPECT_EQ(StatusText(), "Solved!");
    // A tap presses and releases 3-4 without carrying it away, so all four pieces are still in
    // their slots and the release alone raises the count again.
    ASSERT_TRUE(pointer.Tap("Domino 3-4"));
    EXPECT_EQ(completed, 2) << "every later release while all stay placed";

    // A piece just inside the tolerance still counts, one just outside does not.
    DragBy(DominoPiece("5-6"), {0.35f, 0, 0});
    EXPECT_EQ(completed, 3);
    // The drags add up: this one starts 0.35 from the slot and ends 0.35 + 0.1 = 0.45 from it,
    // which is outside the tolerance, so the count stays at 3.
    DragBy(DominoPiece("5-6"), {0.1f, 0, 0});
    EXPECT_EQ(completed, 3);

    // Where the pieces lie now is noted before the restart. 5-6 is 0.45 off its slot, so the
    // comparison below shows that the drop position comes back and not the slot's.
    std::map<std::string, Engine::Vector3> released;
    for (const auto& [piece, slot] : DominoSlots) released[piece] = PositionOf(DominoPiece(piece));
    RestartInDemo("DominoBoard");
    for (const auto& [piece, slot] : DominoSlots) EXPECT_EQ(PositionOf(DominoPiece(piece)), released[piece]) << piece;
    ExpectCleanLog();
}

TEST_F(FreeDragTest, ADominoPositionThatCannotBeReadKeepsTheScenesWithAWarning) {
    LoadDemo("DominoBoard");
    const Engine::Vector3 authored = PositionOf(DominoPiece("3-4"));
    // The values fail for different reasons: too few or too many parts, parts that are no numbers,
    // NaN, 1e39, which exceeds the largest float of about 3.4e38, and a point that can be read but
    // lies far away.
    for (const char* stored : {"1:2", "a:b:c", "1:2:3:4", "", "nan:0:0", "1e39:0:0", "100000:100000:0"}) {
        Environment().Set("Domino 3-4", stored);
        RestartInDemo("DominoBoard");
        EXPECT_EQ(PositionOf(DominoPiece("3-4")), authored) << stored;
        EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Warning, "of \"Domino 3-4\" is not one its object can take"))
            << stored;
        // Without clearing, the warning from one value would satisfy the check for the next.
        world.Log().Clear();
    }
}

TEST_F(FreeDragTest, SudokuNumbersSnapToCellsWhileDraggedAndTheFullGridIsLogged) {
    LoadDemo("SudokuBoard");
    ExpectCleanLog();
    const Engine::Vector3 cell = PositionOf("Sudoku Board/Cells/Cell 12");
    pointer.PressAtWorld(PositionOf("Sudoku Board/Numbers/Number 1a"));
    world.Step();
    // The pointer stops about 0.14 from the cell's centre with the button still down, so the snap
    // is seen during the drag and not on release.
    pointer.MoveToWorld(cell + Engine::Vector3{0.1f, -0.1f, 0});
    world.Step();
    EXPECT_EQ(PositionOf("Sudoku Board/Numbers/Number 1a"), cell) << "sits on the cell while the pointer is near";
    pointer.MoveToWorld(cell + Engine::Vector3{0.6f, 0, 0});
    world.Step();
    EXPECT_EQ(PositionOf("Sudoku Board/Numbers/Number 1a"), (cell + Engine::Vector3{0.6f, 0, 0})) << "follows again";
    pointer.Release();
    world.Step();

    const std::vector<std::pair<const char*, const char*>> moves = {
        {"1a", "12"}, {"1b", "21"}, {"2a", "01"}, {"2b", "10"}, {"3a", "02"}, {"3b", "20"}};
    for (const auto& [number, target] : moves) {
        // Checked before each drag, so the message must not appear until the sixth number is down.
        EXPECT_FALSE(world.Log().Contains(Engine::LogLevel::Info, Game::SudokuRoot::AllPlacedMessage));
        const std::string piece = std::string("Sudoku Board/Numbers/Number ") + number;
        DragAlong({PositionOf(piece), PositionOf(std::string("Sudoku Board/Cells/Cell ") + target)}, 8);
    }
    EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Info, Game::SudokuRoot::AllPlacedMessage));
}

TEST_F(FreeDragTest, JigsawPiecesAreScatteredOverTheTrayAndLockOnlyWhenDraggedCloseToTheirPlace) {
    LoadDemo("JigsawPuzzle");
    ExpectCleanLog();
    const auto pieces = world.GetWorld().FindObjectsOfType<Game::PiecePuzzle>();
    ASSERT_EQ(pieces.size(), 6u);
    const auto tray = Get<Engine::BoxCollider2D>("Tray").GetBounds();
    for (const auto* piece : pieces) {
        const Engine::Vector3 at = piece->GetTransform().Position();
        EXPECT_EQ(piece->GetTransform().Parent(), &Object("Tray").GetTransform());
        // Only the centre is bound to the tray: its distance from the tray's centre may reach half
        // the tray's size, plus a little for rounding.
        EXPECT_LE(std::fabs(at.x - tray.center.x), tray.extents.x + 1e-4f);
        EXPECT_LE(std::fabs(at.y - tray.center.y), tray.extents.y + 1e-4f);
    }

    // Pieces may lie on one another: the front-most loose piece at its own centre is dragged next.
    const auto nextPiece = [&]() -> Game::PiecePuzzle* {
        for (auto* piece : pieces) {
            if (piece->IsInCorrectPosition()) continue;
            const Engine::Vector3 at = piece->GetTransform().Position();
            // A press reaches the front-most collider at a point. If another piece covers this
            // centre, pressing here would drag that one, so this piece is passed over until a
            // later round.
            const auto* front = Engine::Physics2D::OverlapPoint({at.x, at.y});
            if (front && &front->GetGameObject() == &piece->GetGameObject()) return piece;
        }
        return nullptr;
    };
    bool triedNearMiss = false;
    for (int placed = 0; placed < 6; ++placed) {
        auto* piece = nextPiece();
        ASSERT_NE(piece, nullptr) << placed << " placed";
        const Engine::Vector3 home = piece->CorrectPosition();
        auto& group = *piece->GetComponent<Engine::SortingGroup>();
        // Read before the press: order + 1 while held and the return to order afterwards are both
        // measured against it.
        const int order = group.SortingOrder();
        if (!triedNearMiss) {
            // Dropped 0.3 from its place (never nearer on the way), it stays loose.
            triedNearMiss = true;
            pointer.PressAtWorld(piece->GetTransform().Position());
            world.Step();
            EXPECT_EQ(group.SortingOrder(), order + 1) << "drawn above the others while dragged";
            // The piece first goes 2 above the drop point and then straight down, so its distance
            // from home shrinks from about 2.02 to 0.3 and no step passes through the place
            // itself.
            for (const Engine::Vector3& waypoint : {home + Engine::Vector3{0.3f, 2, 0}, home + Engine::Vector3{0.3f, 0, 0}}) {
                pointer.MoveToWorld(waypoint);
                world.Step();
            }
            pointer.Release();
            world.Step();
            EXPECT_FALSE(piece->IsInCorrectPosition());
            EXPECT_EQ(group.SortingOrder(), order);
        }
        DragAlong({piece->GetTransform().Position(), home}, 8);
        EXPECT_TRUE(piece->IsInCorrectPosition());
        EXPECT_EQ(piece->GetTransform().Position(), home);
        EXPECT_EQ(piece->GetGameObject().Layer(), Engine::Layers::IgnoreRaycast);
        EXPECT_EQ(group.SortingOrder(), order);
    }
    // A locked piece can no longer be picked up.
    auto* locked = pieces.front();
    DragBy(locked->GetGameObject().Name(), {-3, 0, 0});
    EXPECT_EQ(locked->GetTransform().Position(), locked->CorrectPosition());
}

TEST_F(FreeDragTest, TheItemPickerMakesOneCopyPerChoiceWhereTheTableIsTapped) {
    LoadDemo("ItemPicker");
    ExpectCleanLog();
    const auto copies = [this] { return world.GetWorld().FindObjectsOfType<Game::DragableItem>().size(); };
    pointer.TapAtWorld({2, 0, 0});
    EXPECT_EQ(copies(), 0u) << "no choice made yet";

    ASSERT_TRUE(pointer.TapUi("Star Button"));
    pointer.TapAtWorld({2, 0, 0});
    ASSERT_EQ(copies(), 1u);
    auto* star = world.GetWorld().FindObjectsOfType<Game::DragableItem>().front();
    EXPECT_EQ(star->GetTransform().Position(), (Engine::Vector3{2, 0, 0}));
    EXPECT_EQ(star->GetComponent<Engine::SpriteRenderer>()->GetSprite()->Name(), "Puzzles/Labels/Star");
    pointer.TapAtWorld({-1, 1, 0});
    EXPECT_EQ(copies(), 1u) << "one copy per choice";

    DragAlong({{2, 0, 0}, {4, -2, 0}});
    EXPECT_EQ(star->GetTransform().Position(), (Engine::Vector3{4, -2, 0}));

    // A new choice allows one more copy; the star moved above still counts, which makes two.
    ASSERT_TRUE(pointer.TapUi("Moon Button"));
    pointer.TapAtWorld({0, 1, 0});
    EXPECT_EQ(copies(), 2u);
}

}  // namespace
