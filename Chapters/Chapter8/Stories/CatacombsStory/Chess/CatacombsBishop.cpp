/*
 * Runs the bishop's turn as a two-step exchange between the bishop and the board squares. A tap on
 * the bishop sets MOVING and walks the reachable squares to make them flicker; a press on a square
 * then arrives through its Pressed event, and the same walk stops the flicker and looks for the
 * pressed square. If it is found, MoveBishop updates the occupancy grid held by the root, stores a
 * capture and raises PawnDestroyed. Initialize has to run after the board's squares exist, because
 * it subscribes to each of them.
 */
#include "Chapters/Chapter8/Stories/CatacombsStory/Chess/CatacombsBishop.h"

#include "Chapters/Chapter8/Stories/CatacombsStory/CatacombsStorage.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/Chess/CatacombsChessBoardPieces.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/Chess/CatacombsChessBoardRoot.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/Chess/ChessBoardRules.h"
#include "Framework/Audio/SoundManager.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Numbers.h"
#include "Engine/Render/SpriteRenderer.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"

#include <algorithm>

namespace Game {

namespace {

void SetSquareTrigger(Engine::GameObject* square, const char* trigger) {
    if (!square) return;
    if (auto* animator = square->GetComponent<Engine::Animator>()) animator->SetTrigger(trigger);
}

// The bounds test comes first because the indexing after it is unchecked. A cell off the board
// counts as empty, and one size serves both axes, so the grid must be square.
bool Occupied(const ChessGrid& grid, int column, int row) {
    return ChessBoardRules::OnBoard(column, row, static_cast<int>(grid.size())) &&
           grid[static_cast<size_t>(column)][static_cast<size_t>(row)].Get() != nullptr;
}

}  // namespace

// The four steps change both indices in place without a bounds check: from (3, 4) this one gives
// (2, 3), and from column 0 it gives -1.
void CatacombsBishop::CheckBottomLeftDiagonal(IndexWrapper& colWrapper, IndexWrapper& rowWrapper) {
    --colWrapper.Value;
    --rowWrapper.Value;
}
void CatacombsBishop::CheckTopLeftDiagonal(IndexWrapper& colWrapper, IndexWrapper& rowWrapper) {
    --colWrapper.Value;
    ++rowWrapper.Value;
}
void CatacombsBishop::CheckBottomRightDiagonal(IndexWrapper& colWrapper, IndexWrapper& rowWrapper) {
    ++colWrapper.Value;
    --rowWrapper.Value;
}
void CatacombsBishop::CheckTopRightDiagonal(IndexWrapper& colWrapper, IndexWrapper& rowWrapper) {
    ++colWrapper.Value;
    ++rowWrapper.Value;
}

// Relies on the hierarchy: the pieces component sits on the parent and the board root on the
// grandparent. Without a parent both handles stay as they were.
void CatacombsBishop::FindOwners() {
    const auto* parent = GetTransform().Parent();
    if (!parent) return;
    pieces = parent->GetGameObject().GetComponent<CatacombsChessBoardPieces>();
    if (const auto* grandParent = parent->Parent()) root = grandParent->GetGameObject().GetComponent<CatacombsChessBoardRoot>();
}

void CatacombsBishop::OnCreate() { FindOwners(); }

void CatacombsBishop::Initialize() {
    // Looks again in case the owners were not found when the bishop was created.
    if (!root || !pieces) FindOwners();
    if (!pieces || !root || !root->ChessBoard()) {
        WarnInert(*this, "chess board above it");
        return;
    }
    const auto start = pieces->BishopInitialPosition();
    currentCol = CellColumn(start);
    currentRow = CellRow(start);
    // Dropping earlier subscriptions first keeps a repeated Initialize from handling one press
    // twice.
    squareSubscriptions.clear();
    for (const auto& column : root->ChessBoard()->Positions()) {
        for (const auto& square : column) {
            auto* piece = square ? square->GetComponent<CatacombsChessBoardPiece>() : nullptr;
            if (!piece) continue;
            squareSubscriptions.push_back(
                piece->Pressed.Subscribe([this](void* sender, const Engine::EventArgs& e) { OnPressed(sender, e); }));
        }
    }
}

void CatacombsBishop::OnStart() {
    bishopState = BishopState::IDLE;
    environmentStorage = CurrentEnvironmentStorage();
}

// The handlers capture this bishop, so they must not outlive it.
void CatacombsBishop::OnDestroy() { squareSubscriptions.clear(); }

// Gives nullptr for a missing board, a cell off the board or an empty cell, so callers can pass
// any indices.
Engine::GameObject* CatacombsBishop::Square(int column, int row) const {
    const auto* board = root ? root->ChessBoard() : nullptr;
    if (!board || !ChessBoardRules::OnBoard(column, row, static_cast<int>(board->Positions().size()))) return nullptr;
    return board->Positions()[static_cast<size_t>(column)][static_cast<size_t>(row)].Get();
}

// Both the flicker and the stop go through this walk, starting from the stored cell and not from
// the transform. They cover the same squares as long as the cell and the grid are unchanged in
// between.
template <typename Visit>
void CatacombsBishop::WalkReachable(Visit visit) {
    auto* board = root ? root->ChessBoard() : nullptr;
    if (!board) return;
    auto& grid = root->Pieces();
    ChessBoardRules::WalkDiagonals(
        currentCol, currentRow, static_cast<int>(board->Positions().size()),
        [&grid](int c, int r) { return Occupied(grid, c, r); },
        [&visit](int c, int r) { visit(IndexWrapper(c), IndexWrapper(r)); });
}

void CatacombsBishop::OnPointerUpAsButton() {
    // A second tap while selected is ignored; it does not cancel the selection.
    if (bishopState == BishopState::MOVING || !root) return;
    canMove = false;
    bishopState = BishopState::MOVING;
    WalkReachable([this](const IndexWrapper& c, const IndexWrapper& r) { FlickerChessSquare(c, r); });
}

void CatacombsBishop::FlickerChessSquare(const IndexWrapper& colWrapper, const IndexWrapper& rowWrapper) {
    SetSquareTrigger(Square(colWrapper.Value, rowWrapper.Value), "Flicker");
}

void CatacombsBishop::StopChessSquare(const IndexWrapper& colWrapper, const IndexWrapper& rowWrapper,
                                      Engine::GameObject& pressedPiece) {
    auto* square = Square(colWrapper.Value, rowWrapper.Value);
    // Only a reachable square can match here, which is what limits the move to legal targets. The
    // bishop is raised by the same offset GeneratePiece uses: a square at y 2 with an offset of
    // 0.25 puts it at 2.25.
    if (square == &pressedPiece && pieces) {
        GetTransform().SetPosition(square->GetTransform().Position() + Engine::Vector3{0, pieces->YOffset(), 0});
        canMove = true;
        newCol = colWrapper.Value;
        newRow = rowWrapper.Value;
    }
    SetSquareTrigger(square, "Stop");
}

// The sender is the square's component, while the walk compares game objects, so the board is
// searched for the object that carries it.
void CatacombsBishop::OnPressed(void* sender, const Engine::EventArgs&) {
    const auto* board = root ? root->ChessBoard() : nullptr;
    if (!board) return;
    for (const auto& column : board->Positions()) {
        for (const auto& square : column) {
            auto* object = square.Get();
            if (object && object->GetComponent<CatacombsChessBoardPiece>() == sender) {
                StopFlicker(*object);
                return;
            }
        }
    }
}

void CatacombsBishop::StopFlicker(Engine::GameObject& pressedPiece) {
    // Presses on squares mean nothing until the bishop has been selected.
    if (bishopState == BishopState::IDLE) return;
    WalkReachable([this, &pressedPiece](const IndexWrapper& c, const IndexWrapper& r) { StopChessSquare(c, r, pressedPiece); });
    // The move waits until the walk is over, since it changes the cell and the grid the walk
    // reads. After a press elsewhere canMove is still false and the bishop stays MOVING, so a
    // later press on a reachable square can still move it.
    if (canMove) MoveBishop();
}

// Needs newCol and newRow from StopChessSquare and a valid root, as it indexes the grid without
// checks.
void CatacombsBishop::MoveBishop() {
    auto& grid = root->Pieces();
    auto& target = grid[static_cast<size_t>(newCol)][static_cast<size_t>(newRow)];
    if (auto* captured = target.Get()) {
        PlaySound(pawnSound.Get());
        Engine::Destroy(*captured);
        // Stored before the event is raised, because the listener reads the count back from
        // storage; in the other order the fifth capture would be seen as the fourth.
        SetPawnStateToEnvironment(newCol);
        PawnDestroyed.Raise(this, Engine::EventArgs{});
    } else {
        PlaySound(placeSound.Get());
    }
    // The old cell is cleared while currentCol and currentRow still point to it; otherwise the
    // bishop would remain there as a blocking piece.
    if (Occupied(grid, currentCol, currentRow)) grid[static_cast<size_t>(currentCol)][static_cast<size_t>(currentRow)] = nullptr;
    currentCol = newCol;
    currentRow = newRow;
    grid[static_cast<size_t>(currentCol)][static_cast<size_t>(currentRow)] = &GetGameObject();
    SetCorrectOrderInLayer();
    bishopState = BishopState::IDLE;
}

// The column alone identifies a pawn, as the candles shift only rows. With 2 captures stored,
// taking the pawn of column 3 marks that column's key and writes 3, both in one Set.
void CatacombsBishop::SetPawnStateToEnvironment(int pawnCol) {
    if (!environmentStorage) return;
    // A count that cannot be read counts as none, so the capture is still recorded; the count
    // stops at the captures that win.
    const int count = std::min(CatacombsChessBoardPieces::StoredCaptures(environmentStorage).value_or(0) + 1,
                               CatacombsChessBoardPieces::CapturesToWin);
    environmentStorage->Set({CatacombsChessBoardPieces::PawnColumnKey(pawnCol), CatacombsChessBoardPieces::ENV_NUMBER_OF_PAWNS},
                            {"Destroyed", Engine::Numbers::FormatInt(count)});
}

// Looks only at the cells directly above and below the bishop, so it must follow the update of its
// cell. A piece above wins over one below; with neither, the sorting order stays as it was.
void CatacombsBishop::SetCorrectOrderInLayer() {
    auto* sprite = bishopSprite.Get();
    if (!sprite || !root) return;
    const auto& grid = root->Pieces();
    const int size = static_cast<int>(grid.size());
    if (currentRow < size - 1 && Occupied(grid, currentCol, currentRow + 1)) {
        sprite->SetSortingOrder(bigOrderInLayer);
    } else if (currentRow > 0 && Occupied(grid, currentCol, currentRow - 1)) {
        sprite->SetSortingOrder(smallOrderInLayer);
    }
}

void CatacombsBishop::PlaySound(SoundManager* sound) { PlayIfSet(sound); }

// Only the values set up from outside are registered; the cell, the selection and the owners are
// run-time state.
void CatacombsBishop::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CatacombsBishop>("CatacombsBishop")
        .Field("pawnSound", &CatacombsBishop::pawnSound)
        .Field("placeSound", &CatacombsBishop::placeSound)
        .Field("bigOrderInLayer", &CatacombsBishop::bigOrderInLayer)
        .Field("smallOrderInLayer", &CatacombsBishop::smallOrderInLayer)
        .Field("bishopSprite", &CatacombsBishop::bishopSprite);
}

}  // namespace Game
