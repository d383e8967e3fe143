#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Template.h"
#include "Engine/Core/Vector.h"
#include "Engine/Platform/Event.h"

#include <array>
#include <memory>
#include <vector>

namespace Engine {
class GameObject;
class TypeRegistry;
}  // namespace Engine

namespace Game {

// A square grid indexed [column][row]; column 0 is the leftmost, row 0 the bottom one.
using ChessGrid = std::vector<std::vector<Engine::Handle<Engine::GameObject>>>;

// One square of the board: a release over it raises Pressed.
class CatacombsChessBoardPiece : public Engine::Component {
public:
    Engine::Event<Engine::EventArgs> Pressed;

    void OnPointerUpAsButton() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

// The board: `size` by `size` alternating green and white squares, centred on its object.
class CatacombsChessBoard : public Engine::Component {
public:
    std::shared_ptr<Engine::Template> whiteSquarePrefab;
    std::shared_ptr<Engine::Template> greenSquarePrefab;
    int size = 8;
    float stepSizeX = 1;
    float stepSizeY = 1;

    int Size() const { return size; }
    float StepSizeX() const { return stepSizeX; }
    float StepSizeY() const { return stepSizeY; }
    const ChessGrid& Positions() const { return positions; }
    const std::array<Engine::Vector3, 4>& Corners() const { return corners; }
    const Engine::Vector3& BottomLeft() const { return bottomLeft; }

    void GenerateCorners();
    void GenerateChessBoard();

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    std::array<Engine::Vector3, 4> corners{};
    Engine::Vector3 bottomLeft{};
    ChessGrid positions;
};

}  // namespace Game
