/*
 * Runs a combination lock of rotating wheels and keeps its code in the environment storage. A tap
 * on a symbol raises Clicked, the wheel answers with an animated turn, and the turn's end raises
 * Moved. The lock then reads the front symbol of its wheels in list order, stores the resulting
 * text and compares it with the right code. Loading goes the other way, from stored characters to
 * instant turns that raise no event. While a wheel turns, its canRotate flag is false and further
 * requests are dropped.
 */
#include "Chapters/Chapter8/Stories/CatacombsStory/Cipher/CatacombsCipher.h"

#include "Chapters/Chapter8/Stories/CatacombsStory/CatacombsStorage.h"
#include "Framework/Audio/SoundManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tweens/Tweens.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"

namespace Game {

void CatacombsCipherSymbol::OnStart() {
    // The wheel is looked for on the direct parent only; without one the handle stays empty and
    // taps do nothing.
    const auto* parent = GetTransform().Parent();
    cipher = parent ? parent->GetGameObject().GetComponent<CatacombsOneCipher>() : nullptr;
}

void CatacombsCipherSymbol::PlaySound() {
    if (auto* wheel = cipher.Get()) wheel->PlayCipherSound();
}

void CatacombsCipherSymbol::OnPointerUpAsButton() {
    auto* wheel = cipher.Get();
    // A tap during a turn is dropped here, before the sound, so a refused tap is silent.
    if (!wheel || !wheel->CanRotate()) return;
    PlaySound();
    CipherSymbolEventArgs args;
    args.NoOfRotations = 1;
    args.IsManualRotation = true;
    Clicked.Raise(this, args);
}

void CatacombsCipherSymbol::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CatacombsCipherSymbol>("CatacombsCipherSymbol").Field("codeCharacter", &CatacombsCipherSymbol::codeCharacter);
}

void CatacombsOneCipher::OnStart() {
    for (const auto& handle : symbols) {
        if (auto* symbol = handle.Get()) {
            clicked.push_back(symbol->Clicked.Subscribe(
                [this](void* sender, const CipherSymbolEventArgs& e) { OnClicked(sender, e); }));
        }
    }
}

// The handlers capture this, so the subscriptions are given up along with the component.
void CatacombsOneCipher::OnDestroy() { clicked.clear(); }

CatacombsCipherSymbol* CatacombsOneCipher::SymbolAt(int index) const {
    const int n = static_cast<int>(symbols.size());
    // The index is wrapped in both directions, because symbolIndex keeps growing and % keeps the
    // sign in C++. With 8 symbols, index 8 gives 0 and index -1 gives (-1 + 8) % 8 = 7.
    return n == 0 ? nullptr : symbols[static_cast<size_t>(((index % n) + n) % n)].Get();
}

CatacombsCipherSymbol* CatacombsOneCipher::CurrentSymbol() const { return SymbolAt(symbolIndex); }

void CatacombsOneCipher::OnClicked(void*, const CipherSymbolEventArgs& e) { SetNextSymbol(e.NoOfRotations, e.IsManualRotation); }

void CatacombsOneCipher::SetNextSymbol(int noOfRotations, bool isManualRotation) {
    // A wheel without symbols has nothing to turn to (and its step would divide by zero).
    if (!canRotate || symbols.empty()) return;
    // The flag picks the overload: the two-argument one is a sequence that runs over time and has
    // to be started, the other finishes within the call.
    if (isManualRotation) {
        StartSequence(RotateWheel(noOfRotations, true));
    } else {
        RotateWheel(noOfRotations);
    }
}

void CatacombsOneCipher::DoFade(Engine::SpriteRenderer& sprite, float finalValue, float duration) {
    // A duration of 0 sets the alpha at once, which lets the instant turn leave no fade running.
    if (duration <= 0) {
        sprite.SetAlpha(finalValue);
        return;
    }
    Engine::Tweens::Fade(sprite, finalValue, duration);
}

void CatacombsOneCipher::ShowSymbol(int index, bool shown, float duration) const {
    auto* symbol = SymbolAt(index);
    if (!symbol) return;
    // The collider switches at once even when the sprite fades, so an outgoing symbol stops taking
    // taps before it has vanished.
    if (auto* collider = symbol->GetComponent<Engine::Collider2D>()) collider->SetEnabled(shown);
    if (auto* sprite = symbol->GetComponent<Engine::SpriteRenderer>()) DoFade(*sprite, shown ? 1.0f : 0.0f, duration);
}

Engine::Sequence CatacombsOneCipher::RotateWheel(int noOfRotations, bool isManualRotation) {
    // Stays false across the waits below, which keeps a second turn from starting on a half-turned
    // wheel.
    canRotate = false;
    const int n = static_cast<int>(symbols.size());
    for (int turn = 0; turn < noOfRotations; ++turn) {
        // One symbol's angle is split into n + 1 parts, matching the loop's inclusive bound. With
        // 8 symbols that is 45 / 9 = 5 degrees per part, nine times. The division 360 / n is in
        // whole degrees, as in the instant turn, so both turn by the same angle.
        const float step = static_cast<float>(360 / n) / static_cast<float>(n + 1);
        for (int part = 0; part <= n; ++part) {
            GetTransform().Rotate(Engine::Vector3{1, 0, 0}, -step, Engine::Space::Self);
            co_await Engine::WaitForSeconds(stepWait);
        }
        // The symbols are exchanged only after the drum has moved by a full symbol, and the index
        // follows last because both calls count from the old one.
        ShowSymbol(symbolIndex, false, fadeTime);
        ShowSymbol(symbolIndex + 1, true, fadeTime);
        ++symbolIndex;
    }
    // Raised once after all the turns, when symbolIndex already names the new front symbol that
    // OnMoved will read. The wheel still refuses turns while the handlers run.
    if (isManualRotation) Moved.Raise(this, Engine::EventArgs{});
    canRotate = true;
}

void CatacombsOneCipher::RotateWheel(int noOfRotations) {
    if (symbols.empty()) return;
    canRotate = false;
    const int n = static_cast<int>(symbols.size());
    // The turn is relative to where the wheel stands: 3 rotations of an 8-symbol wheel turn it by
    // -135 degrees.
    GetTransform().Rotate(Engine::Vector3{1, 0, 0}, -static_cast<float>(noOfRotations * (360 / n)), Engine::Space::Self);
    symbolIndex += noOfRotations;
    const int front = symbolIndex % n;
    // Every symbol is set, not just the old and new front ones, so a call with 0 rotations still
    // hides all but the front symbol.
    for (int i = 0; i < n; ++i) ShowSymbol(i, i == front, 0);
    canRotate = true;
}

void CatacombsOneCipher::PlayCipherSound() { PlayIfSet(cipherSound.Get()); }

void CatacombsOneCipher::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CatacombsOneCipher>("CatacombsOneCipher")
        .Field("symbols", &CatacombsOneCipher::symbols)
        .Field("cipherSound", &CatacombsOneCipher::cipherSound);
}

namespace {

// The number of symbol children before the first that carries c (all of them when none does).
int TurnsTo(const CatacombsOneCipher& wheel, std::optional<char> c) {
    // Children without a symbol component are skipped and not counted. The result serves as a
    // number of turns, so the children need the same order as the wheel's symbols list. When
    // nothing matches, the full count of, say, 8 turns an 8-symbol wheel once round to where it
    // was.
    int count = 0;
    const auto& transform = wheel.GetTransform();
    for (size_t i = 0; i < transform.ChildCount(); ++i) {
        const auto* symbol = transform.GetChild(i).GetGameObject().GetComponent<CatacombsCipherSymbol>();
        if (!symbol) continue;
        if (c && symbol->CodeCharacter() == *c) return count;
        ++count;
    }
    return count;
}

}  // namespace

// The turns are counted from the first symbol, so a wheel reaches its stored character only if it
// still stands on its first symbol when this runs.
void LoadCipherProgress(const EnvironmentStorage* storage, const std::vector<Engine::Handle<CatacombsOneCipher>>& ciphers) {
    const auto value = StoredValue::Text(storage, CatacombsCiphers::ENV_KEY);
    size_t next = 0;
    for (const auto& handle : ciphers) {
        auto* wheel = handle.Get();
        if (!wheel) continue;
        if (!value) {
            // Zero turns move nothing, but they bring the symbols' visibility and colliders in
            // line with the front symbol.
            if (wheel->CanRotate()) wheel->RotateWheel(0);
            continue;
        }
        // A value shorter than the wheels leaves the wheels past its end on their first symbol.
        const std::optional<char> c = next < value->size() ? std::optional<char>((*value)[next]) : std::nullopt;
        if (wheel->CanRotate()) wheel->RotateWheel(c ? TurnsTo(*wheel, c) : 0);
        // A wheel that cannot turn now still uses up its character, so the wheels after it keep
        // their own. An empty handle uses none, just as it adds none when the code is built.
        if (next < value->size()) ++next;
    }
}

void CatacombsCiphers::OnStart() {
    environmentStorage = CurrentEnvironmentStorage();
    // Restoring uses the instant turn, which raises no Moved, so loading a solved lock does not
    // raise Completed.
    LoadProgress();
    for (const auto& handle : ciphers) {
        if (auto* wheel = handle.Get()) {
            moved.push_back(wheel->Moved.Subscribe([this](void* sender, const Engine::EventArgs& e) { OnMoved(sender, e); }));
        }
    }
}

void CatacombsCiphers::OnDestroy() { moved.clear(); }

void CatacombsCiphers::LoadProgress() { LoadCipherProgress(environmentStorage, ciphers); }

void CatacombsCiphers::OnMoved(void*, const Engine::EventArgs&) {
    std::string code;
    for (const auto& handle : ciphers) {
        const auto* wheel = handle.Get();
        const auto* symbol = wheel ? wheel->CurrentSymbol() : nullptr;
        // A symbol without a character adds '\0', so its wheel keeps its place in the code.
        if (symbol) code += symbol->CodeCharacter();
    }
    // The code is stored before it is compared, so handlers of Completed find it already saved.
    // Without storage the comparison still takes place.
    if (environmentStorage) environmentStorage->Set(ENV_KEY, code);
    if (code == correctCode) Completed.Raise(this, Engine::EventArgs{});
}

void CatacombsCiphers::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CatacombsCiphers>("CatacombsCiphers")
        .Field("correctCode", &CatacombsCiphers::correctCode)
        .Field("ciphers", &CatacombsCiphers::ciphers);
}

void CatacombsCipherDoorEnv::OnStart() {
    // The storage has to be fetched before LoadProgress, which reads the member. Moved is not
    // subscribed to, so this component writes no code back.
    environmentStorage = CurrentEnvironmentStorage();
    LoadProgress();
}

void CatacombsCipherDoorEnv::LoadProgress() { LoadCipherProgress(environmentStorage, ciphers); }

void CatacombsCipherDoorEnv::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CatacombsCipherDoorEnv>("CatacombsCipherDoorEnv").Field("ciphers", &CatacombsCipherDoorEnv::ciphers);
}

}  // namespace Game
