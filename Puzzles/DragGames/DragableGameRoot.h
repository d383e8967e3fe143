#pragma once

#include "Engine/Core/Handle.h"
#include "Puzzles/CodePuzzle/OwnCodePuzzleRoot.h"
#include "Puzzles/DragGames/DragableGamePiece.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Game {

// The root of the pair game: every placement appends the piece's symbol and the place's symbol;
// at twice codeLength characters the code is raised for judging. Placements made before the
// judge clears it make the code longer and are lost at the clearing. Its feedback is a log line.
class DragableGameRoot : public OwnCodePuzzleRoot {
public:
    // Set per scene object: placements per attempt.
    int codeLength = 5;

    void CheckGuessedCode(char dragableSymbol, char staticSymbol);

    void PlayCorrectAnimation() override;
    void PlayWrongAnimation() override;

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

// A piece of the pair game, a child of a group object whose parent carries the root.
class DragableGameItem : public DragableGamePiece {
public:
    // Set per scene object: one character.
    std::string codeSymbol;

    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    bool Accepts(const Engine::GameObject& place) const override;
    void Report(Engine::GameObject& place) override;

private:
    DragableGameRoot* Root() const;
};

}  // namespace Game
