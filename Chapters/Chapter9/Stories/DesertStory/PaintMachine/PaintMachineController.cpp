/*
 * Runs a stencil painting puzzle from start-up to the change of scene. The controller waits until
 * the canvas, the filter and the buttons have reported in, checks its data, then opens both
 * sliding parts and turns button presses into calls on them. When the canvas reports a finished
 * layer, the visible picture is compared with the unsolved solutions, and a match is stored as a
 * reached checkpoint. Checkpoints are the one link to the other two components: models dissolve
 * and the navigator leaves the room by listening to player progress, without knowing the
 * controller.
 */
#include "Chapters/Chapter9/Stories/DesertStory/PaintMachine/PaintMachineController.h"

#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertGroups.h"
#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertMotion.h"
#include "Chapters/Chapter9/Stories/DesertStory/PaintMachine/PaintMachineParts.h"
#include "Chapters/Chapter9/Stories/DesertStory/PaintMachine/PaintMatching.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Log.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Framework/Navigation/RoomSceneChange.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

#include <set>

namespace Game {

namespace {

// Gives the bare pointers that PaintMatching compares, in the same order and with null entries
// kept. They own nothing, so the shared pointers passed in must outlive the result.
std::vector<const Engine::Sprite*> Raw(const std::vector<std::shared_ptr<Engine::Sprite>>& sprites) {
    std::vector<const Engine::Sprite*> raw;
    raw.reserve(sprites.size());
    for (const auto& sprite : sprites) raw.push_back(sprite.get());
    return raw;
}

}  // namespace

// ---- the controller ----

void PaintMachineControllerBehaviour::OnStart() {
    // Each group is looked up with the same controller and group name that the parts use in their
    // own OnStart, so both sides meet in one manager.
    services = DesertServices::Take();
    buttonsLoadedDependency = DesertGroups::Get(this, PaintButtonBehaviour::LoadedGroup, *this, "paint machine");
    canvasDependency = DesertGroups::Get(this, PaintCanvasBehaviour::LoadedGroup, *this, "paint machine");
    filterDependency = DesertGroups::Get(this, PaintFilterBehaviour::LoadedGroup, *this, "paint machine");
    if (!buttonsLoadedDependency || !canvasDependency || !filterDependency) return;
    if (!canvas || !filter) {
        Engine::Log::Warning("Paint machine \"{0}\" lacks its canvas or filter; it stays closed.",
                             GetGameObject().Name());
        return;
    }
    // The ids listed here must be those the parts later complete with, hence IdOf on both sides.
    // Buttons are gathered from the children, not from the data lists, so a button placed outside
    // this hierarchy is not waited for.
    std::vector<DependencyId> buttons;
    for (auto* button : GetComponentsInChildren<PaintButtonBehaviour>()) buttons.push_back(DesertGroups::IdOf(*button));
    buttonsLoadedDependency->Initialize(buttons);
    canvasDependency->Initialize(DesertGroups::IdOf(*canvas));
    filterDependency->Initialize(DesertGroups::IdOf(*filter));
    // One barrier over the three managers, so DependenciesLoaded does not depend on which part
    // starts last.
    barrier = std::make_unique<DependencyManager::Barrier>(
        std::vector<std::shared_ptr<DependencyManager>>{buttonsLoadedDependency, canvasDependency, filterDependency});
    subscriptions.Add(barrier->Completed.Subscribe([this](void*, const Engine::EventArgs&) { DependenciesLoaded(); }));
}

// Stops at the first problem, so one run logs at most one warning. It must pass before the lookup
// maps are built, because a repeated key there would silently replace the earlier entry.
bool PaintMachineControllerBehaviour::CheckData() const {
    const std::string& name = GetGameObject().Name();
    // DependenciesLoaded opens the slider with the front element, which needs a non-empty list.
    if (filterButtons.empty()) {
        Engine::Log::Warning("Paint machine \"{0}\" has no stencil buttons; it stays closed.", name);
        return false;
    }
    std::set<const Engine::Sprite*> described;
    for (const auto& entry : spriteMetadataList) {
        if (!described.insert(entry.colorSprite.get()).second) {
            Engine::Log::Warning("Paint machine \"{0}\" describes a stencil shape twice; it stays closed.", name);
            return false;
        }
    }
    // Seeding the set with the reset button means that a paint or stencil button that is also the
    // reset button counts as a duplicate. The reset button itself may be missing.
    std::set<const PaintButtonBehaviour*> buttons{resetButton.Get()};
    const auto listOnce = [&](const Engine::Handle<PaintButtonBehaviour>& button) {
        // A missing button fails before the insert, so a null seed from an absent reset button
        // cannot matter here.
        if (button && buttons.insert(button.Get()).second) return true;
        Engine::Log::Warning("Paint machine \"{0}\" lists a missing button or one button twice; it stays closed.",
                             name);
        return false;
    };
    for (const auto& entry : filterButtons) {
        if (!entry.colorSprite || !described.count(entry.colorSprite.get())) {
            Engine::Log::Warning("Paint machine \"{0}\" has a stencil whose shape is not described; it stays closed.",
                                 name);
            return false;
        }
        if (!listOnce(entry.button)) return false;
    }
    // The same set is carried over from the stencil loop, so a button may not serve as both a
    // stencil button and a paint button.
    for (const auto& entry : paintButtons) {
        if (!listOnce(entry.button)) return false;
    }
    return true;
}

// Runs when the barrier completes. The order is check, index, subscribe, open: the later steps
// dereference buttons and the front stencil without testing them, relying on CheckData.
void PaintMachineControllerBehaviour::DependenciesLoaded() {
    if (!CheckData()) {
        SetInteractable(false);
        return;
    }
    // The maps hold addresses of vector elements, and the filter keeps such an address too. The
    // three lists must therefore not grow, shrink or be reassigned from here on.
    for (const auto& entry : spriteMetadataList) spriteMetadata[entry.colorSprite.get()] = &entry;
    for (const auto& entry : filterButtons) filterButtonsDict[entry.button.Get()] = &entry;
    for (const auto& entry : paintButtons) paintButtonsDict[entry.button.Get()] = &entry;
    // A finished puzzle is never opened again, for example when the player comes back to the room.
    // An empty solutions list counts as finished as well.
    if (AllCheckpointsSolved()) {
        SetInteractable(false);
        return;
    }
    auto* slider = filter.Get();
    auto* board = canvas.Get();
    // Only the filter's slide switches the buttons on. If the filter needs 1 second and the canvas
    // 2, the buttons react after 1 second, but BothOpen turns presses away until the canvas has
    // arrived.
    subscriptions.Add(slider->Extended.Subscribe([this](void*, const Engine::EventArgs&) { SetInteractable(true); }));
    subscriptions.Add(
        slider->StartedRetracting.Subscribe([this](void*, const Engine::EventArgs&) { SetInteractable(false); }));
    subscriptions.Add(
        board->StartedPainting.Subscribe([this](void*, const Engine::EventArgs&) { SetInteractable(false); }));
    subscriptions.Add(board->FinishedPainting.Subscribe([this](void*, const Engine::EventArgs&) {
        // Buttons go on before the win check because a win may close the machine, which switches
        // them off again. In the reverse order a closed machine would be left with active buttons.
        SetInteractable(true);
        CheckIfWon();
    }));
    if (auto* reset = resetButton.Get())
        subscriptions.Add(reset->Clicked.Subscribe([this](void*, const Engine::EventArgs&) { ResetButtonClicked(); }));
    for (const auto& entry : filterButtons) {
        // The lambda keeps a handle and resolves it on each click, rather than holding a reference
        // to the list entry or a raw button pointer.
        Engine::Handle<PaintButtonBehaviour> button = entry.button;
        subscriptions.Add(entry.button->Clicked.Subscribe([this, button](void*, const Engine::EventArgs&) {
            if (auto* pressed = button.Get()) FilterButtonClicked(*pressed);
        }));
    }
    for (const auto& entry : paintButtons) {
        Engine::Handle<PaintButtonBehaviour> button = entry.button;
        subscriptions.Add(entry.button->Clicked.Subscribe([this, button](void*, const Engine::EventArgs&) {
            if (auto* pressed = button.Get()) PaintButtonClicked(*pressed);
        }));
    }
    // The first stencil is selected from the start, so a colour can be painted before any stencil
    // button is pressed. Opening comes after the subscriptions so that Extended finds its
    // listener.
    slider->Open(filterButtons.front());
    board->Open();
}

// True for an empty list, since nothing is left to solve.
bool PaintMachineControllerBehaviour::AllCheckpointsSolved() const {
    for (const auto& solution : solutions) {
        if (!services.HasReached(solution.checkpointName)) return false;
    }
    return true;
}

// Entries can be null: the reset button is optional, and this also runs after CheckData has
// failed. Callers have to test each pointer.
std::vector<PaintButtonBehaviour*> PaintMachineControllerBehaviour::AllButtons() const {
    std::vector<PaintButtonBehaviour*> buttons{resetButton.Get()};
    for (const auto& entry : paintButtons) buttons.push_back(entry.button.Get());
    for (const auto& entry : filterButtons) buttons.push_back(entry.button.Get());
    return buttons;
}

void PaintMachineControllerBehaviour::SetInteractable(bool value) {
    for (auto* button : AllButtons()) {
        if (button) button->IsInteractable = value;
    }
}

// The real gate for presses. IsInteractable is not enough, since a canvas reset leaves the buttons
// active while the canvas slides away and back.
bool PaintMachineControllerBehaviour::BothOpen() const {
    return canvas && filter && canvas->State() == PaintCanvasState::OPEN && filter->State() == PaintFilterState::OPEN;
}

// The button only supplies the colour; the shape comes from the stencil now selected on the
// filter. Presses during a slide or while painting are dropped, not queued.
void PaintMachineControllerBehaviour::PaintButtonClicked(PaintButtonBehaviour& button) {
    const auto found = paintButtonsDict.find(&button);
    if (!BothOpen() || found == paintButtonsDict.end() || !filter->SelectedFilter()) return;
    canvas->Paint(*filter->SelectedFilter(), found->second->color);
}

void PaintMachineControllerBehaviour::FilterButtonClicked(PaintButtonBehaviour& button) {
    const auto found = filterButtonsDict.find(&button);
    if (!BothOpen() || found == filterButtonsDict.end()) return;
    // Both pointers lead into filterButtons, so comparing addresses tells whether this stencil is
    // already in place. Pressing it again then causes no slide.
    if (found->second != filter->SelectedFilter()) filter->ChangeFilter(*found->second);
}

void PaintMachineControllerBehaviour::ResetButtonClicked() {
    if (BothOpen()) canvas->ResetCanvas();
}

// Translates canvas, stencil and solution data into the plain types of PaintMatching, first
// reducing the painted layers to the visible ones and then matching those against the phases. It
// changes nothing, so it can be asked for several solutions in a row.
bool PaintMachineControllerBehaviour::IsPaintSolved(const PaintPuzzleSolution& solution) const {
    if (!canvas) return false;
    std::vector<PaintMatching::Layer> painted;
    // Painting order is kept: the oldest and lowest layer comes first, as in the solution's
    // phases.
    for (const auto& layer : canvas->Layers()) painted.push_back({layer.sprite.get(), layer.color});
    std::vector<const Engine::Sprite*> stencils;
    for (const auto& entry : filterButtons) stencils.push_back(entry.colorSprite.get());
    // The lookup below hands out pointers into this map, so it has to stay alive and unchanged
    // until VisibleLayers returns.
    std::map<const Engine::Sprite*, PaintMatching::Relations> relations;
    for (const auto& [sprite, entry] : spriteMetadata)
        relations[sprite] = {Raw(entry->includedIn), Raw(entry->disjoint)};
    const auto lookup = [&relations](const Engine::Sprite* sprite) -> const PaintMatching::Relations* {
        const auto found = relations.find(sprite);
        // A shape without metadata yields null rather than an empty relation.
        return found == relations.end() ? nullptr : &found->second;
    };
    std::vector<std::vector<PaintMatching::Layer>> phases;
    for (const auto& phase : solution.phases) {
        // One inner list per phase, holding its options. Two phases with one and two options
        // become {{a}, {b, c}}.
        auto& options = phases.emplace_back();
        for (const auto& option : phase.options) options.push_back({option.paintSprite.get(), option.color});
    }
    return PaintMatching::Matches(PaintMatching::VisibleLayers(painted, stencils, lookup), phases);
}

// One finished layer can solve at most one solution, the first match in list order. With three
// solutions, the first already reached and the picture matching the third, the first is skipped,
// the second fails, the third is reached, and the canvas resets because the second is still open.
void PaintMachineControllerBehaviour::CheckIfWon() {
    for (const auto& solution : solutions) {
        if (services.HasReached(solution.checkpointName) || !IsPaintSolved(solution)) continue;
        // Reach comes before AllCheckpointsSolved so that the solution just painted is counted
        // too.
        services.Reach(solution.checkpointName, *this);
        if (AllCheckpointsSolved()) {
            ClosePaintMachine();
        } else if (canvas) {
            // The next model starts on an empty canvas. Without a match the layers stay, and the
            // player can paint on top of them.
            canvas->ResetCanvas();
        }
        return;
    }
}

// Both Close calls work only from the open state. That holds after a win: the canvas is open again
// before it raises FinishedPainting, and the stencil cannot change while the canvas paints.
void PaintMachineControllerBehaviour::ClosePaintMachine() {
    SetInteractable(false);
    if (canvas) canvas->Close();
    if (filter) filter->Close();
}

// Records are registered from the inside out, PaintLayer before SolutionPhase before
// PaintPuzzleSolution, and all of them before the component whose lists contain them.
void PaintMachineControllerBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.RegisterRecord<PaintButtonData>()
        .Field("color", &PaintButtonData::color)
        .Field("button", &PaintButtonData::button);
    registry.RegisterRecord<FilterButtonData>()
        .Field("colorSprite", &FilterButtonData::colorSprite)
        .Field("filterSprite", &FilterButtonData::filterSprite)
        .Field("button", &FilterButtonData::button);
    registry.RegisterRecord<PaintLayer>()
        .Field("color", &PaintLayer::color)
        .Field("paintSprite", &PaintLayer::paintSprite);
    registry.RegisterRecord<SolutionPhase>().Field("options", &SolutionPhase::options);
    registry.RegisterRecord<PaintPuzzleSolution>()
        .Field("checkpointName", &PaintPuzzleSolution::checkpointName)
        .Field("phases", &PaintPuzzleSolution::phases);
    registry.RegisterRecord<SpriteMetadata>()
        .Field("colorSprite", &SpriteMetadata::colorSprite)
        .Field("includedIn", &SpriteMetadata::includedIn)
        .Field("disjoint", &SpriteMetadata::disjoint);
    registry.Register<PaintMachineControllerBehaviour>("PaintMachineControllerBehaviour")
        .Field("resetButton", &PaintMachineControllerBehaviour::resetButton)
        .Field("paintButtons", &PaintMachineControllerBehaviour::paintButtons)
        .Field("filterButtons", &PaintMachineControllerBehaviour::filterButtons)
        .Field("solutions", &PaintMachineControllerBehaviour::solutions)
        .Field("spriteMetadataList", &PaintMachineControllerBehaviour::spriteMetadataList)
        .Field("canvas", &PaintMachineControllerBehaviour::canvas)
        .Field("filter", &PaintMachineControllerBehaviour::filter);
}

// ---- a model ----

float PaintModelBehaviour::Value() const {
    auto* renderer = GetComponent<Engine::SpriteRenderer>();
    return renderer ? renderer->GetMaterial().GetFloat(dissolveValueLabel) : 0.f;
}

void PaintModelBehaviour::SetValue(float value) {
    if (auto* renderer = GetComponent<Engine::SpriteRenderer>())
        renderer->GetMaterial().SetFloat(dissolveValueLabel, value);
}

// A model reached earlier starts at 0 with playedAnim set, so it does not dissolve a second time.
// Otherwise it starts at 1 and waits for progress to change.
void PaintModelBehaviour::OnStart() {
    services = DesertServices::Take();
    playedAnim = services.HasReached(checkpointName);
    SetValue(playedAnim ? 0.f : 1.f);
    if (services.progress)
        reached = services.progress->CheckpointsReachedChange.Subscribe(
            [this](void*, const Engine::EventArgs&) { OnCheckpointsReached(); });
}

void PaintModelBehaviour::OnCheckpointsReached() {
    // The change event does not say which checkpoint was reached, so the model looks up its own
    // and ignores the rest.
    if (playedAnim || !services.HasReached(checkpointName)) return;
    // Set before the sequence starts, so further changes during the dissolve cannot start a second
    // one.
    playedAnim = true;
    StartSequence(Dissolve());
}

Engine::Sequence PaintModelBehaviour::Dissolve() {
    float elapsed = 0;
    // With animationTime 1 and frames of 0.4 seconds, steps run at 0, 0.4 and 0.8, and 1.2 ends
    // the loop. The last step falls short of the end, which is why the value is set to 0
    // afterwards.
    while (elapsed <= animationTime) {
        SetValue(1 - DesertMotion::Progress(elapsed, animationTime));
        co_await Engine::NextFrame();
        elapsed += Engine::World::Current().DeltaTime();
    }
    SetValue(0);
}

void PaintModelBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<PaintModelBehaviour>("PaintModelBehaviour")
        .Field("checkpointName", &PaintModelBehaviour::checkpointName)
        .Field("animationTime", &PaintModelBehaviour::animationTime)
        .Field("dissolveValueLabel", &PaintModelBehaviour::dissolveValueLabel);
}

// ---- the move on ----

void AllModelsCompletedNavigatorBehaviour::OnStart() {
    services = DesertServices::Take();
    if (services.progress)
        reached = services.progress->CheckpointsReachedChange.Subscribe(
            [this](void*, const Engine::EventArgs&) { OnCheckpointsReached(); });
}

void AllModelsCompletedNavigatorBehaviour::OnCheckpointsReached() {
    if (animPlayed) return;
    // One unreached name is enough to wait for the next change.
    for (const auto& name : checkpointNames) {
        if (!services.HasReached(name)) return;
    }
    // Later progress changes during the delay must not start a second scene change.
    animPlayed = true;
    StartSequence(WaitAndMove());
}

Engine::Sequence AllModelsCompletedNavigatorBehaviour::WaitAndMove() {
    co_await Engine::WaitForSeconds(delay);
    ChangeToRoomScene(targetScene, *this);
}

void AllModelsCompletedNavigatorBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<AllModelsCompletedNavigatorBehaviour>("AllModelsCompletedNavigatorBehaviour")
        .Field("checkpointNames", &AllModelsCompletedNavigatorBehaviour::checkpointNames)
        .Field("targetScene", &AllModelsCompletedNavigatorBehaviour::targetScene)
        .Field("delay", &AllModelsCompletedNavigatorBehaviour::delay);
}

// The single entry point for the component types of the paint machine. Each RegisterType also adds
// the records its component needs.
void RegisterPaintMachineTypes(Engine::TypeRegistry& registry) {
    PaintMachineControllerBehaviour::RegisterType(registry);
    PaintCanvasBehaviour::RegisterType(registry);
    PaintFilterBehaviour::RegisterType(registry);
    PaintButtonBehaviour::RegisterType(registry);
    PaintModelBehaviour::RegisterType(registry);
    AllModelsCompletedNavigatorBehaviour::RegisterType(registry);
}

}  // namespace Game
