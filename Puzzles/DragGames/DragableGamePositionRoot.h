#pragma once

#include "Engine/Core/Handle.h"
#include "Puzzles/CodePuzzle/OwnCodePuzzleRoot.h"
#include "Puzzles/DragGames/DragableGamePiece.h"

namespace Engine {
class GameObject;
class TypeRegistry;
}

namespace Game {

class StaticPlacePosition;

// The root of the position game: every placement rebuilds a code of one letter per piece, in the
// pieces' child order up to the first piece lying on no place ("T" when its place carries the
// symbol of its correct place, else "F"); at codeLength letters the code is raised for judging.
// Its feedback is a log line with the code.
class DragableGamePositionRoot : public OwnCodePuzzleRoot {
public:
    // Set per scene object.
    int codeLength = 5;
    // The parent of the pieces, in code order.
    Engine::Handle<Engine::GameObject> draggableObjects;

    void CheckGuessedCode();
    void AssemblyGuessedCode();

    void PlayCorrectAnimation() override;
    void PlayWrongAnimation() override;

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

// A piece of the position game, a child of a group object whose parent carries the root.
class DragableGameItemPosition : public DragableGamePiece {
public:
    // Set per scene object.
    Engine::Handle<StaticPlacePosition> correctPlace;

    StaticPlacePosition* GetCorrectPlace() const { return correctPlace.Get(); }
    StaticPlacePosition* GetChildStaticPlace() const;

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    bool Accepts(const Engine::GameObject& place) const override;
    void Report(Engine::GameObject& place) override;

private:
    Engine::Handle<DragableGamePositionRoot> root;
};

}  // namespace Game
