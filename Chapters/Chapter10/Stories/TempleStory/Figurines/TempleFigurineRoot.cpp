/*
 * Runs the weighing row and keeps its arrangement in environment storage. The root loads the
 * stored arrangement, then listens for released figurines; a drop on another figurine exchanges
 * rest positions, row places and slots, saves the row and checks the group weights. A matching row
 * starts the completion sequence. The solved view reads the same stored values through the shared
 * loader but only positions its objects.
 */
#include "Chapters/Chapter10/Stories/TempleStory/Figurines/TempleFigurineRoot.h"

#include "Chapters/Chapter10/Stories/TempleStory/Figurines/TempleFigurine.h"
#include "Chapters/Chapter10/Stories/TempleStory/Figurines/TempleFigurinePosition.h"
#include "Chapters/Chapter10/Stories/TempleStory/TempleSceneChange.h"
#include "Chapters/Chapter10/Stories/TempleStory/TempleValues.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"
#include "GameController/GameController.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace Game {

namespace {

constexpr const char* Separator = "_";

// An empty handle yields an empty name instead of being skipped, so names and figurines keep the
// same indices.
std::string NameOf(const Engine::Handle<TempleFigurine>& figurine) {
    return figurine.Get() ? figurine->GetGameObject().Name() : std::string();
}

}  // namespace

TempleFigurinePosition* FindFigurinePosition(const std::vector<Engine::Handle<TempleFigurinePosition>>& positions,
                                             const std::string& id) {
    for (const auto& position : positions) {
        if (position.Get() && position->Id() == id) return position.Get();
    }
    Engine::Log::Info("Something went wrong! Position with id " + id + " does not exist!");
    return nullptr;
}

// The result follows the order of the names: placement i belongs to names[i], and its index says
// where that figurine goes in the row. Three figurines stored with indices 2, 0 and 1 end up in
// the order second, third, first.
std::optional<std::vector<FigurinePlacement>> LoadFigurineArrangement(
    const std::vector<std::string>& names, const std::vector<Engine::Handle<TempleFigurinePosition>>& positions) {
    auto* storage = GameController::Instance().EnvironmentStorage();
    if (!storage) return std::nullopt;
    std::vector<std::optional<std::string>> values;
    for (const auto& name : names) values.push_back(StoredValue::Text(storage, name));
    // No value at all means an untouched row and gives no warning; a row with only some values
    // goes on to the loop and counts as damaged. An empty list of names also returns here.
    if (std::none_of(values.begin(), values.end(), [](const auto& value) { return value.has_value(); })) return std::nullopt;

    std::vector<FigurinePlacement> placements;
    std::set<size_t> indices;
    std::set<const TempleFigurinePosition*> slots;
    for (size_t i = 0; i < names.size(); ++i) {
        // Any damaged part keeps the authored arrangement.
        auto damaged = [&] {
            StoredValue::WarnUnusable(names[i], values[i].value_or(""));
            return std::nullopt;
        };
        if (!values[i]) return damaged();
        const auto parts = SplitValue(*values[i], Separator);
        const auto index = StoredValue::ParseInt(parts.front(), StoredRange::Between(0, static_cast<int64_t>(names.size()) - 1));
        // Exactly two parts are required, so a slot id that itself contains the separator cannot
        // be loaded back.
        if (parts.size() != 2 || !index) return damaged();
        auto* slot = FindFigurinePosition(positions, parts[1]);
        // Refuses repeated places and slots. As there are as many placements as names and each
        // index lies within the row, distinct indices fill each place exactly once, which the
        // callers rely on when they rebuild the row.
        if (!slot || !indices.insert(static_cast<size_t>(*index)).second || !slots.insert(slot).second) return damaged();
        placements.push_back({static_cast<size_t>(*index), slot});
    }
    return placements;
}

void TempleFigurineRoot::BufferedOnStart() {
    checkpoint = FindCheckpoint(GameController::Instance().CheckpointService(), checkpointName, *this);
    LoadInitialStateFromEnvironment();
    for (const auto& figurine : figurines) {
        auto* own = figurine.Get();
        if (!own) continue;
        subscriptions.Add(own->Swapped.Subscribe([this](void*, const FigurineEventArgs& e) {
            if (e.figurine) OnSwapped(*e.figurine);
        }));
    }
}

void TempleFigurineRoot::OnDestroy() {
    subscriptions.Clear();
    animTransaction.FinishIfOpen();
}

void TempleFigurineRoot::LoadInitialStateFromEnvironment() {
    std::vector<std::string> names;
    for (const auto& figurine : figurines) names.push_back(NameOf(figurine));
    const auto placements = LoadFigurineArrangement(names, positions);
    if (!placements) return;
    // Built separately because the placements are matched to the figurines by their old order,
    // which must stay intact until the loop ends.
    std::vector<Engine::Handle<TempleFigurine>> row(figurines.size());
    for (size_t i = 0; i < figurines.size(); ++i) {
        const auto& placement = (*placements)[i];
        if (auto* figurine = figurines[i].Get()) {
            figurine->SetFigurinePosition(placement.slot);
            figurine->GetTransform().SetLocalPosition(placement.slot->GetTransform().LocalPosition());
        }
        row[placement.index] = figurines[i];
    }
    figurines = row;
}

// Decides what a release means: the first other figurine in row order that is close enough becomes
// the partner, and without one the figurine returns to its rest position. Once the row is
// completed the drop is ignored and the figurine stays where it was let go.
void TempleFigurineRoot::OnSwapped(TempleFigurine& figurine) {
    if (isCompleted) return;
    const Engine::Vector3 dropped = figurine.GetTransform().Position();
    for (const auto& other : figurines) {
        auto* partner = other.Get();
        if (!partner || partner == &figurine) continue;
        const Engine::Vector3 there = partner->GetTransform().Position();
        // Both distances must be within their limits. A drop 0.8 away in x and 1.5 in y is a hit;
        // one 1.2 away in x is not, however close it is in y.
        if (std::fabs(dropped.x - there.x) > epsilonX || std::fabs(dropped.y - there.y) > epsilonY) continue;
        // Both rest positions are copied before anything is written, since the setters below
        // overwrite them. The partner takes the dragged figurine's rest position, not the place
        // where it was dropped.
        const Engine::Vector3 figurineRest = figurine.InitialPosition();
        const Engine::Vector3 partnerRest = partner->InitialPosition();
        partner->GetTransform().SetLocalPosition(figurineRest);
        figurine.GetTransform().SetLocalPosition(partnerRest);
        partner->SetInitialPosition(figurineRest);
        figurine.SetInitialPosition(partnerRest);
        SwapDrinks(*partner, figurine);
        // Leaves the loop at once, because the swap has just reordered the list being walked.
        return;
    }
    figurine.GetTransform().SetLocalPosition(figurine.InitialPosition());
}

// Exchanges the row places and the slots of two figurines whose transforms OnSwapped has already
// moved. The row order must be updated before saving and checking, as both read it.
void TempleFigurineRoot::SwapDrinks(TempleFigurine& figurine1, TempleFigurine& figurine2) {
    PlaySound();
    auto first = std::find(figurines.begin(), figurines.end(), Engine::Handle<TempleFigurine>(figurine1));
    auto second = std::find(figurines.begin(), figurines.end(), Engine::Handle<TempleFigurine>(figurine2));
    if (first != figurines.end() && second != figurines.end()) std::iter_swap(first, second);
    auto* slot = figurine1.FigurinePosition();
    figurine1.SetFigurinePosition(figurine2.FigurinePosition());
    figurine2.SetFigurinePosition(slot);
    SetCurrentStateToEnvironment();
    if (CheckOrder()) StartSequence(Complete());
}

void TempleFigurineRoot::PlaySound() const {
    if (auto* sound = swapItemSound.Get()) sound->PlaySound();
}

void TempleFigurineRoot::SetCurrentStateToEnvironment() const {
    auto* storage = GameController::Instance().EnvironmentStorage();
    if (!storage) return;
    // Writes the whole row, not just the swapped pair, because the loader refuses a row in which
    // one figurine has no value. The figurine at index 1 on slot "left" is stored as "1_left".
    for (size_t i = 0; i < figurines.size(); ++i) {
        const auto* figurine = figurines[i].Get();
        if (!figurine) continue;
        const auto* slot = figurine->FigurinePosition();
        storage->Set(figurine->GetGameObject().Name(), std::to_string(i) + Separator + (slot ? slot->Id() : std::string()));
    }
}

// Walks the row once, with next running on from group to group. Blocks {2, 1} with sums {5, 3}
// accept weights 2, 3, 3: the first two make 5 and the third makes 3. Figurines after the last
// group are not weighed.
bool TempleFigurineRoot::CheckOrder() const {
    size_t next = 0;
    for (size_t group = 0; group < blocks.size(); ++group) {
        int sum = 0;
        for (int k = 0; k < blocks[group]; ++k, ++next) {
            // A group reaching past the row can never weigh its sum.
            if (next >= figurines.size() || !figurines[next].Get()) return false;
            sum += figurines[next]->Weight();
        }
        // A group without a matching sum fails the check, while surplus sums are ignored.
        if (group >= sums.size() || sum != sums[group]) return false;
    }
    return true;
}

Engine::Sequence TempleFigurineRoot::Complete() {
    // Set before the wait, so figurines dropped during it can no longer change the row.
    isCompleted = true;
    animTransaction.Open();
    co_await Engine::WaitForSeconds(CompletionWait);
    ReachStoryCheckpoint(checkpoint);
    // Closed after the checkpoint is reached and before the scene change; OnDestroy closes it if
    // the object goes away during the wait.
    animTransaction.FinishIfOpen();
    ChangeToRoomScene(sceneName, *this);
}

void TempleFigurineRoot::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TempleFigurineRoot, BufferedMonoBehaviour>("TempleFigurineRoot")
        .Field("figurines", &TempleFigurineRoot::figurines)
        .Field("blocks", &TempleFigurineRoot::blocks)
        .Field("sums", &TempleFigurineRoot::sums)
        .Field("checkpointName", &TempleFigurineRoot::checkpointName)
        .Field("positions", &TempleFigurineRoot::positions)
        .Field("swapItemSound", &TempleFigurineRoot::swapItemSound)
        .Field("sceneName", &TempleFigurineRoot::sceneName)
        .Field("min", &TempleFigurineRoot::min)
        .Field("max", &TempleFigurineRoot::max);
}

void TempleFigurineSolved::BufferedOnStart() {
    std::vector<std::string> names;
    // These names are the storage keys, so each object must be named like its figurine in the
    // puzzle for its placement to be found.
    for (const auto& figurine : figurines) names.push_back(figurine.Get() ? figurine->Name() : std::string());
    const auto placements = LoadFigurineArrangement(names, positions);
    if (!placements) return;
    std::vector<Engine::ObjectHandle> row(figurines.size());
    for (size_t i = 0; i < figurines.size(); ++i) {
        const auto& placement = (*placements)[i];
        if (auto* figurine = figurines[i].Get()) {
            figurine->GetTransform().SetLocalPosition(placement.slot->GetTransform().LocalPosition());
        }
        row[placement.index] = figurines[i];
    }
    figurines = row;
}

void TempleFigurineSolved::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TempleFigurineSolved, BufferedMonoBehaviour>("TempleFigurineSolved")
        .Field("figurines", &TempleFigurineSolved::figurines)
        .Field("positions", &TempleFigurineSolved::positions);
}

}  // namespace Game
