/*
 * Passes the box's start, animation events and destruction to a HomeRevealOnce, which picks the
 * "Open" or "Idle" trigger from the stored key.
 */
#include "Chapters/Chapter7/Stories/HomeStory/OneShots/HomeMetronomeFinalGameSolved.h"

#include "Engine/Core/TypeRegistry.h"
#include "Framework/Audio/SoundManager.h"

namespace Game {

void HomeMetronomeFinalGameSolved::OnStart() {
    // The key is the editor's, so the memory is made once the fields are read.
    reveal = std::make_unique<HomeRevealOnce>(envKey, "Open", "Idle");
    reveal->SetUp(*this);
}

void HomeMetronomeFinalGameSolved::FinishOpen() {
    // The pointer is null until OnStart has run, so an earlier event is ignored.
    if (reveal) reveal->Finish();
}

void HomeMetronomeFinalGameSolved::OnDestroy() {
    // Destroying the box in mid-animation must still end the held transaction, since its closing
    // event will no longer come.
    if (reveal) reveal->FinishIfOpen();
}

void HomeMetronomeFinalGameSolved::PlaySound() { PlayIfSet(soundManager.Get()); }

void HomeMetronomeFinalGameSolved::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomeMetronomeFinalGameSolved>("HomeMetronomeFinalGameSolved")
        .Field("envKey", &HomeMetronomeFinalGameSolved::envKey)
        .Field("soundManager", &HomeMetronomeFinalGameSolved::soundManager)
        .Method("FinishOpen", &HomeMetronomeFinalGameSolved::FinishOpen)
        .Method("PlaySound", &HomeMetronomeFinalGameSolved::PlaySound);
}

}  // namespace Game
