/*
 * Switches the displayed scene, points the story service pointers at that scene's story, tracks
 * open animation transactions, and resets stories or finds the room they start in. SetCurrentScene
 * and UnderstandInitialSceneContext both pass through ChangeScene, which ends in BindStory for a
 * room scene that has a room and in ClearBindings for anything else. The service pointers come
 * from singleton providers and are not deleted here. ResetStory and GetStartingRoom query the same
 * providers by chapter and story name, and leave the current scene as it is.
 */
#include "GameController/GameController.h"

#include "Engine/Platform/Clock.h"
#include "Engine/Platform/Log.h"
#include "GameController/Achievement/AchievementProviders.h"
#include "GameController/CharacterProgress/CharacterProgressProviders.h"
#include "GameController/Checkpoints/CheckpointProviders.h"
#include "GameController/DependencyManager/DependencyManagerProvider.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorageProvider.h"
#include "GameController/Generics/StoryResourceFolderManager.h"
#include "GameController/Hints/HintProviders.h"
#include "GameController/HintsProgress/SeenHintProviders.h"
#include "GameController/Inventory/InventoryProviders.h"
#include "GameController/Items/ItemDefinitionProviders.h"
#include "GameController/Languages/LanguageProviders.h"
#include "GameController/MyPlayerPrefs/PlayerPrefsService.h"
#include "GameController/PlayerProgress/PlayerProgressProviders.h"
#include "GameController/Rooms/RoomService.h"
#include "GameController/Scenes/PictureNavigatorScene.h"
#include "GameController/Soundtracks/SoundtrackProviders.h"
#include "GameController/StartingRooms/StartingRoomProviders.h"

namespace Game {

void GameController::SetCurrentScene(std::shared_ptr<IScene> scene) {
    if (!scene) {
        Engine::Log::Warning(NoSceneWarning);
        return;
    }
    // Compares object identity, so a second scene object for the same place still counts as a
    // change and rebinds everything.
    if (scene == currentScene) return;
    ChangeScene(std::move(scene));
    // Raised last, so handlers already see the new scene, its bindings and an empty transaction
    // set.
    SceneChanged.Raise(this, Engine::EventArgs{});
}

// The cast of a null pointer yields null, so this is false before a first scene is set.
bool GameController::DisplayingRoomScene() const {
    return dynamic_cast<const Game::RoomScene*>(currentScene.get()) != nullptr;
}

bool GameController::DisplayingPictureNavigatorScene() const {
    return dynamic_cast<const PictureNavigatorScene*>(currentScene.get()) != nullptr;
}

// The result shares ownership, so a caller holding it keeps the scene object alive across a scene
// change.
std::shared_ptr<Game::RoomScene> GameController::CurrentRoomScene() const {
    return std::dynamic_pointer_cast<Game::RoomScene>(currentScene);
}

AnimTransactionPtr GameController::StartAnimationTransaction() {
    auto transaction = std::make_shared<AnimTransaction>(static_cast<float>(Engine::Clock::Time()));
    // The set is keyed by pointer, so two transactions started at the same engine time stay
    // separate, and animations count as playing until both are finished.
    transactions.insert(transaction);
    return transaction;
}

void GameController::FinishAnimationTransaction(const AnimTransactionPtr& transaction) {
    // A token started before a scene change was already dropped by ChangeScene, so finishing it
    // afterwards ends in this warning and changes nothing.
    if (transactions.erase(transaction) == 0) Engine::Log::Warning(UnknownTransactionWarning);
}

void GameController::UnderstandInitialSceneContext(const std::string& engineSceneName) {
    if (currentScene) return;
    auto& rooms = RoomService::Instance();
    for (const auto& path : StoryResourceFolderManager::AllStoryPaths()) {
        const Game::Room* room = rooms.Find(path.ChapterFolder, path.StoryFolder);
        // A story in the folder table may have no room; it is skipped and the search goes on.
        if (!room) continue;
        for (const auto& scene : room->Scenes) {
            if (scene && scene->SceneName() == engineSceneName) {
                // Goes straight to ChangeScene, which binds the story without raising the event.
                ChangeScene(scene);
                return;
            }
        }
    }
    ChangeScene(std::make_shared<PictureNavigatorScene>());
}

void GameController::ResetStory(const std::string& chapter, const std::string& story) {
    // Refuses while any room scene is shown, even one of another story, since the services reset
    // below come from the same providers that feed the current bindings.
    if (DisplayingRoomScene()) {
        Engine::Log::Error(ResetInsideStoryError);
        return;
    }
    if (!StoryResourceFolderManager::IsKnownStory(chapter, story)) {
        // The placeholders number the arguments, not their order in the text: chapter "A" and
        // story "B" give "story 'B' of chapter 'A'".
        Engine::Log::Error("Tried to reset story '{1}' of chapter '{0}', which the game does not have.", chapter,
                           story);
        return;
    }
    // The four resets are independent: a provider that returns null for one kind of state does not
    // stop the others from being cleared.
    if (auto* progress = PlayerProgressServiceProvider::Instance().GetInstance(chapter, story)) progress->Reset();
    if (auto* storage = EnvironmentStorageProvider::Instance().GetStorage(chapter, story)) storage->Reset();
    if (auto* inventory = InventoryServiceProvider::Instance().GetInstance(chapter, story)) inventory->Reset();
    if (auto* seenHints = SeenHintServiceProvider::Instance().GetInstance(chapter, story)) seenHints->Reset();
}

std::shared_ptr<Game::RoomScene> GameController::GetStartingRoom(const std::string& chapter, const std::string& story) {
    if (!StoryResourceFolderManager::IsKnownStory(chapter, story)) {
        Engine::Log::Error("Tried to start story '{1}' of chapter '{0}', which the game does not have.", chapter,
                           story);
        return nullptr;
    }
    if (auto* startingRooms = StartingRoomServiceProvider::Instance().GetInstance(chapter, story)) {
        // No stored starting room is a normal case and falls through to the story's first scene.
        if (auto startingRoom = startingRooms->GetStartingRoom()) return startingRoom;
    }
    const Game::Room* room = RoomService::Instance().Find(chapter, story);
    // The empty check must stay ahead of front() below, which is undefined on an empty list.
    if (!room || room->Scenes.empty()) {
        Engine::Log::Error("Story '{1}' of chapter '{0}' has no room scene to start in.", chapter, story);
        return nullptr;
    }
    return room->Scenes.front();
}

void GameController::ChangeScene(std::shared_ptr<IScene> scene) {
    currentScene = std::move(scene);
    // Tokens left over from the old scene would otherwise keep IsAnimationPlaying true until their
    // owners finished them, which may not happen once the scene is gone.
    transactions.clear();
    IsFinalScenePlaying = false;
    auto* roomScene = dynamic_cast<Game::RoomScene*>(currentScene.get());
    // A room scene without a room cannot name its chapter and story, so it is treated like a
    // non-room scene, with an error, instead of keeping the previous story's services.
    if (roomScene && roomScene->Room()) {
        BindStory(*roomScene);
    } else {
        if (roomScene) Engine::Log::Error("Room scene '{0}' belongs to no room; no story is bound.", roomScene->Name());
        ClearBindings();
    }
}

// Overwrites every binding, so moving from one room scene to another needs no ClearBindings in
// between. A service added here needs a matching line there, or it would still point at the old
// story after leaving the room.
void GameController::BindStory(Game::RoomScene& roomScene) {
    // These names serve as the provider keys, so they have to match the folder table's entries;
    // providers built on AbstractStoryBasedProvider log an error and return null otherwise.
    const std::string chapter = roomScene.Room()->ChapterName;
    const std::string story = roomScene.Room()->StoryName;
    checkpointService = CheckpointServiceProvider::Instance().GetInstance(chapter, story);
    playerProgressService = PlayerProgressServiceProvider::Instance().GetInstance(chapter, story);
    environmentStorage = EnvironmentStorageProvider::Instance().GetStorage(chapter, story);
    itemDefinitionService = ItemDefinitionServiceProvider::Instance().GetService(chapter, story);
    inventoryService = InventoryServiceProvider::Instance().GetInstance(chapter, story);
    hintService = HintServiceProvider::Instance().GetInstance(chapter, story);
    languageService = LanguageServiceProvider::Instance().GetInstance(chapter, story);
    soundtrackService = SoundtrackServiceProvider::Instance().GetInstance(chapter, story);
    // The one service here that is not looked up by story; it is still cleared outside room
    // scenes, like the rest.
    playerPrefsService = &PlayerPrefsService::Instance();
    seenHintService = SeenHintServiceProvider::Instance().GetInstance(chapter, story);
    startingRoomService = StartingRoomServiceProvider::Instance().GetInstance(chapter, story);
    achievementService = AchievementServiceProvider::Instance().GetInstance(chapter, story);
    characterProgressService = CharacterProgressServiceProvider::Instance().GetInstance(chapter, story);
    dependencyManagerProvider = std::make_shared<Game::DependencyManagerProvider>();
    currentRoom = roomScene.Room();
}

void GameController::ClearBindings() {
    checkpointService = nullptr;
    playerProgressService = nullptr;
    environmentStorage = nullptr;
    itemDefinitionService = nullptr;
    inventoryService = nullptr;
    hintService = nullptr;
    languageService = nullptr;
    soundtrackService = nullptr;
    playerPrefsService = nullptr;
    seenHintService = nullptr;
    startingRoomService = nullptr;
    achievementService = nullptr;
    characterProgressService = nullptr;
    // Drops this class's share; a component that kept its own pointer still holds the old
    // registry.
    dependencyManagerProvider.reset();
    currentRoom = nullptr;
}

}  // namespace Game
