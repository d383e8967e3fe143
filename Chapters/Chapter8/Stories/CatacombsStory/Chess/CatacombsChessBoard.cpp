/*
 * Builds the board in two steps that must run in order: GenerateCorners sizes the grid and finds
 * the bottom left corner, then GenerateChessBoard fills the grid with squares placed from that
 * corner. Run without the first step, the second finds an empty grid and creates nothing. Each
 * square passes a release on through Pressed, with itself as the sender.
 */
#include "Chapters/Chapter8/Stories/CatacombsStory/Chess/CatacombsChessBoard.h"

#include "Chapters/Chapter8/Stories/CatacombsStory/CatacombsStorage.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/Chess/ChessBoardRules.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"

namespace Game {

// The sender must be this component, since the bishop compares that pointer to find the square.
void CatacombsChessBoardPiece::OnPointerUpAsButton() { Pressed.Raise(this, Engine::EventArgs{}); }

void CatacombsChessBoardPiece::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CatacombsChessBoardPiece>("CatacombsChessBoardPiece");
}

void CatacombsChessBoard::GenerateCorners() {
    // A negative size becomes 0, as its conversion to size_t would ask for a huge grid.
    const int sides = size > 0 ? size : 0;
    positions.assign(static_cast<size_t>(sides), std::vector<Engine::Handle<Engine::GameObject>>(static_cast<size_t>(sides)));
    corners = ChessBoardRules::Corners(GetTransform().Position(), stepSizeX, stepSizeY, size);
    bottomLeft = corners[3];
}

void CatacombsChessBoard::GenerateChessBoard() {
    // The grid keeps its size here but its cells stay empty, so readers must check each handle.
    if (!whiteSquarePrefab || !greenSquarePrefab) {
        WarnInert(*this, "square templates");
        return;
    }
    for (int c = 0; c < static_cast<int>(positions.size()); ++c) {
        for (int r = 0; r < static_cast<int>(positions.size()); ++r) {
            // The parity of column plus row alternates the colours: (0, 0) is green, (0, 1) and
            // (1, 0) are white, (1, 1) is green again.
            const auto& prefab = (c + r) % 2 == 0 ? greenSquarePrefab : whiteSquarePrefab;
            auto& square = Engine::Instantiate(*prefab, &GetGameObject(),
                                               ChessBoardRules::SquareCentre(bottomLeft, stepSizeX, stepSizeY, c, r),
                                               Engine::Quaternion::Identity());
            positions[static_cast<size_t>(c)][static_cast<size_t>(r)] = &square;
        }
    }
}

void CatacombsChessBoard::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CatacombsChessBoard>("CatacombsChessBoard")
        .Field("whiteSquarePrefab", &CatacombsChessBoard::whiteSquarePrefab)
        .Field("greenSquarePrefab", &CatacombsChessBoard::greenSquarePrefab)
        .Field("size", &CatacombsChessBoard::size)
        .Field("stepSizeX", &CatacombsChessBoard::stepSizeX)
        .Field("stepSizeY", &CatacombsChessBoard::stepSizeY);
}

}  // namespace Game
