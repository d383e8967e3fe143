#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Sequence.h"

#include <memory>

namespace Engine {
class Sprite;
class SpriteRenderer;
class TypeRegistry;
}  // namespace Engine

namespace Game {

enum class SymbolState { CHANGING = 0, IDLE = 1 };

// An urn's symbol: shown at once, or changed by shrinking away and growing back.
class SymbolBehaviour : public Engine::Component {
public:
    // Editor fields.
    float transitionTime = 0;

    SymbolState State = SymbolState::IDLE;
    bool IsDisplayingSymbol() const { return isDisplayingSymbol; }

    // All three are ignored while a change runs.
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite);
    void TransitionSprite(std::shared_ptr<Engine::Sprite> sprite);
    void RemoveSprite();

    void OnCreate() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Sequence ChangeSymbol(std::shared_ptr<Engine::Sprite> targetSprite, float fadeOutDuration, float fadeInDuration);
    Engine::Sequence RemoveSymbol(float fadeOutDuration);
    // Shrinks from the current scale to nothing over the duration.
    Engine::Sequence Shrink(float duration);
    void Show(std::shared_ptr<Engine::Sprite> sprite);

    Engine::SpriteRenderer* spriteRenderer = nullptr;
    bool isDisplayingSymbol = false;
};

}  // namespace Game
