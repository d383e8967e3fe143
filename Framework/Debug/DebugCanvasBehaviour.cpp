/*
 * Builds a plain-text report of the game's current state and pushes it into a text component on
 * each update. The start step caches the controller and the text field; from then on each update
 * calls GenerateText, which joins one labelled entry per helper. The helpers read live state
 * afresh and return finished strings, so nothing is carried from one frame to the next. A missing
 * scene, room or service prints as "null" and the rest of the report still appears.
 */
#include "Framework/Debug/DebugCanvasBehaviour.h"

#include "Engine/Core/Scene.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/UI/Text.h"
#include "GameController/Checkpoints/CheckpointService.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/GameController.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"
#include "GameController/Rooms/Room.h"
#include "GameController/Rooms/RoomScene.h"
#include "GameController/Scenes/BookNavigatorScene.h"

#include <fmt/format.h>

namespace Game {
namespace {

constexpr const char* NullText = "null";

// The two indented lines of a bound service: its count and its file.
std::string ServiceLines(size_t count, const char* what, const std::string& path) {
    // A count of 3, "set variables" and the path a.json give "--> 3 set variables" and "--> file
    // path = 'a.json'", each on its own tabbed line. The leading line break puts both under the
    // service's label.
    return fmt::format("\n\t--> {0} {1}\n\t--> file path = '{2}'", count, what, path);
}

}  // namespace

void DebugCanvasBehaviour::OnStart() {
    gc = &GameController::Instance();
    text = GetComponent<Engine::Text>();
}

void DebugCanvasBehaviour::OnUpdate() {
    // The handle is resolved on each update, so without a live text component the report is not
    // even built.
    if (Engine::Text* field = text.Get()) field->SetText(GenerateText());
}

GameController& DebugCanvasBehaviour::Controller() const { return gc ? *gc : GameController::Instance(); }

std::string DebugCanvasBehaviour::GenerateText() const {
    return "SceneType: " + GetSceneTypeStr() + "\n" +
           fmt::format("CurrentRoom: {0}\n", GetCurrentRoomStr()) +
           fmt::format("CurrentRoomScene: {0}\n", GetCurrentRoomSceneStr()) +
           "CheckpointService: " + GetCheckpointServiceStr() + "\n" +
           "PlayerProgressService: " + GetPlayerProgressServiceStr() + "\n" +
           "EnvironmentStorage: " + GetEnvironmentStorageStr() + "\n" +
           "SceneFileErrors: " + GetSceneFileErrorsStr() + "\n";
}

std::string DebugCanvasBehaviour::GetSceneFileErrorsStr() const {
    const auto& errors = Engine::World::Current().ActiveScene().FileErrors();
    if (errors.empty()) return "none";
    // Two errors give "2" followed by two indented lines, in the order of the list.
    std::string lines = fmt::format("{0}", errors.size());
    for (const std::string& error : errors) lines += "\n\t--> " + error;
    return lines;
}

std::string DebugCanvasBehaviour::GetSceneTypeStr() const {
    const auto& scene = Controller().CurrentScene();
    if (!scene) return NullText;
    const char* kind = "UNKNOWN";
    // The casts test the runtime type of the scene. One of neither type keeps "UNKNOWN" but still
    // shows its name.
    if (dynamic_cast<const RoomScene*>(scene.get())) {
        kind = "RoomScene";
    } else if (dynamic_cast<const BookNavigatorScene*>(scene.get())) {
        kind = "BookNavigator";
    }
    return fmt::format("{0} ({1})", kind, scene->SceneName());
}

std::string DebugCanvasBehaviour::GetCurrentRoomStr() const {
    const Room* room = Controller().CurrentRoom();
    if (!room) return NullText;
    // A room with the story name "Attic" and four scenes reads "Attic (4 scenes)".
    return fmt::format("{0} ({1} scenes)", room->StoryName, room->Scenes.size());
}

std::string DebugCanvasBehaviour::GetCurrentRoomSceneStr() const {
    const auto roomScene = Controller().CurrentRoomScene();
    return roomScene ? roomScene->SceneName() : NullText;
}

std::string DebugCanvasBehaviour::GetCheckpointServiceStr() const {
    const CheckpointService* service = Controller().CheckpointService();
    if (!service) return NullText;
    return ServiceLines(service->Checkpoints().Size(), "defined checkpoints", service->FileStoragePath());
}

std::string DebugCanvasBehaviour::GetPlayerProgressServiceStr() const {
    const PlayerProgressService* service = Controller().PlayerProgressService();
    if (!service) return NullText;
    // Counts what has been reached, while the checkpoint service's entry counts what is defined,
    // so the two can be compared.
    return ServiceLines(service->Reached().Size(), "reached checkpoints", service->FileStoragePath());
}

std::string DebugCanvasBehaviour::GetEnvironmentStorageStr() const {
    const EnvironmentStorage* storage = Controller().EnvironmentStorage();
    if (!storage) return NullText;
    return ServiceLines(storage->Entries().Size(), "set variables", storage->FileStoragePath());
}

void DebugCanvasBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DebugCanvasBehaviour>("DebugCanvasBehaviour");
}

}  // namespace Game
