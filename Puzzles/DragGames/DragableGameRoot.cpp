/*
 * Collects a growing string of symbol pairs, one pair for each reported placement. A piece finds
 * the root two levels above it whenever it needs it, and hands over its own symbol and that of the
 * place. The order of placements therefore sets the order of the code, unlike in the position
 * game.
 */
#include "Puzzles/DragGames/DragableGameRoot.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "Puzzles/DragGames/StaticPlace.h"

namespace Game {

void DragableGameRoot::OnStart() {
    if (codeLength <= 0)
        Engine::Log::Warning("Pair game {0}: a code length of {1} is never reached.", GetGameObject().Name(), codeLength);
}

void DragableGameRoot::CheckGuessedCode(char dragableSymbol, char staticSymbol) {
    guessedCode += dragableSymbol;
    guessedCode += staticSymbol;
    Engine::Log::Info("{0}", guessedCode);
    // With codeLength 5 the code is raised at exactly ten characters; a further pair added before
    // a clearing makes twelve, which raises nothing.
    if (codeLength > 0 && guessedCode.size() == 2 * static_cast<size_t>(codeLength)) RaiseCompleted();
}

void DragableGameRoot::PlayCorrectAnimation() { Engine::Log::Info(CorrectMessage); }

void DragableGameRoot::PlayWrongAnimation() { Engine::Log::Info(WrongMessage); }

void DragableGameRoot::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DragableGameRoot, OwnCodePuzzleRoot>("DragableGameRoot")
        .Field("codeLength", &DragableGameRoot::codeLength);
}

DragableGameRoot* DragableGameItem::Root() const {
    const auto* group = GetTransform().Parent();
    const auto* holder = group ? group->Parent() : nullptr;
    return holder ? holder->GetGameObject().GetComponent<DragableGameRoot>() : nullptr;
}

bool DragableGameItem::Accepts(const Engine::GameObject& place) const {
    // Report uses the root and the StaticPlace without testing them, so both must be checked here
    // first.
    return Root() && place.GetComponent<StaticPlace>();
}

void DragableGameItem::Report(Engine::GameObject& place) {
    // An empty symbol still adds one character, so each placement adds exactly two and the length
    // test stays valid.
    const char symbol = codeSymbol.empty() ? '\0' : codeSymbol.front();
    Root()->CheckGuessedCode(symbol, place.GetComponent<StaticPlace>()->GetCodeSymbol());
}

void DragableGameItem::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DragableGameItem>("DragableGameItem")
        .Field("staticObject", &DragableGameItem::staticObject)
        .Field("codeSymbol", &DragableGameItem::codeSymbol);
}

}  // namespace Game
