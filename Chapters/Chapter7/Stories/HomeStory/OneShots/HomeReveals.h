#pragma once

#include "Chapters/Chapter7/Stories/HomeStory/OneShots/HomeRevealOnce.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Framework/Checkpoints/BufferedMonoBehaviour.h"

namespace Engine {
class TypeRegistry;
}

namespace Game {

class SoundManager;

// The sheet of paper that flies off the living-room table the first time the room is shown.
class HomeLivingFlyingSheet : public Engine::Component {
public:
    static constexpr const char* Key = "Living Flying Sheet";

    // Animation event.
    void Finish() { reveal.Finish(); }

    void OnStart() override { reveal.SetUp(*this); }
    void OnDestroy() override { reveal.FinishIfOpen(); }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    HomeRevealOnce reveal{Key, "Fly", "Stay"};
};

// The closet's chain, which falls off the first time the opened closet is shown.
class HomePadlockSolved : public Engine::Component {
public:
    static constexpr const char* Key = "Closet Padlock Animation Solved";

    Engine::Handle<SoundManager> chainSound;  // may be empty

    // Animation events.
    void Finish() { reveal.Finish(); }
    void PlaySound();

    void OnStart() override { reveal.SetUp(*this); }
    void OnDestroy() override { reveal.FinishIfOpen(); }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    HomeRevealOnce reveal{Key, "Fly", "Stay"};
};

// The uncovered newspaper, whose picture changes the first time it is shown.
class HomeNewspaperSolved : public BufferedMonoBehaviour {
public:
    static constexpr const char* Key = "newspaper picture changed";

    Engine::Handle<SoundManager> changeSound;  // may be empty

    // Animation events.
    void Finish() { reveal.Finish(); }
    void PlaySound();

    void BufferedOnStart() override { reveal.SetUp(*this); }
    void OnDestroy() override { reveal.FinishIfOpen(); }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    HomeRevealOnce reveal{Key, "Change", "Changed"};
};

}  // namespace Game
