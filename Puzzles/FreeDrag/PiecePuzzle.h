#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector.h"

namespace Engine {
class GameObject;
class TypeRegistry;
}

namespace Game {

// A jigsaw piece: before its first frame it remembers where the scene put it and scatters itself
// at random over the tray; dragged (at depth 0) within epsilon of that place it snaps there and is
// locked for good (moved to "Ignore Raycast"). Only a press whose front-most collider is tagged
// PieceTag picks it up. Nothing is stored.
class PiecePuzzle : public Engine::Component {
public:
    static constexpr const char* PieceTag = "Piece Puzzle";

    // Set per scene object: the tray, with a box collider, the piece is scattered over.
    Engine::Handle<Engine::GameObject> shuffledPuzzle;
    float epsilon = 0.25f;

    bool IsInCorrectPosition() const { return isInCorrectPosition; }
    const Engine::Vector3& CorrectPosition() const { return correctPosition; }

    void OnStart() override;
    void OnPointerDown() override;
    void OnPointerHeld() override;
    void OnPointerUp() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void ShufflePiece();
    void SetSortingOrder(int order);

    Engine::Vector3 correctPosition;
    bool isInCorrectPosition = false;
    int sortingOrder = 0;
};

}  // namespace Game
