/*
 * Mirrors stored glass squares by firing animator triggers once, at start; later changes to the
 * storage are not followed. One component reads a whole list under a single key and drives many
 * squares, the other reads a single value and drives its own object.
 */
#include "Chapters/Chapter7/Stories/HomeStory/GlassGrid/HomeGlassSquaresOverview.h"

#include "Chapters/Chapter7/Stories/HomeStory/SquareStates/HomeSquareStates.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"
#include "GameController/GameController.h"

namespace Game {

namespace {
void ShowSquare(Engine::GameObject& square, bool drawn) {
    if (auto* animator = square.GetComponent<Engine::Animator>()) animator->SetTrigger(drawn ? "Drawn" : "Erased");
}
}  // namespace

void HomeGlassSquaresOverview::OnStart() {
    const auto stored = StoredValue::Text(GameController::Instance().EnvironmentStorage(), gridKey);
    // With no list stored, no trigger fires and the squares keep the look their animators start
    // with.
    if (!stored) return;
    const auto states = HomeSquareStates::Parse(*stored, squares.size());
    for (size_t index = 0; index < squares.size(); ++index) {
        // States match squares by position, so reordering the editor list changes which square
        // shows which state. An empty handle is skipped but still uses up its index.
        if (auto* square = squares[index].Get()) ShowSquare(*square, states[index] == 1);
    }
}

void HomeGlassSquaresOverview::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomeGlassSquaresOverview>("HomeGlassSquaresOverview")
        .Field("gridKey", &HomeGlassSquaresOverview::gridKey)
        .Field("squares", &HomeGlassSquaresOverview::squares);
}

void HomeGlassSquareOverview::OnStart() {
    const auto stored = StoredValue::Int(GameController::Instance().EnvironmentStorage(), KeyPrefix + GetGameObject().Name(),
                                         StoredRange::Between(0, 1));
    // Unlike the list version, this fires a trigger even when nothing is stored: whatever does not
    // compare equal to 1 shows as "Erased".
    ShowSquare(GetGameObject(), stored == 1);
}

void HomeGlassSquareOverview::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomeGlassSquareOverview>("HomeGlassSquareOverview");
}

}  // namespace Game
