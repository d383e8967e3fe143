/*
 * Lets a tap on a symbol turn the wheel it sits on.
 */
#include "Puzzles/Cipher/CipherSymbolPress.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "Framework/Audio/SoundManager.h"
#include "Puzzles/Cipher/OneCipherRootObject.h"

namespace Game {

void CipherSymbolPress::OnStart() {
    // This only warns. A longer text still works through its first character, so "AB" counts as
    // 'A'.
    if (codeCharacter.size() != 1) Engine::Log::Warning(BadCharacterWarning, GetGameObject().Name(), codeCharacter);
}

void CipherSymbolPress::OnPointerUpAsButton() {
    // The sound comes before the turn request, so it plays even when the wheel is busy and ignores
    // the tap.
    if (auto* sound = soundManager.Get()) sound->PlaySound();
    const Engine::Transform* parent = GetTransform().Parent();
    if (!parent) return;
    // The wheel must be the direct parent. Passing true marks a player's turn, whose result is
    // stored.
    if (auto* wheel = parent->GetGameObject().GetComponent<OneCipherRootObject>()) wheel->SetNextSymbol(1, true);
}

void CipherSymbolPress::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CipherSymbolPress>("CipherSymbolPress")
        .Field("codeCharacter", &CipherSymbolPress::codeCharacter)
        .Field("soundManager", &CipherSymbolPress::soundManager);
}

}  // namespace Game
