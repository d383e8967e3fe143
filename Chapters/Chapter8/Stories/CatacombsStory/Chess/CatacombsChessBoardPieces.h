#pragma once

#include "Chapters/Chapter8/Stories/CatacombsStory/Chess/CatacombsChessBoard.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Template.h"
#include "Engine/Core/Vector.h"
#include "Engine/Platform/Event.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class CatacombsBishop;
class CatacombsChessBoardRoot;
class EnvironmentStorage;

// Places the kings, the bishop and the pawns on the board, applying the candles' shift to the pawn
// rows and leaving out the pawns already captured; raises Completed once five pawns are taken.
class CatacombsChessBoardPieces : public Engine::Component {
public:
    static constexpr const char* TOP_VALUE = "top";
    static constexpr const char* BOTTOM_VALUE = "bottom";
    static constexpr const char* ENV_NUMBER_OF_PAWNS = "number of pawns that were destroyed";
    static constexpr const char* PawnColumnKeyFormat = "catacombs pawn column {0}";
    static constexpr const char* CandleKeyFormat = "candle_Candle {0}";
    static constexpr const char* BadCandleWarning = "Something went wrong!";
    static constexpr int CapturesToWin = 5;

    std::shared_ptr<Engine::Template> whiteKingPrefab;
    std::shared_ptr<Engine::Template> blackKingPrefab;
    std::shared_ptr<Engine::Template> bishopPrefab;
    std::shared_ptr<Engine::Template> pawnPrefab;
    // Cells are (column, row).
    Engine::Vector2 bishopInitialPosition{};
    std::vector<int> pawnInitialCols;
    std::vector<int> pawnInitialRows;
    float yOffset = 0;
    Engine::Vector2 whiteKingPos{};
    Engine::Vector2 blackKingPos{};

    Engine::Event<Engine::EventArgs> Completed;

    static std::string PawnColumnKey(int column);
    // The stored number of captures, 0 .. CapturesToWin (more is capped); nothing when none or unreadable.
    static std::optional<int> StoredCaptures(const EnvironmentStorage* storage);

    Engine::Vector2 BishopInitialPosition() const { return bishopInitialPosition; }
    float YOffset() const { return yOffset; }
    CatacombsBishop* Bishop() const { return bishop.Get(); }
    CatacombsChessBoardRoot* Root() const { return root.Get(); }
    const std::vector<int>& PawnRows() const { return pawnInitialRows; }

    void GeneratePieces(const ChessGrid& positions);
    void Initialize();
    // One piece at (column, row), entered in the occupancy grid; nullptr off the board.
    Engine::GameObject* GeneratePiece(const std::shared_ptr<Engine::Template>& prefab, int column, int row);
    void LoadPawnStatesFromEnvironment();
    void OnPawnDestroyed(void* sender, const Engine::EventArgs& e);

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Handle<CatacombsChessBoardRoot> root;
    ChessGrid positions;
    EnvironmentStorage* environmentStorage = nullptr;
    Engine::Handle<CatacombsBishop> bishop;
    Engine::Handle<Engine::GameObject> whiteKing;
    Engine::Handle<Engine::GameObject> blackKing;
    Engine::Subscription pawnDestroyed;
};

// The cell (column, row) of a Vector2 written in the scene.
int CellColumn(const Engine::Vector2& cell);
int CellRow(const Engine::Vector2& cell);

}  // namespace Game
