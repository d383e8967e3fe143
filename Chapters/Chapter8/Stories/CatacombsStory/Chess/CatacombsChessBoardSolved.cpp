/*
 * Sets up a fixed display of the chess board with two objects on it. The root generates the board
 * first and passes its square grid to the pieces component, which keeps a copy and looks up one
 * square for each object. Each object is then created from its template at that square's position.
 * A missing link, template or square ends the step with a warning.
 */
#include "Chapters/Chapter8/Stories/CatacombsStory/Chess/CatacombsChessBoardSolved.h"

#include "Chapters/Chapter8/Stories/CatacombsStory/CatacombsStorage.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/Chess/CatacombsChessBoardPieces.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/Chess/ChessBoardRules.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"

namespace Game {

void CatacombsChessBoardPiecesSolved::GeneratePieces(const ChessGrid& boardPositions) {
    // The grid has to be stored before the calls below, since GeneratePiece looks its squares up
    // in this member.
    positions = boardPositions;
    GeneratePiece(whiteKingConditional, CellColumn(whiteKingPos), CellRow(whiteKingPos));
    GeneratePiece(symbolSquare, CellColumn(symbolSquarePos), CellRow(symbolSquarePos));
}

void CatacombsChessBoardPiecesSolved::GeneratePiece(const std::shared_ptr<Engine::Template>& prefab, int column, int row) {
    // The number of columns serves as the limit for the rows too, so the grid has to be square.
    // With 8 columns, (7, 7) passes and (7, 8) is refused.
    const bool onBoard = ChessBoardRules::OnBoard(column, row, static_cast<int>(positions.size()));
    // The outer index is the column and the inner one the row. A position off the board becomes a
    // null square without the grid being indexed.
    auto* square = onBoard ? positions[static_cast<size_t>(column)][static_cast<size_t>(row)].Get() : nullptr;
    if (!prefab || !square) {
        WarnInert(*this, "template or square for a solved piece");
        return;
    }
    // The height comes from the square plus yOffset: a square at y 2 with an offset of 0.5 puts
    // the object at y 2.5, unrotated.
    Engine::Instantiate(*prefab, &GetGameObject(), square->GetTransform().Position() + Engine::Vector3{0, yOffset, 0},
                        Engine::Quaternion::Identity());
}

void CatacombsChessBoardPiecesSolved::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CatacombsChessBoardPiecesSolved>("CatacombsChessBoardPiecesSolved")
        .Field("whiteKingConditional", &CatacombsChessBoardPiecesSolved::whiteKingConditional)
        .Field("symbolSquare", &CatacombsChessBoardPiecesSolved::symbolSquare)
        .Field("yOffset", &CatacombsChessBoardPiecesSolved::yOffset)
        .Field("whiteKingPos", &CatacombsChessBoardPiecesSolved::whiteKingPos)
        .Field("symbolSquarePos", &CatacombsChessBoardPiecesSolved::symbolSquarePos);
}

void CatacombsChessBoardRootSolved::OnStart() {
    if (!chessBoard || !piecesSolved) {
        WarnInert(*this, "board or solved pieces");
        return;
    }
    // The board is generated before its positions are read, as the pieces take their places from
    // those squares.
    chessBoard->GenerateCorners();
    chessBoard->GenerateChessBoard();
    piecesSolved->GeneratePieces(chessBoard->Positions());
}

void CatacombsChessBoardRootSolved::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CatacombsChessBoardRootSolved>("CatacombsChessBoardRootSolved")
        .Field("chessBoard", &CatacombsChessBoardRootSolved::chessBoard)
        .Field("piecesSolved", &CatacombsChessBoardRootSolved::piecesSolved);
}

}  // namespace Game
