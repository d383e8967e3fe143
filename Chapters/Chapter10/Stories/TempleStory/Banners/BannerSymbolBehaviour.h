#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Sequence.h"
#include "Engine/Platform/Event.h"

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
class PlayerProgressService;

// A courtyard banner: before the pedestals are solved it shows the symbol of the slot index stored
// under `envPositionKey` (an urn's key); once they are, it dissolves a single time into its
// correct symbol, and shows that at once on every later load.
class BannerSymbolBehaviour : public Engine::Component {
public:
    static constexpr const char* AnimationKeyPrefix = "TempleBanners_SymbolAnimation_";
    static constexpr const char* AnimationRan = "AnimationRan";
    // The dissolve parameter of the symbol's material: 1 shown, 0 dissolved.
    static constexpr const char* ValueParameter = "_Value";
    static constexpr const char* AuthoringWarning =
        "Banner '{0}': it needs symbols, a correct position among them (it has {1}, the correct one is {2}) and a "
        "positive dissolve time (it has {3}).";

    struct PositionData {
        std::shared_ptr<Engine::Sprite> symbol;
    };

    // Editor fields.
    std::string pedestalCheckpointName;
    std::string envPositionKey;
    int correctPosition = 0;
    float transitionDuration = 0;
    Engine::Handle<Engine::SpriteRenderer> spriteRenderer;
    std::vector<PositionData> positions;

    // The entry of the stored slot index (nullptr only without entries); the banner never writes it.
    const PositionData* EnvPosition() const;
    bool Dissolving() const { return dissolving; }

    void UnderstandState();

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Sequence ChangeSymbol(std::shared_ptr<Engine::Sprite> targetSprite, float fadeOutDuration,
                                  float fadeInDuration);
    std::shared_ptr<Engine::Sprite> CorrectSymbol() const;
    std::string AnimationKey() const;
    void Show(std::shared_ptr<Engine::Sprite> sprite) const;
    void SetValue(float value) const;

    bool dissolving = false;
    PlayerProgressService* playerProgressService = nullptr;
    EnvironmentStorage* environmentStorage = nullptr;
    Engine::Subscription progressChanged;
};

}  // namespace Game
