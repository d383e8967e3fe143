#pragma once

#include "Chapters/Chapter8/Stories/CatacombsStory/Chess/CatacombsChessBoard.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

namespace Engine {
class TypeRegistry;
}

namespace Game {

class CatacombsChessBoardPieces;

// The chess puzzle's root: builds the board and its pieces when the scene starts, and owns the
// occupancy grid (the piece standing on each square, if any).
class CatacombsChessBoardRoot : public Engine::Component {
public:
    Engine::Handle<CatacombsChessBoard> chessBoard;
    Engine::Handle<CatacombsChessBoardPieces> boardPieces;

    CatacombsChessBoard* ChessBoard() const { return chessBoard.Get(); }
    // Created empty, board size by board size, at the first read.
    ChessGrid& Pieces();
    void SetPieces(ChessGrid value) { pieces = std::move(value); }

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    ChessGrid pieces;
    bool piecesCreated = false;
};

}  // namespace Game
