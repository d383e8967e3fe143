#pragma once

#include "Chapters/Chapter7/Stories/HomeStory/OneShots/HomeRevealOnce.h"
#include "Engine/Core/Handle.h"
#include "Framework/Checkpoints/BufferedMonoBehaviour.h"
#include "Framework/Interaction/HeldAnimationTransaction.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class SoundManager;

// The garden spot: an X mark flies onto it the first time it is shown, and the shovel digs it.
class HomeDiggingSolvable : public BufferedMonoBehaviour {
public:
    static constexpr const char* Key = "Garden Flying X Mark";
    static constexpr const char* ItemName = "Shovel";

    // Editor fields.
    std::string checkpointName;
    Engine::Handle<SoundManager> digSound;  // may be empty

    // Animation events.
    void FinishFlyAnimation() { reveal.Finish(); }
    void DigFinishAnimation();
    void PlayDigSound();

    void BufferedOnStart() override { reveal.SetUp(*this); }
    void OnPointerUpAsButton() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    HomeRevealOnce reveal{Key, "Fly", "Stay"};
    HeldAnimationTransaction digging;
};

}  // namespace Game
