#pragma once

#include "Chapters/Chapter7/Stories/HomeStory/OneShots/HomeRevealOnce.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

namespace Engine {
class TypeRegistry;
}

namespace Game {

class SoundManager;

// The honey trap of the kitchen: it moves into place the first time it is shown, and rests there
// on every later visit.
class HoneyTetrisTrapFinal : public Engine::Component {
public:
    static constexpr const char* Key = "Honey Tetris Trap Final";

    // May be empty.
    Engine::Handle<SoundManager> soundManager;

    // Animation events.
    void Finish() { reveal.Finish(); }
    void PlaySound();

    void OnStart() override { reveal.SetUp(*this); }
    void OnDestroy() override { reveal.FinishIfOpen(); }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    HomeRevealOnce reveal{Key, "Move", "Idle"};
};

}  // namespace Game
