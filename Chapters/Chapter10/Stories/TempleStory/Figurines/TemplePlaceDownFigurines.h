#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

#include <string>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class PopUpStory;
class SoundManager;
class StaticStoryText;
struct Checkpoint;

// The spot where the three figurines are put down, in their order; any other item, or one out of
// turn, is refused with a sound, a picture and a text.
class TemplePlaceDownFigurines : public Engine::Component {
public:
    static constexpr const char* MismatchWarning = "Something went wrong! There are {0} items and {1} checkpoints.";

    // Editor fields.
    std::vector<std::string> itemNames;
    std::vector<std::string> checkpointNames;
    Engine::Handle<PopUpStory> popUpStory;
    Engine::Handle<SoundManager> soundManager;
    Engine::Handle<StaticStoryText> staticStoryText;

    void PlaySound() const;
    void ShowPopupStory() const;
    void ShowStoryText() const;

    void OnStart() override;
    void OnPointerUp() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    // The step the selected item can take now; -1 when none.
    int AcceptedStep(const std::string& selectedName) const;

    std::vector<const Checkpoint*> checkpoints;
    bool active = false;
};

}  // namespace Game
