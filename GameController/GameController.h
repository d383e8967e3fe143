#pragma once

#include "Engine/Platform/Event.h"
#include "GameController/AnimationTransaction/AnimTransaction.h"
#include "GameController/Generics/ProviderRegistry.h"
#include "GameController/Scenes/IScene.h"

#include <memory>
#include <string>
#include <unordered_set>

namespace Game {

class AchievementService;
class CharacterProgressService;
class CheckpointService;
class DependencyManagerProvider;
class EnvironmentStorage;
class HintService;
class InventoryService;
class ItemDefinitionService;
class LanguageService;
class PlayerPrefsService;
class PlayerProgressService;
class Room;
class RoomScene;
class SeenHintService;
class SoundtrackService;
class StartingRoomService;

// The kinds of place the game displays.
enum class SceneType { BookNavigator = 0, ChapterScene = 1, PictureNavigator = 2, RoomScene = 3 };

// The hub through which every scene component reaches the game state: the place displayed,
// the services of its story while it is a room scene, the open animation transactions and the
// final-animation flag.
class GameController : public Singleton<GameController> {
public:
    static constexpr const char* UnknownTransactionWarning =
        "Removing transaction that was not added in the first place.";
    static constexpr const char* ResetInsideStoryError = "Tried to reset a story while inside a story";
    static constexpr const char* NoSceneWarning =
        "Tried to set the current scene to nothing; the current scene is kept.";

    const std::shared_ptr<IScene>& CurrentScene() const { return currentScene; }
    // A different scene object rebinds the story services, clears the open transactions and
    // the final-animation flag, then raises SceneChanged. The scene already current changes
    // nothing; nothing as a scene is refused with a warning.
    void SetCurrentScene(std::shared_ptr<IScene> scene);

    bool DisplayingRoomScene() const;
    bool DisplayingPictureNavigatorScene() const;
    // The current scene as a room scene, or nothing.
    std::shared_ptr<Game::RoomScene> CurrentRoomScene() const;
    Game::Room* CurrentRoom() const { return currentRoom; }

    bool IsAnimationPlaying() const { return !transactions.empty(); }
    // A new open token stamped with the engine time.
    AnimTransactionPtr StartAnimationTransaction();
    // Closes the token; one that is not open only logs a warning.
    void FinishAnimationTransaction(const AnimTransactionPtr& transaction);

    // Works out the first place from the first engine scene loaded: the first room scene, in
    // story order, shown by that engine scene, else a new hub. Does nothing once a scene is set,
    // and raises no SceneChanged.
    void UnderstandInitialSceneContext(const std::string& engineSceneName);

    // Clears the story's progress, environment storage, inventory and seen hints (not the
    // chapter progress). Refused while a room scene is displayed and for a story the game lacks.
    void ResetStory(const std::string& chapter, const std::string& story);
    // The room scene where the story resumes, else its first scene; nothing, with an error,
    // for a story the game lacks or whose room has no scene.
    std::shared_ptr<Game::RoomScene> GetStartingRoom(const std::string& chapter, const std::string& story);

    // The bindings of the current room scene's story; all nothing outside room scenes.
    Game::CheckpointService* CheckpointService() const { return checkpointService; }
    Game::PlayerProgressService* PlayerProgressService() const { return playerProgressService; }
    Game::EnvironmentStorage* EnvironmentStorage() const { return environmentStorage; }
    Game::SoundtrackService* SoundtrackService() const { return soundtrackService; }
    Game::ItemDefinitionService* ItemDefinitionService() const { return itemDefinitionService; }
    Game::InventoryService* InventoryService() const { return inventoryService; }
    Game::HintService* HintService() const { return hintService; }
    Game::LanguageService* LanguageService() const { return languageService; }
    Game::PlayerPrefsService* PlayerPrefsService() const { return playerPrefsService; }
    Game::SeenHintService* SeenHintService() const { return seenHintService; }
    Game::CharacterProgressService* CharacterProgressService() const { return characterProgressService; }
    Game::StartingRoomService* StartingRoomService() const { return startingRoomService; }
    Game::AchievementService* AchievementService() const { return achievementService; }
    // A new registry for every room scene made current; shared, so a component that keeps it
    // past a scene change does not dangle.
    const std::shared_ptr<Game::DependencyManagerProvider>& DependencyManagerProvider() const {
        return dependencyManagerProvider;
    }

    // Set by the first tap on a story's final reward; cleared by every scene change.
    bool IsFinalScenePlaying = false;

    Engine::Event<Engine::EventArgs> SceneChanged;

private:
    friend class Singleton<GameController>;
    GameController() = default;

    // Steps 1 to 5 of a scene change: everything but the event.
    void ChangeScene(std::shared_ptr<IScene> scene);
    void BindStory(Game::RoomScene& roomScene);
    void ClearBindings();

    std::shared_ptr<IScene> currentScene;
    std::shared_ptr<Game::DependencyManagerProvider> dependencyManagerProvider;
    Game::CheckpointService* checkpointService = nullptr;
    Game::PlayerProgressService* playerProgressService = nullptr;
    Game::EnvironmentStorage* environmentStorage = nullptr;
    Game::SoundtrackService* soundtrackService = nullptr;
    Game::ItemDefinitionService* itemDefinitionService = nullptr;
    Game::InventoryService* inventoryService = nullptr;
    Game::HintService* hintService = nullptr;
    Game::LanguageService* languageService = nullptr;
    Game::PlayerPrefsService* playerPrefsService = nullptr;
    Game::SeenHintService* seenHintService = nullptr;
    Game::CharacterProgressService* characterProgressService = nullptr;
    Game::StartingRoomService* startingRoomService = nullptr;
    Game::AchievementService* achievementService = nullptr;
    Game::Room* currentRoom = nullptr;
    std::unordered_set<AnimTransactionPtr> transactions;
};

}  // namespace Game
