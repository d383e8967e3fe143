#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class DependencyManager;
class EnvironmentStorage;
class HomeStorySquareGrid;
class SoundManager;

// The closet's glass grid: it keeps the drawn squares in one stored list and reports the grid
// complete when every square matches the drawing to copy.
class HomeStoryWholeGrid : public Engine::Component {
public:
    static constexpr const char* GroupName = "GridCheckpoint";
    static constexpr const char* SquareNotFoundWarning = "Something went wrong! Could not find square!";

    // Editor fields.
    std::vector<Engine::Handle<HomeStorySquareGrid>> squares;  // in storage order
    Engine::Handle<SoundManager> writeSound;  // may be empty
    Engine::Handle<SoundManager> eraseSound;  // may be empty
    std::string gridKey;

    Engine::Event<Engine::EventArgs> Completed;

    bool IsComplete() const;

    void PlayWriteSound();
    void PlayEraseSound();

    void OnStart() override;
    void OnDestroy() override { subscriptions.Clear(); }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void StoreSquare(const HomeStorySquareGrid& square);
    void CheckCompletion();

    EnvironmentStorage* environment = nullptr;
    std::shared_ptr<DependencyManager> gridLoadedDependency;
    Engine::SubscriptionBag subscriptions;
};

// Beside the grid: reaches the checkpoint when the grid is complete and takes the marker and
// the eraser back. It joins the grid's start-up group, so a grid complete at load still counts.
class HomeStoryWholeGridCheckpoint : public Engine::Component {
public:
    // Editor fields.
    std::string checkpointName;
    Engine::Handle<HomeStoryWholeGrid> controller;  // the group's owner

    void OnStart() override;
    void OnDestroy() override { completed.Reset(); }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void OnGridCompleted();

    Engine::Subscription completed;
};

}  // namespace Game
