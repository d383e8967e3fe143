/*
 * Lets the player drag an urn between fixed slots while its fire colour and symbol follow the
 * story. Two checkpoints choose the state, worked out at start and again whenever the progress
 * service reports a change, and the state decides what a drop does to the fire and the symbol. The
 * pointer handlers run in the order down, held, up. A drop near a slot snaps the urn there and
 * stores the slot's index; any other drop sends it back to the stored slot. No member holds the
 * current slot: it is looked up from the environment storage each time.
 */
#include "Chapters/Chapter10/Stories/TempleStory/FireUrns/FireUrnBehaviour.h"

#include "Chapters/Chapter10/Stories/TempleStory/FireUrns/FireBehaviour.h"
#include "Chapters/Chapter10/Stories/TempleStory/FireUrns/SymbolBehaviour.h"
#include "Chapters/Chapter10/Stories/TempleStory/TempleSlots.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Framework/Audio/SoundManager.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"
#include "GameController/GameController.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

namespace Game {

// An empty fire handle counts as not changing, so an urn without a fire can still be dragged.
bool FireUrnBehaviour::transitioningColor() const {
    const auto* found = fire.Get();
    return found && found->State == FireState::CHANGING;
}

bool FireUrnBehaviour::transitioningSymbol() const {
    const auto* found = symbol.Get();
    return found && found->State == SymbolState::CHANGING;
}

const FireUrnBehaviour::PositionData* FireUrnBehaviour::EnvPosition() const {
    // Needed before the lookup below: with no slots there is no valid index to take an address at.
    if (positions.empty()) return nullptr;
    return &positions[static_cast<size_t>(StoredSlotIndex(environmentStorage, envKey, positions.size()))];
}

// Finds the index by comparing addresses, not contents, so `position` must refer to an element of
// `positions` itself. A copy matches nothing and leaves the stored index as it was.
void FireUrnBehaviour::SetEnvPosition(const PositionData& position) {
    if (!environmentStorage) return;
    for (size_t i = 0; i < positions.size(); ++i) {
        if (&positions[i] == &position) environmentStorage->Set(envKey, std::to_string(i));
    }
}

bool FireUrnBehaviour::Reached(const std::string& checkpoint) const {
    return playerProgressService && playerProgressService->HasReached(checkpoint);
}

// Only the exact value AnimationRan counts as set; a different value under the key reads as not
// yet run.
bool FireUrnBehaviour::FlagSet(const char* key) const {
    return StoredValue::Is(environmentStorage, key, AnimationRan);
}

void FireUrnBehaviour::SetFlag(const char* key) const {
    if (environmentStorage) environmentStorage->Set(key, AnimationRan);
}

void FireUrnBehaviour::OnStart() {
    auto& game = GameController::Instance();
    playerProgressService = game.PlayerProgressService();
    environmentStorage = game.EnvironmentStorage();
    if (playerProgressService) {
        // The callback captures `this`, so the subscription must not outlive the urn; OnDestroy
        // resets it.
        progressChanged = playerProgressService->CheckpointsReachedChange.Subscribe(
            [this](void*, const Engine::EventArgs&) { UnderstandInitialState(); });
    }
    // The subscription reports only later changes, so the present progress has to be read once by
    // hand.
    UnderstandInitialState();
    MoveTo(EnvPosition());
    SetSortingOrders(0);
}

void FireUrnBehaviour::OnDestroy() { progressChanged.Reset(); }

// Derives the state from the checkpoints alone, so it can be called again at any time. The bags
// are tested first: until they are reached the urn stays in PHASE1, even if the banner checkpoint
// is already reached. The fire and the symbol are optional, and each is skipped if its handle is
// empty.
void FireUrnBehaviour::UnderstandInitialState() {
    auto* fireBehaviour = fire.Get();
    auto* symbolBehaviour = symbol.Get();
    const PositionData* position = EnvPosition();
    const auto slotSymbol = position ? position->symbol : nullptr;
    if (!Reached(bagsCheckpoint)) {
        state = FireUrnState::PHASE1;
        if (fireBehaviour && position) fireBehaviour->SetColor(position->color);
        if (symbolBehaviour) symbolBehaviour->SetSprite(nullptr);
    } else if (!Reached(bannerCheckpoint)) {
        state = FireUrnState::PHASE2;
        // The flag makes the change to this phase play once. The first pass blends the colour and
        // symbol and sets the flag; later passes, such as after a reload with the flag stored,
        // apply the same end result at once.
        if (FlagSet(Phase2AnimationKey)) {
            if (fireBehaviour) fireBehaviour->SetColor(phase2Color);
            if (symbolBehaviour) symbolBehaviour->SetSprite(slotSymbol);
        } else {
            if (fireBehaviour) fireBehaviour->TransitionColor(phase2Color);
            if (symbolBehaviour) symbolBehaviour->TransitionSprite(slotSymbol);
            SetFlag(Phase2AnimationKey);
        }
    } else {
        state = FireUrnState::IDLE;
        if (!FlagSet(IdleAnimationKey)) {
            if (fireBehaviour) fireBehaviour->TransitionColor(idleColor);
            // Shrinks the symbol away on the first pass; once the flag is set, the branch below
            // clears the sprite without a transition.
            if (symbolBehaviour) symbolBehaviour->RemoveSprite();
            SetFlag(IdleAnimationKey);
        } else {
            if (fireBehaviour) fireBehaviour->SetColor(idleColor);
            if (symbolBehaviour) symbolBehaviour->SetSprite(nullptr);
        }
    }
}

const FireUrnBehaviour::PositionData* FireUrnBehaviour::GetNextPosition() const {
    std::vector<const Engine::Transform*> slots;
    for (const auto& position : positions) {
        // A slot whose object is gone still gets an entry, a null one. Skipping it would shift the
        // later entries, and the index returned by NearestWithin would then point at the wrong
        // element of `positions`.
        slots.push_back(position.transform.Get() ? &position.transform->GetTransform() : nullptr);
    }
    const auto nearest = NearestWithin(GetTransform().Position(), slots, snapEps);
    return nearest ? &positions[*nearest] : nullptr;
}

// Despite its name this updates the symbol. In PHASE2 it changes to the symbol of the stored slot,
// in IDLE it is cleared, and in PHASE1 nothing happens, as no symbol is shown yet.
void FireUrnBehaviour::ChangeFireState() {
    auto* symbolBehaviour = symbol.Get();
    if (!symbolBehaviour) return;
    if (state == FireUrnState::PHASE2) {
        if (const auto* position = EnvPosition()) symbolBehaviour->TransitionSprite(position->symbol);
    } else if (state == FireUrnState::IDLE) {
        symbolBehaviour->SetSprite(nullptr);
    }
}

// The counterpart of ChangeFireState, acting on the fire. Only in PHASE1 does the colour depend on
// the slot, so only there does it blend to a new one; the other two phases reapply their fixed
// colour.
void FireUrnBehaviour::ChangeSymbolState() {
    auto* fireBehaviour = fire.Get();
    if (!fireBehaviour) return;
    if (state == FireUrnState::PHASE1) {
        if (const auto* position = EnvPosition()) fireBehaviour->TransitionColor(position->color);
    } else if (state == FireUrnState::PHASE2) {
        fireBehaviour->SetColor(phase2Color);
    } else {
        fireBehaviour->SetColor(idleColor);
    }
}

// Adds the increment to the authored orders, not the current ones, so repeated calls do not add
// up. With an authored order of 3 and an increment of 10 the urn is drawn at 13 while dragged, and
// passing 0 brings it back to 3.
void FireUrnBehaviour::SetSortingOrders(int increment) const {
    if (auto* sprite = spriteRenderer.Get()) sprite->SetSortingOrder(initialSortingOrder + increment);
    if (auto* sprite = fireSprite.Get()) sprite->SetSortingOrder(initialFireSpriteOrder + increment);
    if (auto* sprite = symbolSprite.Get()) sprite->SetSortingOrder(initialSymbolSpriteOrder + increment);
}

void FireUrnBehaviour::MoveTo(const PositionData* position) {
    // Without a position, or with a slot object that is gone, the urn stays where it is.
    if (!position) return;
    if (const auto* slot = position->transform.Get()) GetTransform().SetPosition(slot->GetTransform().Position());
}

void FireUrnBehaviour::OnPointerDown() {
    // A symbol drops new requests while it is changing, so a drag begun and released within a
    // change could leave the old slot's symbol on the urn.
    if (transitioningColor() || transitioningSymbol()) return;
    dragging = true;
    SetSortingOrders(sortingOrderIncrement);
    drag.Begin(GetTransform());
}

void FireUrnBehaviour::OnPointerHeld() {
    if (!dragging) return;
    const auto target = drag.Target();
    if (!target) return;
    // Keeps the urn inside the rectangle from `min` to `max`, each axis on its own, and leaves the
    // depth alone. With x limits of -4 and 4, a target x of 5.5 becomes 4 while y still follows
    // the pointer.
    GetTransform().SetPosition(
        {Engine::Mathf::Clamp(target->x, min.x, max.x), Engine::Mathf::Clamp(target->y, min.y, max.y), target->z});
}

void FireUrnBehaviour::OnPointerUp() {
    // A press refused in OnPointerDown never set `dragging`, so its release must not move the urn
    // or store a slot.
    if (!dragging) return;
    dragging = false;
    SetSortingOrders(0);
    if (const auto* next = GetNextPosition()) {
        MoveTo(next);
        SetEnvPosition(*next);
        if (auto* sound = snapSound.Get()) sound->PlaySound();
    } else {
        MoveTo(EnvPosition());
    }
    // Both calls look the slot up through EnvPosition, so they have to follow SetEnvPosition to
    // see the new one. They also run after a failed drop, then with the slot the urn came from.
    ChangeFireState();
    ChangeSymbolState();
}

// Registers the authored fields only. The state, the drag data and the service pointers are filled
// at run time and are left out.
void FireUrnBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.RegisterEnum<FireUrnState>(
        {{"PHASE1", FireUrnState::PHASE1}, {"PHASE2", FireUrnState::PHASE2}, {"IDLE", FireUrnState::IDLE}});
    registry.RegisterRecord<PositionData>()
        .Field("transform", &PositionData::transform)
        .Field("color", &PositionData::color)
        .Field("symbol", &PositionData::symbol);
    registry.Register<FireUrnBehaviour>("FireUrnBehaviour")
        .Field("bagsCheckpoint", &FireUrnBehaviour::bagsCheckpoint)
        .Field("bannerCheckpoint", &FireUrnBehaviour::bannerCheckpoint)
        .Field("envKey", &FireUrnBehaviour::envKey)
        .Field("initialSortingOrder", &FireUrnBehaviour::initialSortingOrder)
        .Field("initialFireSpriteOrder", &FireUrnBehaviour::initialFireSpriteOrder)
        .Field("initialSymbolSpriteOrder", &FireUrnBehaviour::initialSymbolSpriteOrder)
        .Field("sortingOrderIncrement", &FireUrnBehaviour::sortingOrderIncrement)
        .Field("spriteRenderer", &FireUrnBehaviour::spriteRenderer)
        .Field("fireSprite", &FireUrnBehaviour::fireSprite)
        .Field("symbolSprite", &FireUrnBehaviour::symbolSprite)
        .Field("fire", &FireUrnBehaviour::fire)
        .Field("symbol", &FireUrnBehaviour::symbol)
        .Field("snapEps", &FireUrnBehaviour::snapEps)
        .Field("positions", &FireUrnBehaviour::positions)
        .Field("min", &FireUrnBehaviour::min)
        .Field("max", &FireUrnBehaviour::max)
        .Field("phase2Color", &FireUrnBehaviour::phase2Color)
        .Field("idleColor", &FireUrnBehaviour::idleColor)
        .Field("snapSound", &FireUrnBehaviour::snapSound);
}

}  // namespace Game
