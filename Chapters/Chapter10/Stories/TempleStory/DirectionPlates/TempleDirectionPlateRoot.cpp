/*
 * Follows the plates' Rotated events and keeps the ordered chain in currentPlates. An event first
 * cuts the plates after the sender, then adds the new target, and finally tests whether the board
 * is solved. Joining and cutting also switch whether a plate can be tapped. The solved plate just
 * points at its target once on start.
 */
#include "Chapters/Chapter10/Stories/TempleStory/DirectionPlates/TempleDirectionPlateRoot.h"

#include "Chapters/Chapter10/Stories/TempleStory/DirectionPlates/TempleDirectionPlate.h"
#include "Chapters/Chapter10/Stories/TempleStory/TempleSceneChange.h"
#include "Engine/Core/TypeRegistry.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/GameController.h"

#include <algorithm>

namespace Game {

void TempleDirectionPlateRoot::BufferedOnStart() {
    checkpoint = FindCheckpoint(GameController::Instance().CheckpointService(), checkpointName, *this);
    for (const auto& handle : plates) {
        if (auto* plate = handle.Get()) {
            subscriptions.Add(plate->Rotated.Subscribe(
                [this](void*, const DirectionPlateEventArgs& e) { OnRotated(e.fromPlate, e.targetPlate); }));
        }
    }
    currentPlates.clear();
    // The root does not make the first plate tappable; that comes from the plate's own
    // isFirstPlate, so both settings must name the same plate.
    if (auto* first = firstPlate.Get()) currentPlates.push_back(first);
}

void TempleDirectionPlateRoot::OnDestroy() { subscriptions.Clear(); }

void TempleDirectionPlateRoot::OnRotated(TempleDirectionPlate* fromPlate, TempleDirectionPlate* targetPlate) {
    const auto from = std::find(currentPlates.begin(), currentPlates.end(), fromPlate);
    if (from != currentPlates.end()) {
        for (auto cut = from + 1; cut != currentPlates.end(); ++cut) {
            (*cut)->SetAnimatorTrigger("Idle");
            (*cut)->SetCanRotate(false);
        }
        // Cutting comes before the membership test below so that a cut plate can rejoin at once:
        // in the chain A, B, C, D, pointing B at D leaves A, B, D.
        currentPlates.erase(from + 1, currentPlates.end());
    }
    if (!targetPlate || std::find(currentPlates.begin(), currentPlates.end(), targetPlate) != currentPlates.end()) return;
    targetPlate->SetAnimatorTrigger("Rotate");
    currentPlates.push_back(targetPlate);
    targetPlate->SetCanRotate(true);
    if (currentPlates.size() != plates.size()) return;
    for (const auto& plate : plates) {
        // The sizes could also agree with a target that is not in plates, so the listed plates are
        // checked too; the new one passes because SetCanRotate came first.
        if (plate.Get() && !plate->CanRotate()) return;
    }
    ReachStoryCheckpoint(checkpoint);
}

void TempleDirectionPlateRoot::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TempleDirectionPlateRoot, BufferedMonoBehaviour>("TempleDirectionPlateRoot")
        .Field("firstPlate", &TempleDirectionPlateRoot::firstPlate)
        .Field("plates", &TempleDirectionPlateRoot::plates)
        .Field("checkpointName", &TempleDirectionPlateRoot::checkpointName);
}

void TempleDirectionPlateSolved::BufferedOnStart() {
    if (auto* target = targetPlate.Get()) PointAt(*this, *target);
}

void TempleDirectionPlateSolved::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TempleDirectionPlateSolved, BufferedMonoBehaviour>("TempleDirectionPlateSolved")
        .Field("targetPlate", &TempleDirectionPlateSolved::targetPlate);
}

}  // namespace Game
