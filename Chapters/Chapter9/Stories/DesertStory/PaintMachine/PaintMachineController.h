#pragma once

#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertServices.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"
#include "GameController/DependencyManager/DependencyManager.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Sprite;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class PaintButtonBehaviour;
class PaintCanvasBehaviour;
class PaintFilterBehaviour;

struct PaintButtonData {
    Engine::Color color;
    Engine::Handle<PaintButtonBehaviour> button;
};

struct FilterButtonData {
    std::shared_ptr<Engine::Sprite> colorSprite;   // the shape a layer through this stencil covers
    std::shared_ptr<Engine::Sprite> filterSprite;  // the stencil's picture on the slider
    Engine::Handle<PaintButtonBehaviour> button;
};

struct PaintLayer {
    Engine::Color color;
    std::shared_ptr<Engine::Sprite> paintSprite;
};

struct SolutionPhase {
    std::vector<PaintLayer> options;
};

struct PaintPuzzleSolution {
    std::string checkpointName;
    std::vector<SolutionPhase> phases;  // the visible layers of the model, bottom first
};

struct SpriteMetadata {
    std::shared_ptr<Engine::Sprite> colorSprite;
    std::vector<std::shared_ptr<Engine::Sprite>> includedIn;
    std::vector<std::shared_ptr<Engine::Sprite>> disjoint;
};

// The paint machine: it opens once its canvas, filter and buttons have started, routes the
// presses, and after every painted layer compares what shows with the models not yet painted.
class PaintMachineControllerBehaviour : public Engine::Component {
public:
    Engine::Handle<PaintButtonBehaviour> resetButton;
    std::vector<PaintButtonData> paintButtons;
    std::vector<FilterButtonData> filterButtons;
    std::vector<PaintPuzzleSolution> solutions;
    std::vector<SpriteMetadata> spriteMetadataList;
    Engine::Handle<PaintCanvasBehaviour> canvas;
    Engine::Handle<PaintFilterBehaviour> filter;

    // The editor data is whole: stencils, each stencil's shape described once, no button twice.
    // Otherwise logged (the machine then stays closed).
    bool CheckData() const;
    bool IsPaintSolved(const PaintPuzzleSolution& solution) const;

    void OnStart() override;
    void OnDestroy() override { subscriptions.Clear(); }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void DependenciesLoaded();
    bool AllCheckpointsSolved() const;
    void SetInteractable(bool value);
    bool BothOpen() const;
    void PaintButtonClicked(PaintButtonBehaviour& button);
    void FilterButtonClicked(PaintButtonBehaviour& button);
    void ResetButtonClicked();
    void CheckIfWon();
    void ClosePaintMachine();
    std::vector<PaintButtonBehaviour*> AllButtons() const;

    DesertServices services;
    std::shared_ptr<DependencyManager> buttonsLoadedDependency;
    std::shared_ptr<DependencyManager> canvasDependency;
    std::shared_ptr<DependencyManager> filterDependency;
    std::unique_ptr<DependencyManager::Barrier> barrier;
    std::map<const PaintButtonBehaviour*, const PaintButtonData*> paintButtonsDict;
    std::map<const PaintButtonBehaviour*, const FilterButtonData*> filterButtonsDict;
    std::map<const Engine::Sprite*, const SpriteMetadata*> spriteMetadata;
    Engine::SubscriptionBag subscriptions;
};

// A model picture that dissolves when its solution's checkpoint is reached.
class PaintModelBehaviour : public Engine::Component {
public:
    std::string checkpointName;
    float animationTime = 1;
    std::string dissolveValueLabel = "_Value";

    float Value() const;
    void SetValue(float value);

    void OnStart() override;
    void OnDestroy() override { reached.Reset(); }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void OnCheckpointsReached();
    Engine::Sequence Dissolve();

    DesertServices services;
    Engine::Subscription reached;
    bool playedAnim = false;
};

// Moves to another room scene a while after the last of its checkpoints is reached in its scene.
class AllModelsCompletedNavigatorBehaviour : public Engine::Component {
public:
    std::vector<std::string> checkpointNames;
    std::string targetScene;
    float delay = 1;

    void OnStart() override;
    void OnDestroy() override { reached.Reset(); }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void OnCheckpointsReached();
    Engine::Sequence WaitAndMove();

    DesertServices services;
    Engine::Subscription reached;
    bool animPlayed = false;
};

void RegisterPaintMachineTypes(Engine::TypeRegistry& registry);

}  // namespace Game
