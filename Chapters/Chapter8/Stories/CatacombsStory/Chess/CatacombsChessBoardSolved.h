#pragma once

#include "Chapters/Chapter8/Stories/CatacombsStory/Chess/CatacombsChessBoard.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Template.h"
#include "Engine/Core/Vector.h"

#include <memory>

namespace Engine {
class TypeRegistry;
}

namespace Game {

// The pieces of the solved view: the white king and the symbol square. Takes no input.
class CatacombsChessBoardPiecesSolved : public Engine::Component {
public:
    std::shared_ptr<Engine::Template> whiteKingConditional;
    std::shared_ptr<Engine::Template> symbolSquare;
    float yOffset = 0;
    Engine::Vector2 whiteKingPos{};
    Engine::Vector2 symbolSquarePos{};

    void GeneratePieces(const ChessGrid& positions);
    void GeneratePiece(const std::shared_ptr<Engine::Template>& prefab, int column, int row);

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    ChessGrid positions;
};

// The solved view's root: the same board with only the solved pieces on it.
class CatacombsChessBoardRootSolved : public Engine::Component {
public:
    Engine::Handle<CatacombsChessBoard> chessBoard;
    Engine::Handle<CatacombsChessBoardPiecesSolved> piecesSolved;

    CatacombsChessBoard* ChessBoard() const { return chessBoard.Get(); }

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
