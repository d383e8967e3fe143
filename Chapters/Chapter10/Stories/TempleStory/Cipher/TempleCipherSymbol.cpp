/*
 * Turns a tap on a wheel's symbol into a request for one manual turn. OnStart looks up the wheel
 * on the parent transform; a later tap asks it for permission, plays the sound and raises Clicked,
 * which the wheel answers by turning.
 */
#include "Chapters/Chapter10/Stories/TempleStory/Cipher/TempleCipherSymbol.h"

#include "Chapters/Chapter10/Stories/TempleStory/Cipher/TempleCipherSymbols.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Framework/Audio/SoundManager.h"

namespace Game {

void TempleCipherSymbol::OnStart() {
    const auto* parent = GetTransform().Parent();
    if (auto* wheel = parent ? parent->GetGameObject().GetComponent<TempleCipherSymbols>() : nullptr) cipher = *wheel;
}

void TempleCipherSymbol::PlaySound() const {
    if (auto* sound = soundManager.Get()) sound->PlaySound();
}

void TempleCipherSymbol::OnPointerUpAsButton() {
    const auto* wheel = cipher.Get();
    // Without a wheel on the parent, or while it is still turning, the tap is dropped with no
    // sound.
    if (!wheel || !wheel->CanRotate()) return;
    PlaySound();
    CipherSymbolEventArgs args;
    args.NoOfRotations = 1;
    args.IsManualRotation = true;
    Clicked.Raise(this, args);
}

void TempleCipherSymbol::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TempleCipherSymbol>("TempleCipherSymbol")
        .Field("codeCharacter", &TempleCipherSymbol::codeCharacter)
        .Field("soundManager", &TempleCipherSymbol::soundManager);
}

}  // namespace Game
