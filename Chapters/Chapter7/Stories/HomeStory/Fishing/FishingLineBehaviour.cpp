/*
 * Feeds a line renderer with the current places of up to three objects and offers a click spot for
 * the rod. The points are read only when UpdatePositions runs, so whoever moves one of the objects
 * has to call it again.
 */
#include "Chapters/Chapter7/Stories/HomeStory/Fishing/FishingLineBehaviour.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Render/LineRenderer.h"

namespace Game {

void FishingLineBehaviour::UpdatePositions() {
    auto* line = GetComponent<Engine::LineRenderer>();
    if (!line) return;
    std::vector<Engine::Vector3> points;
    for (auto* point : {startPosition.Get(), topPosition.Get(), hookPosition.Get()}) {
        // A missing object is skipped, and the line then runs straight between the remaining
        // points.
        if (!point) continue;
        auto position = point->GetTransform().Position();
        // One depth for the points keeps the line flat whatever the objects' own z.
        position.z = lineZ;
        points.push_back(position);
    }
    line->SetPositions(std::move(points));
}

void FishingLineBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<FishingLineBehaviour>("FishingLineBehaviour")
        .Field("startPosition", &FishingLineBehaviour::startPosition)
        .Field("topPosition", &FishingLineBehaviour::topPosition)
        .Field("hookPosition", &FishingLineBehaviour::hookPosition)
        .Field("lineZ", &FishingLineBehaviour::lineZ)
        .Method("UpdatePositions", &FishingLineBehaviour::UpdatePositions);
}

void FishingClickSpotBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<FishingClickSpotBehaviour>("FishingClickSpotBehaviour");
}

}  // namespace Game
