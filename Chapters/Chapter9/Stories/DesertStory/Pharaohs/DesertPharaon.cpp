/*
 * Runs a shelf puzzle in which heads and holders are dragged to swap places and holders are filled
 * with inventory items. Heads and holders take their limits and swap distance from the shelf root
 * two levels above them and share PharaonDrag for press, move and release. A swap or a placement
 * raises Dragged, which the checkpoint component answers by judging the whole shelf. Positions are
 * stored under object names and placed items under a separate key, and both are restored at start.
 */
#include "Chapters/Chapter9/Stories/DesertStory/Pharaohs/DesertPharaon.h"

#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertStored.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Numbers.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Navigation/RoomSceneChange.h"
#include "Puzzles/Common/PointerDrag.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"

#include <limits>

namespace Game {

namespace {
// Used as the depth bounds of a drag, so that only x and y are limited.
constexpr float Far = std::numeric_limits<float>::max();

// Leaves depth out, so pieces at different z can still count as being on the same spot.
float Distance2D(const Engine::Vector3& a, const Engine::Vector3& b) {
    return Engine::Vector2(a.x - b.x, a.y - b.y).Magnitude();
}
// An empty target is never near, so a piece without its target configured cannot count as
// correctly placed. The distance may equal epsilon.
bool Near(const Engine::Transform& piece, const Engine::Handle<Engine::GameObject>& target, float epsilon) {
    return target && Distance2D(piece.Position(), target->GetTransform().Position()) <= epsilon;
}

// Writes x, y and z joined by underscores, the separator RestorePosition passes when reading; the
// two must change together.
std::string FormatPosition(const Engine::Vector3& position) {
    return Engine::Numbers::FormatGeneral(position.x) + "_" + Engine::Numbers::FormatGeneral(position.y) + "_" +
           Engine::Numbers::FormatGeneral(position.z);
}
// Restores the object's world position from the value under its name; a value that is not a
// point of the room is ignored with a warning.
void RestorePosition(const EnvironmentStorage* storage, Engine::GameObject& object) {
    if (const auto stored = ReadStoredPosition(storage, object.Name(), '_')) object.GetTransform().SetPosition(*stored);
}
// Every piece's position under its own name, in one write, so that a cut between two writes
// cannot leave two pieces on one place.
template <typename Piece>
void SavePositions(EnvironmentStorage* storage, const std::vector<Piece*>& pieces) {
    if (!storage) return;
    std::vector<std::string> keys;
    std::vector<std::string> values;
    for (const auto* piece : pieces) {
        keys.push_back(piece->GetGameObject().Name());
        values.push_back(FormatPosition(piece->GetTransform().Position()));
    }
    storage->Set(keys, values);
}

// Expects exactly piece, parent, shelf. When nothing is found the caller's root handle stays
// empty, and its pointer handlers then refuse to start a drag.
DesertPharaonHeadRoot* RootOf(const Engine::Component& piece) {
    const auto* parent = piece.GetTransform().Parent();
    const auto* grandparent = parent ? parent->Parent() : nullptr;
    auto* root = grandparent ? grandparent->GetGameObject().GetComponent<DesertPharaonHeadRoot>() : nullptr;
    if (!root) Engine::Log::Warning("{0} finds no pharaoh shelf two levels up; it cannot be dragged.", piece.GetGameObject().Name());
    return root;
}

}  // namespace

void DesertPharaonHeadRoot::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertPharaonHeadRoot>("DesertPharaonHeadRoot")
        .Field("xLimits", &DesertPharaonHeadRoot::xLimits)
        .Field("yLimits", &DesertPharaonHeadRoot::yLimits)
        .Field("epsilon", &DesertPharaonHeadRoot::epsilon)
        .Field("heads", &DesertPharaonHeadRoot::heads)
        .Field("objects", &DesertPharaonHeadRoot::objects);
}

// Copies the settings once, at the piece's start, so later changes to the root do not reach it. In
// each limit vector x is the lower bound and y the upper.
void PharaonDrag::Take(const DesertPharaonHeadRoot& root) {
    xLimits = root.XLimits();
    yLimits = root.YLimits();
    epsilon = root.Epsilon();
}

// Shifts the order relative to its current value, so raising by 1000 and later by -1000 restores
// it: 5 becomes 1005, then 5 again.
void PharaonDrag::Raise(Engine::SpriteRenderer* sprite, int by) const {
    if (sprite) sprite->SetSortingOrder(sprite->SortingOrder() + by);
}

void PharaonDrag::Press(Engine::Transform& transform, Engine::SpriteRenderer* sprite) {
    // A refused drag must leave the sorting order alone, because Release lowers it only for an
    // active drag.
    if (!drag.Begin(transform, Engine::Input::PointerPosition())) return;
    // Kept for the release: it is where this piece returns after a miss, or where its partner goes
    // after a swap.
    initialPosition = transform.Position();
    Raise(sprite, orderIncrement);
}

void PharaonDrag::Move(Engine::Transform& transform) const {
    if (!drag.Active()) return;
    transform.SetPosition(drag.Follow(Engine::Input::PointerPosition(), {xLimits.x, yLimits.x, -Far},
                                      {xLimits.y, yLimits.y, Far}));
}

// Takes the first piece in list order within epsilon, not the nearest. With epsilon 1, a piece
// dragged from x 0 to 4.5 near another at 5 ends at 5, and the other moves to 0. Positions are
// taken over whole, depth included.
Engine::Transform* PharaonDrag::SwapWith(Engine::Transform& transform, const std::vector<Engine::Transform*>& others) const {
    for (auto* other : others) {
        if (Distance2D(transform.Position(), other->Position()) <= epsilon) {
            transform.SetPosition(other->Position());
            other->SetPosition(initialPosition);
            return other;
        }
    }
    transform.SetPosition(initialPosition);
    return nullptr;
}

// Ends the drag and tells the caller which piece was swapped. SwapWith works on transforms, so
// owners is filled in step with others and the index of the returned transform leads back to the
// piece.
template <typename Piece>
Piece* PharaonDrag::Release(Engine::Transform& transform, Engine::SpriteRenderer* sprite, const Piece& self,
                            const std::vector<Engine::Handle<Piece>>& pieces) {
    if (!drag.Active()) return nullptr;
    drag.End();
    // Undoes the raise from Press whether or not a swap follows.
    Raise(sprite, -orderIncrement);
    std::vector<Engine::Transform*> others;
    std::vector<Piece*> owners;
    for (const auto& handle : pieces) {
        auto* piece = handle.Get();
        // The piece itself must be left out: at distance zero it would match as its own partner.
        if (!piece || piece == &self) continue;
        others.push_back(&piece->GetTransform());
        owners.push_back(piece);
    }
    Engine::Transform* swapped = SwapWith(transform, others);
    for (size_t i = 0; i < others.size(); ++i) {
        // After a miss swapped is null and equals none of the entries, so the result is null too.
        if (others[i] == swapped) return owners[i];
    }
    return nullptr;
}

void DesertPharaonHead::OnStart() {
    // The stored position is restored even when no shelf is found; only dragging depends on the
    // root.
    LoadStateFromEnvironment();
    if (auto* found = RootOf(*this)) {
        root = *found;
        drag.Take(*found);
    }
}

void DesertPharaonHead::LoadStateFromEnvironment() {
    RestorePosition(DesertServices::Take().environment, GetGameObject());
}

// A swap moves two heads, so the whole shelf is written rather than just this one. Object names
// serve as keys and must therefore differ between pieces.
void DesertPharaonHead::SaveStateToEnvironment() const {
    std::vector<DesertPharaonHead*> all;
    if (const auto* shelf = root.Get()) {
        for (const auto& head : shelf->Heads())
            if (auto* found = head.Get()) all.push_back(found);
    }
    SavePositions(DesertServices::Take().environment, all);
}

bool DesertPharaonHead::IsInCorrectPosition() const { return Near(GetTransform(), correctPosition, drag.Epsilon()); }

void DesertPharaonHead::OnPointerDown() {
    if (root) drag.Press(GetTransform(), sprite.Get());
}
void DesertPharaonHead::OnPointerHeld() { drag.Move(GetTransform()); }
void DesertPharaonHead::OnPointerUp() {
    const auto* shelf = root.Get();
    // Filters out releases that had no accepted press on this head.
    if (!shelf || !drag.Pressed()) return;
    if (drag.Release(GetTransform(), sprite.Get(), *this, shelf->Heads())) {
        // Saves before raising Dragged, because a listener may find the shelf solved and change
        // the scene.
        SaveStateToEnvironment();
        Dragged.Raise(this, {});
    }
}

void DesertPharaonHead::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertPharaonHead>("DesertPharaonHead")
        .Field("correctPosition", &DesertPharaonHead::correctPosition)
        .Field("sprite", &DesertPharaonHead::sprite);
}

// Does not restore the position here; DesertPharaonPlaceDown on the same object does that in its
// own start.
void DesertPharaonObject::OnStart() {
    if (auto* found = RootOf(*this)) {
        root = *found;
        drag.Take(*found);
    }
}

bool DesertPharaonObject::CanDrag() const {
    const auto* placeDown = GetComponent<DesertPharaonPlaceDown>();
    return placeDown && placeDown->CanDrag();
}

// The right place depends on what the holder carries. A holder without the item-taking component,
// or with no item recorded, is judged against catPosition.
bool DesertPharaonObject::IsInCorrectPosition() const {
    const auto* placeDown = GetComponent<DesertPharaonPlaceDown>();
    switch (placeDown ? placeDown->CurrentPharaonType() : PharaonType::Cat) {
        case PharaonType::Goblet: return Near(GetTransform(), gobletPosition, drag.Epsilon());
        case PharaonType::Tabla: return Near(GetTransform(), tablaPosition, drag.Epsilon());
        case PharaonType::Cat: break;
    }
    return Near(GetTransform(), catPosition, drag.Epsilon());
}

Engine::SpriteRenderer* DesertPharaonObject::Sprite() const { return GetComponentInChildren<Engine::SpriteRenderer>(); }

void DesertPharaonObject::OnPointerDown() {
    if (root && CanDrag()) drag.Press(GetTransform(), Sprite());
}
void DesertPharaonObject::OnPointerHeld() {
    if (CanDrag()) drag.Move(GetTransform());
}
void DesertPharaonObject::OnPointerUp() {
    const auto* shelf = root.Get();
    // A release whose press was refused because the holder was still empty stops at the Pressed
    // check, even if an item has been placed since.
    if (!shelf || !CanDrag() || !drag.Pressed()) return;
    // Nothing is saved here directly: DesertPharaonPlaceDown listens to Dragged and writes the
    // positions.
    if (drag.Release(GetTransform(), Sprite(), *this, shelf->Objects())) InvokeDragged();
}

void DesertPharaonObject::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertPharaonObject>("DesertPharaonObject")
        .Field("catPosition", &DesertPharaonObject::catPosition)
        .Field("gobletPosition", &DesertPharaonObject::gobletPosition)
        .Field("tablaPosition", &DesertPharaonObject::tablaPosition);
}

void DesertPharaonPlaceDown::OnStart() {
    services = DesertServices::Take();
    // Must be set before loading. The prefix keeps the placed item apart from the position, which
    // is stored under the bare object name.
    envKey = "Pharaon Place Down " + GetGameObject().Name();
    if (auto* holder = GetComponent<DesertPharaonObject>()) {
        currentObject = *holder;
        dragged = holder->Dragged.Subscribe([this](void*, const Engine::EventArgs&) { OnDragged(); });
    }
    LoadStateFromEnvironment();
}

// The stored text is the checkpoint name written at placement. Any stored text marks the holder as
// filled, but only a known name with a matching conditional sets the type.
void DesertPharaonPlaceDown::LoadStateFromEnvironment() {
    RestorePosition(services.environment, GetGameObject());
    const auto placed = StoredValue::Text(services.environment, envKey);
    if (!placed) return;
    isAlreadyPlaced = true;
    for (size_t i = 0; i < checkpointNames.size() && i < conditionals.size(); ++i) {
        // Index and type differ by one because Cat takes value 0: "GobletPlaceDown" at index 0
        // gives Goblet, which is 1.
        if (*placed == checkpointNames[i]) SetConditionalParent(conditionals[i].Get(), static_cast<PharaonType>(i + 1));
    }
}

// The type is set even without an object to attach, so the holder is still judged against the
// right place. The attached object is centred on the holder and moves with it from then on.
void DesertPharaonPlaceDown::SetConditionalParent(Engine::GameObject* conditional, PharaonType type) {
    pharaonType = type;
    if (!conditional) return;
    conditional->GetTransform().SetParent(&GetTransform(), true);
    conditional->GetTransform().SetLocalPosition({0, 0, 0});
}

void DesertPharaonPlaceDown::SaveStateToEnvironment(const std::string& value) const { services.Store(envKey, value); }

void DesertPharaonPlaceDown::RemoveItemAndReachCheckpoint(const std::string& itemName, const std::string& checkpoint) const {
    services.Remove(itemName);
    services.Reach(checkpoint, *this);
}

void DesertPharaonPlaceDown::InvokeDragged() {
    if (auto* holder = currentObject.Get()) holder->InvokeDragged();
}

void DesertPharaonPlaceDown::OnDragged() const {
    SavePositions(services.environment, Engine::World::Current().FindObjectsOfType<DesertPharaonObject>());
}

// Fills an empty holder with the selected item; a selection that matches no known item changes
// nothing. itemNames, checkpointNames and the types after Cat run in parallel, so a new item needs
// an entry at the same position in each.
void DesertPharaonPlaceDown::OnPointerUp() {
    if (isAlreadyPlaced) return;
    const std::string item = services.SelectedName();
    for (size_t i = 0; i < itemNames.size(); ++i) {
        if (item != itemNames[i]) continue;
        isAlreadyPlaced = true;
        SetConditionalParent(i < conditionals.size() ? conditionals[i].Get() : nullptr, static_cast<PharaonType>(i + 1));
        SaveStateToEnvironment(checkpointNames[i]);
        // Has to come before InvokeDragged: the judge requires both placement checkpoints, so the
        // last item placed can solve the shelf at once.
        RemoveItemAndReachCheckpoint(itemNames[i], checkpointNames[i]);
        InvokeDragged();
        return;
    }
}

void DesertPharaonPlaceDown::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertPharaonPlaceDown>("DesertPharaonPlaceDown")
        .Field("isAlreadyPlaced", &DesertPharaonPlaceDown::isAlreadyPlaced)
        .Field("conditionals", &DesertPharaonPlaceDown::conditionals);
}

void DesertPharaonCheckpoint::OnStart() {
    services = DesertServices::Take();
    const auto* shelf = GetComponent<DesertPharaonHeadRoot>();
    if (!shelf) {
        Engine::Log::Warning("{0} has no pharaoh shelf on its object; it judges nothing.", GetGameObject().Name());
        return;
    }
    // One handler serves heads and holders alike, so a change to either kind leads to the same
    // judgement of the whole shelf.
    const auto judge = [this](void*, const Engine::EventArgs&) { OnDragged(); };
    for (const auto& head : shelf->Heads())
        if (auto* found = head.Get()) subscriptions.Add(found->Dragged.Subscribe(judge));
    for (const auto& holder : shelf->Objects())
        if (auto* found = holder.Get()) subscriptions.Add(found->Dragged.Subscribe(judge));
}

// The sound plays for each swap or placement, solved or not. Judging then waits until both items
// have been placed, and a single piece out of place ends it; empty handles are ignored.
void DesertPharaonCheckpoint::OnDragged() {
    PlaySound();
    if (!services.HasReached(checkpointName1) || !services.HasReached(checkpointName2)) return;
    // Used without a null check, since the subscriptions that lead here are made only after
    // OnStart has found the shelf.
    const auto* shelf = GetComponent<DesertPharaonHeadRoot>();
    for (const auto& head : shelf->Heads())
        if (const auto* found = head.Get(); found && !found->IsInCorrectPosition()) return;
    for (const auto& holder : shelf->Objects())
        if (const auto* found = holder.Get(); found && !found->IsInCorrectPosition()) return;
    // The checkpoint is reported before the scene change, while the room is still current.
    services.Reach(checkpointName, *this);
    ChangeToRoomScene(sceneName, *this);
}

void DesertPharaonCheckpoint::PlaySound() { PlayIfSet(switchSound.Get()); }

void DesertPharaonCheckpoint::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertPharaonCheckpoint>("DesertPharaonCheckpoint")
        .Field("checkpointName", &DesertPharaonCheckpoint::checkpointName)
        .Field("sceneName", &DesertPharaonCheckpoint::sceneName)
        .Field("switchSound", &DesertPharaonCheckpoint::switchSound);
}

void RegisterPharaonTypes(Engine::TypeRegistry& registry) {
    registry.RegisterEnum<PharaonType>(
        {{"Cat", PharaonType::Cat}, {"Goblet", PharaonType::Goblet}, {"Tabla", PharaonType::Tabla}});
    DesertPharaonHeadRoot::RegisterType(registry);
    DesertPharaonHead::RegisterType(registry);
    DesertPharaonObject::RegisterType(registry);
    DesertPharaonPlaceDown::RegisterType(registry);
    DesertPharaonCheckpoint::RegisterType(registry);
}

}  // namespace Game
