// One input is written as every save file of a story (one of the four, picked by the input), the
// chapter progress and the stored settings; the game state then loads them all and plays on (a
// pick-up, a checkpoint, a hint, a setting), which copies and writes back what was read.

#include "FuzzSupport.h"

#include "Engine/Platform/Files.h"
#include "Engine/Platform/StoredSettings.h"
#include "GameController/ChapterProgress/ChapterProgressService.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorageProvider.h"
#include "GameController/Hints/HintProviders.h"
#include "GameController/HintsProgress/SeenHintProviders.h"
#include "GameController/Inventory/InventoryProviders.h"
#include "GameController/Items/ItemDefinitionProviders.h"
#include "GameController/MyPlayerPrefs/PlayerPrefsService.h"
#include "GameController/PlayerProgress/PlayerProgressProviders.h"

// The same text always hashes to the same story, so a failing input replays against the same
// files. The session first clears the service registry, then the saves are put on disk, and only
// then is a service asked for; asked for earlier, a service could hold state from before the files
// were there. Each later step feeds what was loaded back through a setter of the same service.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = Fuzz::Text(data, size);
    const Game::StoryPath picked = Fuzz::PickStory(text);
    // References into picked, so it has to outlive them. They, and not the constants of the same
    // names in Fuzz, name the story from here on.
    const std::string& Chapter = picked.ChapterFolder;
    const std::string& Story = picked.StoryFolder;
    Fuzz::Session session;
    // The picked story must be passed: the default argument spares Fuzz::Story, and any other
    // picked story would get empty data files, leaving no items or checkpoints for the saves to
    // refer to.
    session.EmptyOtherStories(Story);
    const auto saves = session.World().PersistentPath();
    for (const char* name : {"player_progress.json", "environment_storage.json", "inventory.json", "seen_hints.json"}) {
        Engine::Files::WriteAtomic(saves / Chapter / Story / name, text);
    }
    Engine::Files::WriteAtomic(saves / "chapter_progress.json", text);
    Engine::Files::WriteAtomic(saves / "settings.json", text);

    auto& progress = *Game::PlayerProgressServiceProvider::Instance().GetInstance(Chapter, Story);
    // A single pass, since the list is asked for once.
    for (const Game::Checkpoint* checkpoint : progress.SolvableCheckpoints()) progress.ReachCheckpoint(checkpoint);

    auto& items = *Game::ItemDefinitionServiceProvider::Instance().GetService(Chapter, Story);
    auto& inventory = *Game::InventoryServiceProvider::Instance().GetInstance(Chapter, Story);
    for (const auto& [name, item] : items.Items()) inventory.AddItem(&item, "content");
    for (const Game::OwnedItem& owned : inventory.SortedOwned()) inventory.SetSelectedItem(owned);

    auto& storage = *Game::EnvironmentStorageProvider::Instance().GetStorage(Chapter, Story);
    storage.Set("fuzz", storage.Get("fuzz", "set"));

    auto& seen = *Game::SeenHintServiceProvider::Instance().GetInstance(Chapter, Story);
    auto& hints = *Game::HintServiceProvider::Instance().GetInstance(Chapter, Story);
    (void)seen.OnCooldown();
    (void)seen.SecondsUntilCooldown();
    // No room scene is given here, and a null result means there is no hint to mark as seen.
    if (const Game::Hint* hint = hints.GetPotentialHint(nullptr)) seen.AddSeenHint(hint);

    auto& chapters = Game::ChapterProgressService::Instance();
    (void)chapters.StoryCompletionProgress(Chapter, Story);
    chapters.SolveStory(Chapter, Story);

    auto& prefs = Game::PlayerPrefsService::Instance();
    prefs.SetSFX(prefs.GetSFX());
    prefs.SetLanguage(prefs.GetLanguage());
    return 0;
}
