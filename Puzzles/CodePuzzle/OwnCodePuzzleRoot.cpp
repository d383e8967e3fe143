/*
 * Connects completion handlers to the root's own Completed event through a subscription list that
 * files each one under its subscriber, so that UnSubscribe needs only that pointer.
 */
#include "Puzzles/CodePuzzle/OwnCodePuzzleRoot.h"

#include "Engine/Core/TypeRegistry.h"

namespace Game {

void OwnCodePuzzleRoot::Subscribe(const void* subscriber, CodeHandler handler) {
    subscriptions.Add(Completed, subscriber, std::move(handler));
}

void OwnCodePuzzleRoot::UnSubscribe(const void* subscriber) { subscriptions.Remove(subscriber); }

void OwnCodePuzzleRoot::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<OwnCodePuzzleRoot, AbstractPuzzleBehaviour>("OwnCodePuzzleRoot")
        .Field("correctCode", &OwnCodePuzzleRoot::correctCode);
}

}  // namespace Game
