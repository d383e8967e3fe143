#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Platform/Event.h"

#include <memory>
#include <string>

namespace Engine {
class Sprite;
class Template;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class HintService;
class LanguageService;
class RoomScene;
class SeenHintService;
struct Hint;

// One per engine room scene: asks for the hint and takes the player to its scene, and holds the
// hint pop-up while the hint to be displayed belongs to the room scene shown there.
class HintContainerBehaviour : public Engine::Component {
public:
    static constexpr const char* HintImagesFolder = "HintImages";

    // Records the chosen hint as seen, marks it to be displayed and moves to its room scene.
    void ShowHint();
    // Shows the pop-up for a hint of this scene, or removes it once no hint is to be displayed.
    void CheckIfHintIsNeeded();
    void HintToBeDispalyedChanged();

    bool Displaying() const { return displaying; }

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    // Takes on a new current room scene that shares this container's engine scene.
    void FollowRoomScene();
    // The hint's picture from the story's hint images, or nothing (no name, or no picture there).
    std::shared_ptr<Engine::Sprite> LoadHintImage(const Hint& hint) const;
    // The hint's scene can be shown: it is this one, or its engine scene is known.
    static bool CanReachScene(const Hint& hint);

    std::shared_ptr<Engine::Template> hintTemplate;

    HintService* hintService = nullptr;
    LanguageService* languageService = nullptr;
    SeenHintService* seenHintService = nullptr;
    std::shared_ptr<RoomScene> roomScene;
    bool displaying = false;
    Engine::SubscriptionBag subscriptions;
};

}  // namespace Game
