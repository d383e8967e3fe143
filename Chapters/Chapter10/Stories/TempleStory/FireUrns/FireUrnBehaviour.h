#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector.h"
#include "Engine/Platform/Event.h"
#include "Puzzles/Common/PointerDrag.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Sprite;
class SpriteRenderer;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class EnvironmentStorage;
class FireBehaviour;
class PlayerProgressService;
class SoundManager;
class SymbolBehaviour;

// A draggable fire urn standing on one of its slots. Before the bags are solved its fire burns
// in the slot's colour; then the fire takes one colour and the urn shows the slot's symbol; once
// the banners are solved the fire idles and the symbol is gone. The slot index is stored under
// `envKey`, where the banners read it.
class FireUrnBehaviour : public Engine::Component {
public:
    enum class FireUrnState { PHASE1 = 0, PHASE2 = 1, IDLE = 2 };

    struct PositionData {
        Engine::ObjectHandle transform;
        Engine::Color color;
        std::shared_ptr<Engine::Sprite> symbol;
    };

    static constexpr const char* Phase2AnimationKey = "TempleBags_Phase2Animation";
    static constexpr const char* IdleAnimationKey = "TempleBags_PhaseIdleAnimation";
    static constexpr const char* AnimationRan = "AnimationRan";

    // Editor fields.
    std::string bagsCheckpoint;
    std::string bannerCheckpoint;
    std::string envKey;
    int initialSortingOrder = 0;
    int initialFireSpriteOrder = 0;
    int initialSymbolSpriteOrder = 0;
    int sortingOrderIncrement = 0;
    Engine::Handle<Engine::SpriteRenderer> spriteRenderer;
    Engine::Handle<Engine::SpriteRenderer> fireSprite;
    Engine::Handle<Engine::SpriteRenderer> symbolSprite;
    Engine::Handle<FireBehaviour> fire;
    Engine::Handle<SymbolBehaviour> symbol;
    float snapEps = 0;
    std::vector<PositionData> positions;
    Engine::Vector2 min;
    Engine::Vector2 max;
    Engine::Color phase2Color;
    Engine::Color idleColor;
    Engine::Handle<SoundManager> snapSound;

    FireUrnState State() const { return state; }
    bool Dragging() const { return dragging; }
    bool transitioningColor() const;
    bool transitioningSymbol() const;

    // The stored slot: a missing or unreadable index is slot 0, one outside is clamped; nullptr
    // only when there are no slots.
    const PositionData* EnvPosition() const;
    void SetEnvPosition(const PositionData& position);

    void UnderstandInitialState();
    // The slot within `snapEps` nearest to the urn (the later at equal distance), or nullptr.
    const PositionData* GetNextPosition() const;
    void ChangeFireState();
    void ChangeSymbolState();

    void OnStart() override;
    void OnDestroy() override;
    void OnPointerDown() override;
    void OnPointerHeld() override;
    void OnPointerUp() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    bool Reached(const std::string& checkpoint) const;
    bool FlagSet(const char* key) const;
    void SetFlag(const char* key) const;
    void SetSortingOrders(int increment) const;
    void MoveTo(const PositionData* position);

    FireUrnState state = FireUrnState::IDLE;
    bool dragging = false;
    OffsetDrag drag;
    PlayerProgressService* playerProgressService = nullptr;
    EnvironmentStorage* environmentStorage = nullptr;
    Engine::Subscription progressChanged;
};

}  // namespace Game
