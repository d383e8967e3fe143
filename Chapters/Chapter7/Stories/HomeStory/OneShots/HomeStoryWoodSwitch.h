#pragma once

#include "Chapters/Chapter7/Stories/HomeStory/OneShots/HomeRevealOnce.h"
#include "Engine/Core/Handle.h"
#include "Framework/Checkpoints/BufferedMonoBehaviour.h"

namespace Engine {
class ParticleSystem;
class TypeRegistry;
}

namespace Game {

class SoundManager;

// The solved wood board: the switch turns and shows the key the first time it is shown, and
// rests turned on every later visit.
class HomeStoryWoodSwitch : public BufferedMonoBehaviour {
public:
    static constexpr const char* Key = "Wood switch with key";

    // All may be empty.
    Engine::Handle<SoundManager> soundManager;
    Engine::Handle<SoundManager> soundManager2;
    Engine::Handle<Engine::ParticleSystem> dust;

    // Animation events.
    void FinishAnimation() { reveal.Finish(); }
    void PlaySound1();
    void PlaySound2();
    void EmitParticles();

    void BufferedOnStart() override { reveal.SetUp(*this); }
    void OnDestroy() override { reveal.FinishIfOpen(); }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    HomeRevealOnce reveal{Key, "Change", "Stay"};
};

}  // namespace Game
