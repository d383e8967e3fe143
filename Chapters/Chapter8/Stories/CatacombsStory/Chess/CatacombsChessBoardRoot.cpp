/*
 * Builds the chess board when the scene starts and then has the pieces generated on its squares,
 * while a separate occupancy grid is sized from the board the first time it is asked for.
 */
#include "Chapters/Chapter8/Stories/CatacombsStory/Chess/CatacombsChessBoardRoot.h"

#include "Chapters/Chapter8/Stories/CatacombsStory/CatacombsStorage.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/Chess/CatacombsChessBoardPieces.h"
#include "Engine/Core/TypeRegistry.h"

namespace Game {

ChessGrid& CatacombsChessBoardRoot::Pieces() {
    // The flag lets later reads return the same grid, with whatever was put in it, instead of a
    // fresh empty one.
    if (!piecesCreated) {
        piecesCreated = true;
        // A missing board or a negative size counts as 0 and gives an empty grid; a size of 8
        // gives 8 by 8 empty handles.
        const size_t size = chessBoard ? static_cast<size_t>(std::max(chessBoard->Size(), 0)) : 0;
        pieces.assign(size, std::vector<Engine::Handle<Engine::GameObject>>(size));
    }
    return pieces;
}

void CatacombsChessBoardRoot::OnStart() {
    if (!chessBoard || !boardPieces) {
        WarnInert(*this, "board or pieces");
        return;
    }
    // Positions() is read only after both generation steps, because the pieces are placed on the
    // squares it lists.
    chessBoard->GenerateCorners();
    chessBoard->GenerateChessBoard();
    boardPieces->GeneratePieces(chessBoard->Positions());
}

void CatacombsChessBoardRoot::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CatacombsChessBoardRoot>("CatacombsChessBoardRoot")
        .Field("chessBoard", &CatacombsChessBoardRoot::chessBoard)
        .Field("boardPieces", &CatacombsChessBoardRoot::boardPieces);
}

}  // namespace Game
