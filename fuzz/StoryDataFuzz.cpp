// One input stands for every data file of a story (its rooms, checkpoints, hints, items, texts,
// music, starting rooms, achievements and character stages) and for the global texts; every
// service is built over them and the story is played to its end through the checkpoints the
// data makes solvable.

#include "FuzzSupport.h"

#include "GameController/Achievement/AchievementProviders.h"
#include "GameController/ChapterProgress/ChapterProgressService.h"
#include "GameController/CharacterProgress/CharacterProgressProviders.h"
#include "GameController/Checkpoints/CheckpointProviders.h"
#include "GameController/Hints/HintProviders.h"
#include "GameController/HintsProgress/SeenHintProviders.h"
#include "GameController/Inventory/InventoryProviders.h"
#include "GameController/Items/ItemDefinitionProviders.h"
#include "GameController/Languages/LanguageProviders.h"
#include "GameController/PlayerProgress/PlayerProgressProviders.h"
#include "GameController/Rooms/RoomService.h"
#include "GameController/Soundtracks/SoundtrackProviders.h"
#include "GameController/StartingRooms/StartingRoomProviders.h"

using Fuzz::Chapter;
using Fuzz::Story;

// The story is fixed here rather than picked from the text. The fuzzed resources replace the
// shipped ones before the first service is asked for, because the services read their data through
// them. The services then work on each other's results: reached checkpoints decide which are
// solvable next, and with them hints, stages, music and the starting room are queried again in
// every round.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = Fuzz::Text(data, size);
    Fuzz::Session session;
    session.EmptyOtherStories();
    // All nine data files get the same text, so each reader also meets content shaped for the
    // others.
    for (const char* name : Fuzz::DataFileNames) session.World().SetResource(Game::StoryDataPath(Chapter, Story, name), text);
    session.World().SetResource(Game::LanguageRepositoryProvider::GlobalTextsPath, text);

    // The result is dropped: the call only has the rooms read before the other services are
    // fetched.
    Game::RoomService::Instance();
    auto& progress = *Game::PlayerProgressServiceProvider::Instance().GetInstance(Chapter, Story);
    auto& hints = *Game::HintServiceProvider::Instance().GetInstance(Chapter, Story);
    auto& seen = *Game::SeenHintServiceProvider::Instance().GetInstance(Chapter, Story);
    auto& starting = *Game::StartingRoomServiceProvider::Instance().GetInstance(Chapter, Story);
    auto& stages = *Game::CharacterProgressServiceProvider::Instance().GetInstance(Chapter, Story);
    const auto& stageData = Game::CharacterStageRepositoryProvider::Instance().GetInstance(Chapter, Story)->Data();
    auto& music = *Game::SoundtrackServiceProvider::Instance().GetInstance(Chapter, Story);
    auto& texts = *Game::LanguageServiceProvider::Instance().GetInstance(Chapter, Story);
    auto& items = *Game::ItemDefinitionServiceProvider::Instance().GetService(Chapter, Story);
    auto& inventory = *Game::InventoryServiceProvider::Instance().GetInstance(Chapter, Story);
    Game::AchievementServiceProvider::Instance().GetInstance(Chapter, Story);
    // Null when the data gives no such room, so every use below checks it first.
    const Game::Room* room = Game::RoomService::Instance().Find(Chapter, Story);

    // The keys come from the input itself, so the lookup runs on whatever names it declares.
    for (const auto& [key, translated] : texts.Data()) (void)texts.GetText(key);
    for (const auto& [name, item] : items.Items()) inventory.AddItem(&item);
    // Each round reaches at least one new checkpoint, so the walk ends.
    for (auto solvable = progress.SolvableCheckpoints(); !solvable.empty(); solvable = progress.SolvableCheckpoints()) {
        // The first scene stands in for the player's place; without a room or scenes the hint is
        // asked for with null.
        const Game::RoomScene* scene = room && !room->Scenes.empty() ? room->Scenes.front().get() : nullptr;
        if (const Game::Hint* hint = hints.GetPotentialHint(scene)) seen.AddSeenHint(hint);
        // The whole batch is reached before the loop asks again. If B needs A, the first round
        // holds A, the second B, and the third list is empty, which ends the walk.
        for (const Game::Checkpoint* checkpoint : solvable) progress.ReachCheckpoint(checkpoint);
        (void)starting.GetStartingRoom();
        for (const auto& [key, stage] : stageData) (void)stages.HasReached(key);
        if (room) {
            for (const auto& roomScene : room->Scenes) {
                // A scene may have no track of its own, and a path is only asked for when one was
                // found.
                if (const Game::SoundtrackData* track = music.Find(roomScene->Name())) (void)music.GetSoundtrackPathForRoom(*track);
            }
        }
    }
    (void)Game::ChapterProgressService::Instance().StoryCompletionProgress(Chapter, Story);
    return 0;
}
