/*
 * Sets up the chess pieces from scene values and stored progress, and decides when the puzzle is
 * won. GeneratePieces copies the board's squares, places kings and bishop, shifts the pawn rows by
 * the stored candle states and then places the pawns not yet captured. Squares come from the
 * positions copy, while occupancy goes into the root's grid, which the bishop reads and changes.
 * Each capture comes back through the bishop's PawnDestroyed event, and the count is then read
 * from storage, not kept here.
 */
#include "Chapters/Chapter8/Stories/CatacombsStory/Chess/CatacombsChessBoardPieces.h"

#include "Chapters/Chapter8/Stories/CatacombsStory/CatacombsStorage.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/Chess/CatacombsBishop.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/Chess/CatacombsChessBoardRoot.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/Chess/ChessBoardRules.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Log.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"

#include <fmt/format.h>

#include <cmath>

namespace Game {

namespace {

// Only starts the animation; the piece is neither destroyed nor taken out of the grid.
void Dissolve(Engine::GameObject* piece) {
    if (!piece) return;
    if (auto* animator = piece->GetComponent<Engine::Animator>()) animator->SetTrigger("Dissolve");
}

}  // namespace

// Rounds instead of truncating, so a scene value of 2.9999 means column 3 and not 2.
int CellColumn(const Engine::Vector2& cell) { return static_cast<int>(std::lround(cell.x)); }
int CellRow(const Engine::Vector2& cell) { return static_cast<int>(std::lround(cell.y)); }

// The bishop writes this key and GeneratePieces reads it, so both must build it here: column 3
// gives "catacombs pawn column 3".
std::string CatacombsChessBoardPieces::PawnColumnKey(int column) { return fmt::format(PawnColumnKeyFormat, column); }

void CatacombsChessBoardPieces::Initialize() {
    const auto* parent = GetTransform().Parent();
    root = parent ? parent->GetGameObject().GetComponent<CatacombsChessBoardRoot>() : nullptr;
    environmentStorage = CurrentEnvironmentStorage();
}

// Needs positions and root to be set. Without a template, a square or a root it logs a warning and
// returns nullptr, leaving the other pieces unaffected.
Engine::GameObject* CatacombsChessBoardPieces::GeneratePiece(const std::shared_ptr<Engine::Template>& prefab, int column,
                                                             int row) {
    const int size = static_cast<int>(positions.size());
    auto* square = ChessBoardRules::OnBoard(column, row, size)
                       ? positions[static_cast<size_t>(column)][static_cast<size_t>(row)].Get()
                       : nullptr;
    if (!prefab || !square || !root) {
        Engine::Log::Warning("The chess piece for ({0}, {1}) of \"{2}\" is not placed: no template or no such square.",
                             column, row, GetGameObject().Name());
        return nullptr;
    }
    auto& piece = Engine::Instantiate(*prefab, &GetGameObject(),
                                      square->GetTransform().Position() + Engine::Vector3{0, yOffset, 0},
                                      Engine::Quaternion::Identity());
    auto& grid = root->Pieces();
    // The occupancy grid is separate from positions and may differ in size, so it gets its own
    // check; a piece outside it is still created and returned.
    if (ChessBoardRules::OnBoard(column, row, static_cast<int>(grid.size()))) {
        grid[static_cast<size_t>(column)][static_cast<size_t>(row)] = &piece;
    }
    return &piece;
}

void CatacombsChessBoardPieces::GeneratePieces(const ChessGrid& boardPositions) {
    Initialize();
    if (!root) {
        WarnInert(*this, "chess board root on its parent");
        return;
    }
    // A copy of the handles, so the squares must have been generated before this call.
    positions = boardPositions;
    whiteKing = GeneratePiece(whiteKingPrefab, CellColumn(whiteKingPos), CellRow(whiteKingPos));
    blackKing = GeneratePiece(blackKingPrefab, CellColumn(blackKingPos), CellRow(blackKingPos));
    if (auto* bishopObject =
            GeneratePiece(bishopPrefab, CellColumn(bishopInitialPosition), CellRow(bishopInitialPosition))) {
        bishop = bishopObject->GetComponent<CatacombsBishop>();
        // Without a bishop component there is no subscription, and captures could never lead to
        // Completed.
        if (auto* piece = bishop.Get()) {
            piece->Initialize();
            pawnDestroyed = piece->PawnDestroyed.Subscribe([this](void* sender, const Engine::EventArgs& e) {
                OnPawnDestroyed(sender, e);
            });
        }
    }
    // Must come before the pawns are placed, because it rewrites the rows they are placed by. A
    // further call would start from the rows already shifted.
    LoadPawnStatesFromEnvironment();
    // Columns and rows are paired by index, and surplus entries are ignored: 5 columns with 4 rows
    // give 4 pawns.
    const size_t pawns = std::min(pawnInitialCols.size(), pawnInitialRows.size());
    for (size_t k = 0; k < pawns; ++k) {
        // The presence of the key is enough to leave a pawn out; its value is not looked at.
        if (StoredValue::Has(environmentStorage, PawnColumnKey(pawnInitialCols[k]))) continue;
        GeneratePiece(pawnPrefab, pawnInitialCols[k], pawnInitialRows[k]);
    }
}

void CatacombsChessBoardPieces::LoadPawnStatesFromEnvironment() {
    const int size = static_cast<int>(positions.size());
    for (size_t k = 0; k < pawnInitialRows.size(); ++k) {
        // Pawns count from 0 but candles from 1, so pawn 0 follows "candle_Candle 1".
        const auto side = StoredValue::Text(environmentStorage, fmt::format(CandleKeyFormat, k + 1));
        const auto shifted = ChessBoardRules::ShiftedRow(static_cast<int>(k), pawnInitialRows[k], side);
        // An unusable candle state costs only the shift: the pawn is still placed, on its authored
        // row.
        if (!shifted) {
            Engine::Log::Warning(BadCandleWarning);
            continue;
        }
        // A shift off the board would index past the grid: the row stays as authored.
        if (*shifted < 0 || *shifted >= size) {
            Engine::Log::Warning("The candle of pawn {0} would move it off the board to row {1}; it keeps row {2}.", k,
                                 *shifted, pawnInitialRows[k]);
            continue;
        }
        pawnInitialRows[k] = *shifted;
    }
}

// Shared by the bishop, which adds to the count, and by the win check below, so both read it under
// the same limit.
std::optional<int> CatacombsChessBoardPieces::StoredCaptures(const EnvironmentStorage* storage) {
    return StoredValue::Int(storage, ENV_NUMBER_OF_PAWNS, StoredRange::Count(CapturesToWin));
}

void CatacombsChessBoardPieces::OnPawnDestroyed(void*, const Engine::EventArgs&) {
    const auto count = StoredCaptures(environmentStorage);
    // An unreadable count never wins. With 4 stored nothing happens; with 5 the ending starts.
    if (!count || *count < CapturesToWin) return;
    // The handle is tested first because taking the object's address would go through an empty
    // handle.
    Dissolve(bishop ? &bishop->GetGameObject() : nullptr);
    Dissolve(whiteKing.Get());
    Dissolve(blackKing.Get());
    const int column = CellColumn(blackKingPos);
    const int row = CellRow(blackKingPos);
    if (ChessBoardRules::OnBoard(column, row, static_cast<int>(positions.size()))) {
        // The square under the black king's starting cell dissolves with the pieces.
        Dissolve(positions[static_cast<size_t>(column)][static_cast<size_t>(row)].Get());
    }
    // Raised as soon as the dissolves are triggered, without waiting for them to end; the
    // checkpoint plays its own animation from here.
    Completed.Raise(this, Engine::EventArgs{});
}

// The registered pawn rows are the same vector the candles modify, so after loading it no longer
// holds the authored values where a shift applied.
void CatacombsChessBoardPieces::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CatacombsChessBoardPieces>("CatacombsChessBoardPieces")
        .Field("whiteKingPrefab", &CatacombsChessBoardPieces::whiteKingPrefab)
        .Field("blackKingPrefab", &CatacombsChessBoardPieces::blackKingPrefab)
        .Field("bishopPrefab", &CatacombsChessBoardPieces::bishopPrefab)
        .Field("pawnPrefab", &CatacombsChessBoardPieces::pawnPrefab)
        .Field("bishopInitialPosition", &CatacombsChessBoardPieces::bishopInitialPosition)
        .Field("pawnInitialCols", &CatacombsChessBoardPieces::pawnInitialCols)
        .Field("pawnInitialRows", &CatacombsChessBoardPieces::pawnInitialRows)
        .Field("yOffset", &CatacombsChessBoardPieces::yOffset)
        .Field("whiteKingPos", &CatacombsChessBoardPieces::whiteKingPos)
        .Field("blackKingPos", &CatacombsChessBoardPieces::blackKingPos);
}

}  // namespace Game
