/*
 * Paints path cells as their events arrive. At start it subscribes to the Refreshed and Nexted
 * events of each direct child that carries a PathFinderBlock, and the handlers recolour the object
 * named in the event's arguments, white for a refresh and black for a next. The subscriptions
 * share one bag.
 */
#include "Puzzles/PathFinder/PathFinderTest.h"

#include "Engine/Core/Color.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Puzzles/PathFinder/PathFinderBlock.h"

namespace Game {

namespace {

// A null cell, or one without a SpriteRenderer, is left as it is.
void Colour(Engine::GameObject* cell, const Engine::Color& colour) {
    if (!cell) return;
    if (auto* sprite = cell->GetComponent<Engine::SpriteRenderer>()) sprite->SetColor(colour);
}

}  // namespace

void PathFinderTest::OnStart() {
    auto& transform = GetTransform();
    for (size_t i = 0; i < transform.ChildCount(); ++i) {
        auto* cell = transform.GetChild(i).GetGameObject().GetComponent<PathFinderBlock>();
        if (!cell) continue;
        subscriptions.Add(cell->Refreshed.Subscribe(
            [this](void* sender, const PathFinderRefreshEventArgs& e) { OnRefreshed(sender, e); }));
        subscriptions.Add(
            cell->Nexted.Subscribe([this](void* sender, const PathFinderNextEventArgs& e) { OnNexted(sender, e); }));
    }
}

// The handlers capture this, so their subscriptions must end with the component.
void PathFinderTest::OnDestroy() { subscriptions.Clear(); }

void PathFinderTest::OnNexted(void*, const PathFinderNextEventArgs& e) { Colour(e.sceneObject, Engine::Color::Black()); }

void PathFinderTest::OnRefreshed(void*, const PathFinderRefreshEventArgs& e) {
    Colour(e.sceneObject, Engine::Color::White());
}

void PathFinderTest::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<PathFinderTest>("PathFinderTest");
}

}  // namespace Game
