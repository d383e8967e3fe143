#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

#include <vector>

namespace Engine {
class SpriteRenderer;
class TypeRegistry;
}  // namespace Engine

namespace Game {

// One chapter's road on the hub's map: pieces that are shown, hidden, or drawn in one after the
// other.
class MapRoadBehaviour : public Engine::Component {
public:
    // Editor field: the pieces in drawing order.
    std::vector<Engine::Handle<Engine::SpriteRenderer>> sprites;

    // The alpha of every piece, keeping its red, green and blue.
    void SetOpacity(float opacity);
    // Starts a piece's fade toward opaque white every animationTime / pieces seconds, each over
    // oneTransitionTime; nothing while a reveal runs.
    void StartAnimation(float animationTime, float oneTransitionTime);

    bool AnimPlaying() const { return animPlaying; }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Sequence Reveal(float animationTime, float oneTransitionTime);
    Engine::Sequence FadePiece(Engine::Handle<Engine::SpriteRenderer> piece, float time);

    bool animPlaying = false;
};

}  // namespace Game
