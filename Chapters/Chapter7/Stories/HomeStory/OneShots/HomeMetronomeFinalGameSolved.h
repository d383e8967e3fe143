#pragma once

#include "Chapters/Chapter7/Stories/HomeStory/OneShots/HomeRevealOnce.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

#include <memory>
#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class SoundManager;

// The ball run's box: it opens the first time it is shown once the run is done, and stands open
// on every later visit.
class HomeMetronomeFinalGameSolved : public Engine::Component {
public:
    std::string envKey;
    // May be empty.
    Engine::Handle<SoundManager> soundManager;

    // Animation events.
    void FinishOpen();
    void PlaySound();

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    std::unique_ptr<HomeRevealOnce> reveal;
};

}  // namespace Game
