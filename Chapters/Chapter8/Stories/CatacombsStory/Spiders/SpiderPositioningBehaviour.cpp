/*
 * Keeps a hanging spider's height and the end of its thread in step: SetY moves the object and
 * then the thread's second point, while HangingY and SetHangingY let callers work with or without
 * this component.
 */
#include "Chapters/Chapter8/Stories/CatacombsStory/Spiders/SpiderPositioningBehaviour.h"

#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Render/LineRenderer.h"

#include <algorithm>

namespace Game {

namespace {
// The thread's end is drawn at this depth, behind the spider.
constexpr float ThreadEndDepth = -1;
}  // namespace

void SpiderPositioningBehaviour::Initialize() {
    auto* thread = line.Get();
    // Both ends are needed; a line with fewer than two points is left alone.
    if (!thread || thread->PositionCount() < 2) return;
    Engine::Vector3 anchor = thread->GetPosition(0);
    anchor.x = GetTransform().Position().x;
    thread->SetPosition(0, anchor);
}

float SpiderPositioningBehaviour::Y() const { return GetTransform().Position().y; }

void SpiderPositioningBehaviour::SetY(float value) {
    const Engine::Vector3 position = GetTransform().Position();
    GetTransform().SetPosition({position.x, value, position.z});
    auto* thread = line.Get();
    if (!thread || thread->PositionCount() < 2) return;
    // With the anchor at 5, a spider at 3 ends the thread at 3, but one at 7 ends it at 5.
    thread->SetPosition(1, {position.x, std::min(value, thread->GetPosition(0).y), ThreadEndDepth});
}

float HangingY(const SpiderPositioningBehaviour* positioning, const Engine::Transform& own) {
    return positioning ? positioning->Y() : own.Position().y;
}

void SetHangingY(SpiderPositioningBehaviour* positioning, Engine::Transform& own, float value) {
    if (positioning) {
        positioning->SetY(value);
        return;
    }
    // Only y changes; x and z stay as they were.
    auto position = own.Position();
    position.y = value;
    own.SetPosition(position);
}

void SpiderPositioningBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<SpiderPositioningBehaviour>("SpiderPositioningBehaviour").Field("line", &SpiderPositioningBehaviour::line);
}

}  // namespace Game
