/*
 * Turns a block in steps about z and counts them. A tap moves targetAngle on by rotationAngle, and
 * OnUpdate eases the shown angle towards it, so the count and not the transform tells where the
 * block stands. The count is saved on request and read back at start.
 */
#include "Puzzles/RotationBlocks/RotationBlock.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Numbers.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"
#include "GameController/GameController.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace Game {

void RotationBlock::OnCreate() {
    currentAngle = GetTransform().EulerAngles();
    // Equal angles at the outset mean there is nothing to animate until the first turn.
    targetAngle = currentAngle;
}

void RotationBlock::OnStart() {
    environmentStorage = GameController::Instance().EnvironmentStorage();
    LoadBlockFromEnvironment();
}

void RotationBlock::OnUpdate() {
    const float fraction = Engine::Clock::DeltaTime() * speed;
    // x and y are written as zero, so a tilt about those axes is lost. At speed 10 and 0.02 s a
    // frame covers 0.2 of the remaining angle, fast at first and then slower.
    currentAngle = {0, 0, Engine::Mathf::LerpAngle(currentAngle.z, targetAngle.z, fraction)};
    GetTransform().SetEulerAngles(currentAngle);
}

void RotationBlock::SetNextAngle() {
    LoadNextAngle();
    noOfClicks += 1;
}

void RotationBlock::LoadNextAngle() {
    // Calls within one frame add up: three from 0 at 90 degrees leave the target at 270 and the
    // animation starting from 180.
    currentAngle = targetAngle;
    targetAngle = targetAngle + Engine::Vector3{0, 0, rotationAngle};
}

void RotationBlock::SaveBlockToEnvironment() const {
    if (environmentStorage) environmentStorage->Set(StorageKey(), Engine::Numbers::FormatInt(noOfClicks));
}

std::string RotationBlock::StorageKey() const { return StorageKeyPrefix + GetGameObject().Name(); }

std::optional<int> RotationBlock::StoredClicks() const {
    // Only the orientation matters: a count is taken round a thousand whole turns, which keeps
    // every count a player makes and leaves the taps that follow far from the limits of int.
    constexpr int64_t KeptTurns = 1000;
    // For 90 degrees the range is 1000 * 4 = 4000, a multiple of 4, so the position within a turn
    // survives. The product is 64-bit because a tiny angle gives more steps than int could hold
    // times 1000.
    return StoredValue::Int(environmentStorage, StorageKey(),
                            StoredRange::Index(KeptTurns * std::abs(static_cast<int64_t>(StepsPerTurn()))));
}

int RotationBlock::StepsPerTurn() const {
    // 90 gives 4, 100 gives 3.6 and so 3, and -90 gives -4. An angle of 0 gives infinity and 720
    // gives 0.5; both end in the warning and 1.
    const double steps = 360.0 / static_cast<double>(rotationAngle);
    if (std::isfinite(steps) && std::fabs(steps) >= 1 && std::fabs(steps) <= std::numeric_limits<int>::max())
        return static_cast<int>(steps);
    Engine::Log::Warning("Rotation block {0} turns by {1} degrees, which is no step of a full turn.",
                         GetGameObject().Name(), rotationAngle);
    return 1;
}

void RotationBlock::LoadBlockFromEnvironment() {
    // Sets the count only, or keeps the authored one; RotationBlocksShuffling turns the block to
    // match.
    noOfClicks = StoredClicks().value_or(noOfClicks);
}

void RotationBlock::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<RotationBlock>("RotationBlock")
        .Field("rotationAngle", &RotationBlock::rotationAngle)
        .Field("noOfClicks", &RotationBlock::noOfClicks);
}

}  // namespace Game
