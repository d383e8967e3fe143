/*
 * Plays the one-time animations of a rope, a snake and a bat through a OneShotAnimation member.
 * Rope and snake hand their marker and two triggers to PlayOnce from BufferedOnStart; the bat
 * decides for itself in OnStart, because its flight also depends on another bat's marker.
 * FinishAnimation and OnDestroy both end the transaction, so a clip that is cut off does not leave
 * it open.
 */
#include "Chapters/Chapter10/Stories/TempleStory/OneShots/TempleOneShots.h"

#include "GameController/EnvironmentStorageData/StoredValue.h"
#include "Engine/Core/TypeRegistry.h"
#include "Framework/Audio/SoundManager.h"
#include "GameController/GameController.h"

namespace Game {

void TempleRopeEnv::BufferedOnStart() { oneShot.PlayOnce(*this, envKey, "FallDown", "Idle"); }
void TempleRopeEnv::FinishAnimation() { oneShot.FinishTransaction(); }
void TempleRopeEnv::PlaySound() { OneShotAnimation::Play(ropeSound); }
void TempleRopeEnv::OnDestroy() { oneShot.FinishTransaction(); }

void TempleRopeEnv::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TempleRopeEnv, BufferedMonoBehaviour>("TempleRopeEnv")
        .Field("ropeSound", &TempleRopeEnv::ropeSound)
        .Method("FinishAnimation", &TempleRopeEnv::FinishAnimation)
        .Method("PlaySound", &TempleRopeEnv::PlaySound);
}

// Snakes with the same envKey would share one marker, so each needs a key of its own.
void TempleSnake::BufferedOnStart() { oneShot.PlayOnce(*this, envKey, moveTrigger, idleTrigger); }
void TempleSnake::FinishAnimation() { oneShot.FinishTransaction(); }
void TempleSnake::PlaySound() { OneShotAnimation::Play(snakeSound); }
void TempleSnake::PlayHissingSound() { OneShotAnimation::Play(hissingSound); }
void TempleSnake::OnDestroy() { oneShot.FinishTransaction(); }

void TempleSnake::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TempleSnake, BufferedMonoBehaviour>("TempleSnake")
        .Field("envKey", &TempleSnake::envKey)
        .Field("moveTrigger", &TempleSnake::moveTrigger)
        .Field("idleTrigger", &TempleSnake::idleTrigger)
        .Field("snakeSound", &TempleSnake::snakeSound)
        .Field("hissingSound", &TempleSnake::hissingSound)
        .Method("FinishAnimation", &TempleSnake::FinishAnimation)
        .Method("PlaySound", &TempleSnake::PlaySound)
        .Method("PlayHissingSound", &TempleSnake::PlayHissingSound);
}

void TempleBat::OnStart() { InitializeAnimation(); }

void TempleBat::InitializeAnimation() {
    // Begin comes before either branch because it is the call that receives the component and its
    // key; PlayFirstTime and SetTrigger get only a trigger name.
    const bool flown = oneShot.Begin(*this, currentKey);
    // For the first bat the test stops at isFirst, so its previousKey is not read and may stay
    // empty.
    const bool mayFly = isFirst || StoredValue::Has(GameController::Instance().EnvironmentStorage(), previousKey);
    // A bat whose predecessor's marker is stored and whose own is missing flies; on the next visit
    // its own marker is found and it idles. A bat still waiting for its predecessor idles too.
    if (mayFly && !flown) {
        oneShot.PlayFirstTime("Fly");
    } else {
        oneShot.SetTrigger("Idle");
    }
}

void TempleBat::FinishAnimation() { oneShot.FinishTransaction(); }
void TempleBat::PlaySound() { OneShotAnimation::Play(batSound); }
void TempleBat::OnDestroy() { oneShot.FinishTransaction(); }

void TempleBat::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TempleBat>("TempleBat")
        .Field("batSound", &TempleBat::batSound)
        .Field("previousKey", &TempleBat::previousKey)
        .Field("currentKey", &TempleBat::currentKey)
        .Field("isFirst", &TempleBat::isFirst)
        .Method("FinishAnimation", &TempleBat::FinishAnimation)
        .Method("PlaySound", &TempleBat::PlaySound);
}

}  // namespace Game
