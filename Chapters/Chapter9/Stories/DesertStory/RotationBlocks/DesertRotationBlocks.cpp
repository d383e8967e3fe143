/*
 * Runs a puzzle of blocks turned by taps: a tap raises a block's count and target angle, and
 * OnUpdate then eases the shown angle there. A block raises Saved at the tap, on which the
 * shuffling component rewrites the stored counts, and Clicked once the turn has come to rest, on
 * which the root judges the row. Judging and storing go by click counts, not by angles. A block's
 * place in the root's list is also its place in the stored text.
 */
#include "Chapters/Chapter9/Stories/DesertStory/RotationBlocks/DesertRotationBlocks.h"

#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertStored.h"
#include "Chapters/Chapter9/Stories/DesertStory/RotationBlocks/RotationRules.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Random.h"
#include "Framework/Audio/SoundManager.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/GameController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Game {

namespace {
constexpr int MaxShuffleSteps = 4;

// The angle interpolation the shorter way round, reaching b's numeric value.
float LerpAngle(float a, float b, float t) {
    float delta = std::fmod(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta < -180.0f) delta += 360.0f;
    return a + delta * Engine::Mathf::Clamp(t, 0.0f, 1.0f);
}
}  // namespace

// Later turns are added to targetAngle, so the authored orientation has to be taken before the
// first of them; it is the angle that zero clicks stand for.
void DesertRotationBlock::OnCreate() {
    currentAngle = GetTransform().EulerAngles();
    targetAngle = currentAngle;
}

void DesertRotationBlock::Show(const Engine::Vector3& angles) { GetTransform().SetEulerAngles(angles); }

// Starts from the previous target rather than the shown angle, so no remainder of the easing
// builds up. The target is not wrapped at 360: after 270 comes 360, not 0, which lets OnUpdate
// compare the two angles as plain numbers.
void DesertRotationBlock::SetNextAngle() {
    currentAngle = targetAngle;
    ++noOfClicks;
    targetAngle.z += rotationAngle;
    isLerping = true;
}

void DesertRotationBlock::SetNextAngle(int rotationTimes) { LoadNextAngle(rotationTimes, noOfClicks + rotationTimes); }

// Adds to the present target but replaces the count, so the caller must pass a count that fits the
// resulting angle. No event is raised, so shuffling and loading neither save nor trigger the
// root's judgement.
void DesertRotationBlock::LoadNextAngle(int rotationTimes, int clicks) {
    targetAngle.z += rotationAngle * static_cast<float>(rotationTimes);
    currentAngle = targetAngle;
    noOfClicks = clicks;
    Show(currentAngle);
}

void DesertRotationBlock::OnPointerUp() {
    if (isLerping) return;
    SetNextAngle();
    // Raised after the count has gone up, since the listener stores NoOfClicks().
    Saved.Raise(this, {});
}

void DesertRotationBlock::OnUpdate() {
    if (!isLerping) return;
    // The easing closes only a share of the gap per frame, so within epsilonLerp the block snaps
    // to the exact target. isLerping is cleared before Clicked, so listeners find the block at
    // rest.
    if (std::fabs(currentAngle.z - targetAngle.z) <= epsilonLerp) {
        currentAngle = targetAngle;
        Show(currentAngle);
        isLerping = false;
        Clicked.Raise(this, {});
        return;
    }
    // The share is DeltaTime times speed: at 60 frames a second 15 / 60 = 0.25, so a gap of 90
    // shrinks to 67.5, then to about 50.6. x and y are 0 during the turn and take the target's
    // values at the snap.
    currentAngle = {0, 0, LerpAngle(currentAngle.z, targetAngle.z, Engine::World::Current().DeltaTime() * speed)};
    Show(currentAngle);
}

void DesertRotationBlock::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertRotationBlock>("DesertRotationBlock").Field("rotationAngle", &DesertRotationBlock::rotationAngle);
}

void DesertRotationRoot::OnStart() {
    services = DesertServices::Take();
    for (const auto& handle : blocks) {
        if (auto* block = handle.Get())
            subscriptions.Add(block->Clicked.Subscribe([this](void*, const Engine::EventArgs&) {
                if (AllInPlace()) services.Reach(checkpointName, *this);
            }));
    }
}

bool DesertRotationRoot::AllInPlace() const {
    // An empty handle counts as in place, so a gap in the list cannot keep the row from being
    // solved.
    return std::all_of(blocks.begin(), blocks.end(), [](const auto& handle) {
        const auto* block = handle.Get();
        return !block || RotationRules::InPlace(block->NoOfClicks(), block->rotationAngle);
    });
}

void DesertRotationRoot::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertRotationRoot>("DesertRotationRoot")
        .Field("blocks", &DesertRotationRoot::blocks)
        .Field("checkpointName", &DesertRotationRoot::checkpointName);
}

void DesertRotationBlockShuffling::OnStart() {
    environmentStorage = GameController::Instance().EnvironmentStorage();
    const auto* parent = GetTransform().Parent();
    const auto* root = parent ? parent->GetGameObject().GetComponent<DesertRotationRoot>() : nullptr;
    if (!root) {
        Engine::Log::Warning("{0} finds no rotation root on its parent; the blocks are not shuffled.",
                             GetGameObject().Name());
        return;
    }
    // Reordering the root's list would hand stored counts to other blocks, as the text holds no
    // names.
    blocks = root->Blocks();
    for (const auto& handle : blocks) {
        if (auto* block = handle.Get())
            subscriptions.Add(block->Saved.Subscribe([this](void* sender, const Engine::EventArgs&) {
                OnSaved(*static_cast<DesertRotationBlock*>(sender));
            }));
    }
    const auto stored = StoredValue::Text(environmentStorage, storageKeyShuffling);
    if (stored)
        LoadBlockPositions(*stored);
    else
        StartShuffling();
}

void DesertRotationBlockShuffling::StartShuffling() {
    std::vector<int> counts;
    for (const auto& handle : blocks) {
        const int steps = Engine::Random::Range(0, MaxShuffleSteps + 1);
        if (auto* block = handle.Get()) block->SetNextAngle(steps);
        // An empty handle gets a count too, so the later entries stay at their blocks' indices.
        counts.push_back(steps);
    }
    if (environmentStorage) environmentStorage->Set(storageKeyShuffling, RotationRules::FormatCounts(counts));
}

void DesertRotationBlockShuffling::LoadBlockPositions(const std::string& stored) {
    const auto counts = RotationRules::ParseCounts(stored, blocks.size());
    for (size_t i = 0; i < blocks.size(); ++i) {
        auto* block = blocks[i].Get();
        if (!block) continue;
        // Only the turns short of a whole round count, so the taps that follow start from them.
        const int steps = counts[i] % RotationRules::StepsPerTurn(block->rotationAngle);
        // A stored 7 at 90 degrees gives 7 % 4 = 3: the block turns by 270 and counts on from 3.
        // The text keeps the 7 until that block is tapped; both numbers mean the same position.
        if (steps != 0) block->LoadNextAngle(steps, steps);
    }
    // A short or unreadable text is kept in the form it is read in.
    const std::string readable = RotationRules::FormatCounts(counts);
    if (readable != stored && environmentStorage) {
        StoredValue::WarnUnusable(storageKeyShuffling, stored, fmt::format("it is read as \"{0}\"", readable));
        environmentStorage->Set(storageKeyShuffling, readable);
    }
}

std::optional<std::size_t> DesertRotationBlockShuffling::GetIndex(const DesertRotationBlock& block) const {
    for (size_t i = 0; i < blocks.size(); ++i) {
        if (blocks[i].Get() == &block) return i;
    }
    return std::nullopt;
}

void DesertRotationBlockShuffling::OnSaved(const DesertRotationBlock& block) {
    PlaySound();
    const auto index = GetIndex(block);
    if (!index) {
        Engine::Log::Info("Something went wrong! Could not find the clicked block!");
        return;
    }
    // The text is read again and one entry replaced, so the other blocks keep their counts: from
    // "3_0_4", a first tap on the middle block gives "3_1_4".
    auto counts = RotationRules::ParseCounts(StoredValue::Text(environmentStorage, storageKeyShuffling).value_or(""),
                                             blocks.size());
    counts[*index] = block.NoOfClicks();
    if (environmentStorage) environmentStorage->Set(storageKeyShuffling, RotationRules::FormatCounts(counts));
}

void DesertRotationBlockShuffling::PlaySound() {
    if (auto* sound = rotateSound.Get()) sound->PlaySound();
}

void DesertRotationBlockShuffling::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertRotationBlockShuffling>("DesertRotationBlockShuffling")
        .Field("storageKeyShuffling", &DesertRotationBlockShuffling::storageKeyShuffling)
        .Field("rotateSound", &DesertRotationBlockShuffling::rotateSound);
}

void DesertAimRotationEnv::OnStart() {
    auto* storage = GameController::Instance().EnvironmentStorage();
    if (!StoredValue::Has(storage, storageKeyShuffling)) return;
    for (const auto& handle : blocks) {
        auto* object = handle.Get();
        if (!object) continue;
        // Without a usable value the object keeps its authored rotation; a stored 2 turns it to
        // 120 degrees.
        const auto turns = StoredValue::Int(storage, "sphinx " + object->Name(), StoredRange::Index(6));
        if (turns) object->GetTransform().SetEulerAngles({0, 0, static_cast<float>(*turns) * 60.0f});
    }
}

void DesertAimRotationEnv::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertAimRotationEnv>("DesertAimRotationEnv")
        .Field("blocks", &DesertAimRotationEnv::blocks)
        .Field("storageKeyShuffling", &DesertAimRotationEnv::storageKeyShuffling);
}

void RegisterRotationBlockTypes(Engine::TypeRegistry& registry) {
    DesertRotationBlock::RegisterType(registry);
    DesertRotationRoot::RegisterType(registry);
    DesertRotationBlockShuffling::RegisterType(registry);
    DesertAimRotationEnv::RegisterType(registry);
}

}  // namespace Game
