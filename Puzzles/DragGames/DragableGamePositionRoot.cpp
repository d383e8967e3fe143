/*
 * Turns the places under the pieces into a string of T and F and raises it once it has the wanted
 * length. A piece looks up its root in OnStart and calls CheckGuessedCode from Report; the root
 * then walks the pieces and asks each one for the place it holds. Since the code is built anew
 * each time, the order in which pieces were placed has no effect.
 */
#include "Puzzles/DragGames/DragableGamePositionRoot.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "Puzzles/DragGames/StaticPlace.h"

namespace Game {

void DragableGamePositionRoot::OnStart() {
    if (codeLength <= 0)
        Engine::Log::Warning("Position game {0}: a code length of {1} is never reached.", GetGameObject().Name(),
                             codeLength);
    if (!draggableObjects.Get())
        Engine::Log::Warning("Position game {0} has no pieces to read the code from.", GetGameObject().Name());
}

void DragableGamePositionRoot::CheckGuessedCode() {
    AssemblyGuessedCode();
    Engine::Log::Info("{0}", guessedCode);
    // The sign test comes before the cast, which would turn a negative length into a huge one, and
    // it also keeps an empty code from being raised when codeLength is 0.
    if (codeLength > 0 && guessedCode.size() == static_cast<size_t>(codeLength)) RaiseCompleted();
}

void DragableGamePositionRoot::AssemblyGuessedCode() {
    Clear();
    const auto* pieces = draggableObjects.Get();
    if (!pieces) return;
    const auto& transform = pieces->GetTransform();
    for (size_t i = 0; i < transform.ChildCount(); ++i) {
        const auto* piece = transform.GetChild(i).GetGameObject().GetComponent<DragableGameItemPosition>();
        const auto* place = piece ? piece->GetChildStaticPlace() : nullptr;
        const auto* correct = piece ? piece->GetCorrectPlace() : nullptr;
        // Stopping here keeps letter and piece number in step. With codeLength 5 and only piece 3
        // off its place, the code ends after two letters and is not raised. A child without the
        // piece component, or a piece with no correctPlace, ends the walk in the same way.
        if (!place || !correct) return;
        // Symbols are compared, not the places themselves, so two places with the same symbol are
        // interchangeable, and two empty symbols count as equal.
        guessedCode += place->GetCodeSymbol() == correct->GetCodeSymbol() ? 'T' : 'F';
    }
}

void DragableGamePositionRoot::PlayCorrectAnimation() { Engine::Log::Info("{0} Correct!", guessedCode); }

void DragableGamePositionRoot::PlayWrongAnimation() { Engine::Log::Info("{0} Wrong!", guessedCode); }

void DragableGamePositionRoot::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DragableGamePositionRoot, OwnCodePuzzleRoot>("DragableGamePositionRoot")
        .Field("codeLength", &DragableGamePositionRoot::codeLength)
        .Field("draggableObjects", &DragableGamePositionRoot::draggableObjects);
}

void DragableGameItemPosition::OnStart() {
    // The base start stores the sorting group and its resting order, which the drag methods rely
    // on.
    DragableGamePiece::OnStart();
    const auto* group = GetTransform().Parent();
    const auto* holder = group ? group->Parent() : nullptr;
    if (auto* found = holder ? holder->GetGameObject().GetComponent<DragableGamePositionRoot>() : nullptr) {
        root = *found;
    } else {
        Engine::Log::Warning("Position game piece {0} has no root above it; its placements are not reported.",
                             GetGameObject().Name());
    }
}

StaticPlacePosition* DragableGameItemPosition::GetChildStaticPlace() const {
    auto* place = ChildStaticPlaceObject();
    return place ? place->GetComponent<StaticPlacePosition>() : nullptr;
}

// No root is asked for here, so a piece without one still snaps to places; Report then does
// nothing.
bool DragableGameItemPosition::Accepts(const Engine::GameObject& place) const {
    return place.GetComponent<StaticPlacePosition>() != nullptr;
}

void DragableGameItemPosition::Report(Engine::GameObject&) {
    if (auto* own = root.Get()) own->CheckGuessedCode();
}

void DragableGameItemPosition::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DragableGameItemPosition>("DragableGameItemPosition")
        .Field("staticObject", &DragableGameItemPosition::staticObject)
        .Field("correctPlace", &DragableGameItemPosition::correctPlace);
}

}  // namespace Game
