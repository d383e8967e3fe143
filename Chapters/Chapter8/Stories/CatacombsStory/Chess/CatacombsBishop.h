#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"

#include <vector>

namespace Engine {
class GameObject;
class SpriteRenderer;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class CatacombsChessBoardPieces;
class CatacombsChessBoardRoot;
class EnvironmentStorage;
class SoundManager;

enum class BishopState { IDLE = 0, MOVING = 1 };

// One int that a diagonal walk advances in place.
struct IndexWrapper {
    explicit IndexWrapper(int value) : Value(value) {}
    int Value;
};

// The bishop: a tap selects it and makes every square it can reach flicker; a tap on one of those
// moves it there, capturing the pawn standing there, which is stored at once.
class CatacombsBishop : public Engine::Component {
public:
    // Each may be empty.
    Engine::Handle<SoundManager> pawnSound;
    Engine::Handle<SoundManager> placeSound;
    int bigOrderInLayer = 0;
    int smallOrderInLayer = 0;
    Engine::Handle<Engine::SpriteRenderer> bishopSprite;

    Engine::Event<Engine::EventArgs> PawnDestroyed;

    BishopState State() const { return bishopState; }
    int CurrentCol() const { return currentCol; }
    int CurrentRow() const { return currentRow; }

    void Initialize();
    void OnPressed(void* sender, const Engine::EventArgs& e);
    void StopFlicker(Engine::GameObject& pressedPiece);
    void MoveBishop();
    void SetPawnStateToEnvironment(int pawnCol);
    void SetCorrectOrderInLayer();

    static void CheckBottomLeftDiagonal(IndexWrapper& colWrapper, IndexWrapper& rowWrapper);
    static void CheckTopLeftDiagonal(IndexWrapper& colWrapper, IndexWrapper& rowWrapper);
    static void CheckBottomRightDiagonal(IndexWrapper& colWrapper, IndexWrapper& rowWrapper);
    static void CheckTopRightDiagonal(IndexWrapper& colWrapper, IndexWrapper& rowWrapper);

    void OnCreate() override;
    void OnStart() override;
    void OnPointerUpAsButton() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void FindOwners();
    // Every square of the four diagonal walks from the bishop's square, in walk order.
    template <typename Visit>
    void WalkReachable(Visit visit);
    void FlickerChessSquare(const IndexWrapper& colWrapper, const IndexWrapper& rowWrapper);
    void StopChessSquare(const IndexWrapper& colWrapper, const IndexWrapper& rowWrapper, Engine::GameObject& pressedPiece);
    Engine::GameObject* Square(int column, int row) const;
    static void PlaySound(SoundManager* sound);

    BishopState bishopState = BishopState::IDLE;
    int currentCol = 0;
    int currentRow = 0;
    Engine::Handle<CatacombsChessBoardRoot> root;
    Engine::Handle<CatacombsChessBoardPieces> pieces;
    bool canMove = false;
    int newCol = 0;
    int newRow = 0;
    EnvironmentStorage* environmentStorage = nullptr;
    std::vector<Engine::Subscription> squareSubscriptions;
};

}  // namespace Game
