/*
 * Simulates a balance on which jars are weighed. Jars are dragged between slots; filling or
 * emptying a plate's slot raises Moved, from which the beam derives its target angle, stores a
 * weather indicator and turns frame by frame while the jars cannot be picked up. Start order
 * matters: a jar restores its stored plate only after the beam has completed the jar's dependency,
 * because the beam must be listening by then. The other components show the stored indicator, play
 * a block's one-time move, draw the dial's marks and bob an ornament.
 */
#include "Chapters/Chapter9/Stories/DesertStory/Scale/DesertScale.h"

#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertGroups.h"
#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertStored.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Core/Template.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Platform/Log.h"
#include "Framework/Audio/SoundManager.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/GameController.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {

constexpr float RadiansToDegrees = 57.29578f;

// A reading of 0..360 as the signed angle of the same turn, in (-180, 180].
float Signed(float degrees) {
    // fmod keeps the sign of its input, so a negative remainder is lifted by 360 first: -326
    // becomes 34, 350 becomes -10, and 180 stays 180.
    const float wrapped = std::fmod(degrees, 360.f);
    const float positive = wrapped < 0 ? wrapped + 360 : wrapped;
    return positive > 180 ? positive - 360 : positive;
}

void SetLocalZ(Engine::Transform& transform, float z) {
    const Engine::Vector3 angles = transform.LocalEulerAngles();
    transform.SetLocalEulerAngles({angles.x, angles.y, z});
}

}  // namespace

// ---- slots ----

void DesertJarPosition::SetJar(DesertJar* value) {
    // The slot is updated before the event, because the beam asks the slots for their jars. An
    // emptied plate raises Moved too, with a null Jar, so the beam turns back; DEFAULT slots stay
    // silent.
    jar = value;
    if (jarPositionType == JarPositionType::DEFAULT) return;
    JarEventArgs args;
    args.Jar = value;
    Moved.Raise(this, args);
}

void DesertJarPosition::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertJarPosition>("DesertJarPosition")
        .Field("jarPositionType", &DesertJarPosition::jarPositionType)
        .Field("jar", &DesertJarPosition::jar);
}

void DesertJarRoot::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertJarRoot>("DesertJarRoot")
        .Field("maxBoundaries", &DesertJarRoot::maxBoundaries)
        .Field("minBoundaries", &DesertJarRoot::minBoundaries)
        .Field("positions", &DesertJarRoot::positions)
        .Field("leftJarPosition", &DesertJarRoot::leftJarPosition)
        .Field("rightJarPosition", &DesertJarRoot::rightJarPosition)
        .Field("desertUpScale", &DesertJarRoot::desertUpScale);
}

void DesertScalePlate::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertScalePlate>("DesertScalePlate").Field("jarPosition", &DesertScalePlate::jarPosition);
}

// ---- a jar ----

void DesertJar::OnStart() {
    environmentStorage = GameController::Instance().EnvironmentStorage();
    // The object's name is the storage key, so jars need distinct names, and renaming one detaches
    // it from its stored place.
    jarEnvKey = GetGameObject().Name();
    const Engine::Transform* parent = GetTransform().Parent();
    root = parent ? parent->GetGameObject().GetComponent<DesertJarRoot>() : nullptr;
    if (!root || !root->desertUpScale) {
        Engine::Log::Warning("Jar \"{0}\" is not under a jar root with its scale; it stays inert.", jarEnvKey);
        return;
    }
    scaleInitializedDependency = DesertGroups::Get(this, GroupName, *this, "jar");
    if (!scaleInitializedDependency) return;
    // Subscribed before Initialize, so a completion during that call is not missed. The dependency
    // is the scale's, completed at the end of its OnStart; a jar placed earlier would raise Moved
    // with no beam listening.
    completed = scaleInitializedDependency->Completed.Subscribe(
        [this](void*, const Engine::EventArgs&) { LoadStateFromEnvironment(); });
    scaleInitializedDependency->Initialize(DesertGroups::IdOf(*root->desertUpScale));
}

void DesertJar::LoadStateFromEnvironment() {
    const auto stored = DesertStored::ReadEnum<JarPositionType>(environmentStorage, jarEnvKey);
    // DEFAULT does not tell which ordinary slot was used, so such a jar stays where it was
    // authored.
    if (!stored || *stored == JarPositionType::DEFAULT || !root) return;
    auto* plate = (*stored == JarPositionType::SCALE_LEFT ? root->leftJarPosition : root->rightJarPosition).Get();
    if (!plate) return;
    if (plate->Jar() && plate->Jar() != this) {
        Engine::Log::Warning("Jar \"{0}\" is stored on a plate that \"{1}\" already holds; it stays in its slot.",
                             jarEnvKey, plate->Jar()->GetGameObject().Name());
        return;
    }
    MoveTo(*plate);
}

// jarPosition has to be set before slot.SetJar, since OnMoved reads JarPosition() to parent the
// jar. A move from plate to plate raises Moved twice: first with the old plate empty, then with
// the jar on the new one, which gives the final angle.
void DesertJar::MoveTo(DesertJarPosition& slot) {
    GetTransform().SetPosition(slot.GetTransform().Position());
    if (auto* old = jarPosition.Get()) old->SetJar(nullptr);
    jarPosition = &slot;
    slot.SetJar(this);
}

void DesertJar::OnPointerDown() {
    if (!root) return;
    // The free slots are collected once per drag. A slot that still holds this jar is left out, so
    // a drop back home ends in the fallback of OnPointerUp.
    emptyPositions.clear();
    for (const auto& slot : root->positions) {
        if (slot && !slot->Jar()) emptyPositions.push_back(slot);
    }
    drag.Begin(GetTransform(), Engine::Input::PointerPosition());
}

void DesertJar::OnPointerHeld() {
    if (!drag.Active() || !root) return;
    // Only x and y are limited by the root; the wide z range leaves the depth free.
    const Engine::Vector3 min{root->minBoundaries.x, root->minBoundaries.y, -1e9f};
    const Engine::Vector3 max{root->maxBoundaries.x, root->maxBoundaries.y, 1e9f};
    GetTransform().SetPosition(drag.Follow(Engine::Input::PointerPosition(), min, max));
}

void DesertJar::OnPointerUp() {
    if (!drag.Active()) return;
    drag.End();
    const Engine::Vector3 here = GetTransform().Position();
    for (const auto& handle : emptyPositions) {
        auto* slot = handle.Get();
        if (!slot) continue;
        const Engine::Vector3 place = slot->GetTransform().Position();
        // The first free slot in list order within SnapRadius wins, even if a later one is nearer,
        // so the order of positions matters where radii overlap. Depth is ignored.
        if (Engine::Vector2{place.x - here.x, place.y - here.y}.Magnitude() > SnapRadius) continue;
        // A jar taken from a plate is still a child of that plate's slot and would go on moving
        // with it. For a plate's slot, OnMoved does the parenting instead.
        if (slot->jarPositionType == JarPositionType::DEFAULT && root)
            GetTransform().SetParent(&root->GetTransform(), true);
        MoveTo(*slot);
        // Has to follow MoveTo, which sets the jarPosition that is read here.
        SetCurrentJarToEnvironment();
        return;
    }
    // No free slot was near enough: the jar goes back, and nothing is stored or raised.
    if (auto* slot = jarPosition.Get()) GetTransform().SetPosition(slot->GetTransform().Position());
}

void DesertJar::SetCurrentJarToEnvironment() const {
    const auto* slot = jarPosition.Get();
    if (environmentStorage && slot)
        environmentStorage->Set(jarEnvKey, Engine::EnumNames<JarPositionType>::ToString(slot->jarPositionType));
}

void DesertJar::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertJar>("DesertJar")
        .Field("jarPosition", &DesertJar::jarPosition)
        .Field("weight", &DesertJar::weight);
}

// ---- the beam ----

void DesertUpScale::OnStart() {
    std::vector<std::shared_ptr<DependencyManager>> groups;
    for (const auto& jar : jars) {
        if (jar) groups.push_back(DesertGroups::Get(jar.Get(), DesertJar::GroupName, *this, "jar"));
    }
    environmentStorage = GameController::Instance().EnvironmentStorage();
    maxWeight = 0;
    for (const auto& jar : jars) {
        if (jar) maxWeight = std::max(maxWeight, jar->Weight());
    }
    leftJarPosition = leftPlate ? leftPlate->JarPosition() : nullptr;
    rightJarPosition = rightPlate ? rightPlate->JarPosition() : nullptr;
    if (!leftJarPosition || !rightJarPosition) {
        Engine::Log::Warning("Scale \"{0}\" lacks a plate or a plate's slot; it stays level.", GetGameObject().Name());
    }
    for (auto* slot : {leftJarPosition.Get(), rightJarPosition.Get()}) {
        if (slot) subscriptions.Add(slot->Moved.Subscribe([this](void*, const JarEventArgs& args) { OnMoved(args); }));
    }
    // Completing the groups comes last, because it lets the jars load: a jar put on a plate leads
    // straight to OnMoved, which needs the subscriptions, the slots and maxWeight from above.
    for (const auto& group : groups) {
        if (group) group->CompleteDependency(DesertGroups::IdOf(*this));
    }
}

// A rotation of 0 or more means the left plate is at least as heavy. Differences are compared
// exactly and per side: left heavier by 9 is RAINY, right heavier by 9 is NORMAL.
// InstantiateBarsOneSide gives its big marks to the same numbers, so the two must change together.
IndicatorType DesertUpScale::IndicatorFor(float difference, float rotation) {
    if (difference == 9 && rotation >= 0) return IndicatorType::RAINY;
    if (difference == 3 && rotation >= 0) return IndicatorType::SHINY;
    if (difference == 2 && rotation <= 0) return IndicatorType::CLOUDY;
    if (difference == 7 && rotation <= 0) return IndicatorType::SUNNY;
    return IndicatorType::NORMAL;
}

void DesertUpScale::OnMoved(const JarEventArgs& args) {
    if (args.Jar) {
        if (auto* slot = args.Jar->JarPosition()) args.Jar->GetTransform().SetParent(&slot->GetTransform(), true);
    }
    const auto weightOn = [](const Engine::Handle<DesertJarPosition>& slot) {
        const auto* jar = slot ? slot->Jar() : nullptr;
        return jar ? jar->Weight() : 0.f;
    };
    const float left = weightOn(leftJarPosition);
    const float right = weightOn(rightJarPosition);
    const float difference = std::fabs(left - right);
    // The sign tells the heavier side. With maxWeight 10 and maxRotation 30, left heavier by 9
    // gives 9 / 100 * 10 * 30 = 27, right heavier by 2 gives -6. OnUpdate adds maxRotation, so the
    // beam goes to 57 or 24, and equal plates rest at 30.
    scaleRotation = difference / (left >= right ? 100.f : -100.f) * maxWeight * maxRotation;
    OneShotAnimation::Play(sound);
    // The jars stay out of reach until OnUpdate has brought the beam to rest and enables them
    // again.
    EnableJarColliders(false);
    SetCurrentIndicatorType(difference);
    isLerping = true;
}

void DesertUpScale::SetCurrentIndicatorType(float difference) {
    const IndicatorType indicator = IndicatorFor(difference, scaleRotation);
    if (environmentStorage)
        environmentStorage->Set(IndicatorEnvKey, Engine::EnumNames<IndicatorType>::ToString(indicator));
}

void DesertUpScale::OnUpdate() {
    if (!isLerping) return;
    Engine::Transform& beam = GetTransform();
    const float z = beam.LocalEulerAngles().z;
    const float target = maxRotation + scaleRotation;
    // The turn left to make, the short way round: the reading is 0..360, the target may be negative.
    const float remaining = Signed(target - z);
    // A lerpValue of 0 or less would leave the gap open and the jars disabled for good, so the
    // beam then jumps straight to its target.
    if (std::fabs(remaining) < Epsilon || lerpValue <= 0) {
        isLerping = false;
        SetLocalZ(beam, target);
        SetPlates(target);
        EnableJarColliders(true);
        return;
    }
    // The share is taken per frame, whatever the frame time: at 0.1 a gap of 34 leaves 30.6. The
    // limit of 1 prevents overshooting.
    const float next = z + remaining * std::min(lerpValue, 1.f);
    SetLocalZ(beam, next);
    SetPlates(next);
}

// Measures how far the beam leans from level. With maxRotation 30 both branches give the angle
// minus 30 between 0 and 60: 45 gives 0.5 * 30 = 15, and 24 gives -6. They meet at 0 for 30, so
// the plates do not jump there.
float DesertUpScale::InterpolateNewZ(float newZ) const {
    const float angle = Signed(newZ);
    if (angle >= maxRotation) return Engine::Mathf::InverseLerp(30, 60, angle) * 30;
    return Engine::Mathf::Lerp(-30, 0, Engine::Mathf::InverseLerp(0, 30, angle));
}

// The plates turn against the beam by the amount of its lean: at a beam angle of 45 they get -15.
void DesertUpScale::SetPlates(float beamAngle) {
    const float plateZ = -InterpolateNewZ(beamAngle);
    for (auto* plate : {rightPlate.Get(), leftPlate.Get()}) {
        if (plate) SetLocalZ(plate->GetTransform(), plateZ);
    }
}

void DesertUpScale::EnableJarColliders(bool enabled) {
    for (const auto& jar : jars) {
        if (!jar) continue;
        for (auto* collider : jar->GetComponents<Engine::Collider2D>()) collider->SetEnabled(enabled);
    }
}

void DesertUpScale::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertUpScale>("DesertUpScale")
        .Field("leftPlate", &DesertUpScale::leftPlate)
        .Field("rightPlate", &DesertUpScale::rightPlate)
        .Field("jars", &DesertUpScale::jars)
        .Field("maxRotation", &DesertUpScale::maxRotation)
        .Field("lerpValue", &DesertUpScale::lerpValue)
        .Field("sound", &DesertUpScale::sound);
}

// ---- the weather symbol ----

void DesertIndicatorTypeEnv::DisableAllSymbols() {
    for (const auto& symbol : {shiny, rainy, cloudy, sunny}) {
        if (auto* object = symbol.Get()) object->SetActive(false);
    }
}

void DesertIndicatorTypeEnv::OnStart() {
    // Hiding all four first means that at most one symbol shows afterwards; with NORMAL or nothing
    // stored, none does.
    DisableAllSymbols();
    LoadSymbolFromEnvironment();
}

void DesertIndicatorTypeEnv::LoadSymbolFromEnvironment() {
    const auto stored = DesertStored::ReadEnum<IndicatorType>(GameController::Instance().EnvironmentStorage(),
                                                              IndicatorEnvKey);
    if (!stored) return;
    Engine::GameObject* symbol = nullptr;
    switch (*stored) {
        case IndicatorType::RAINY:
            symbol = rainy.Get();
            break;
        case IndicatorType::SHINY:
            symbol = shiny.Get();
            break;
        case IndicatorType::CLOUDY:
            symbol = cloudy.Get();
            break;
        case IndicatorType::SUNNY:
            symbol = sunny.Get();
            break;
        case IndicatorType::NORMAL:
            break;
    }
    if (symbol) symbol->SetActive(true);
}

void DesertIndicatorTypeEnv::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertIndicatorTypeEnv>("DesertIndicatorTypeEnv")
        .Field("shiny", &DesertIndicatorTypeEnv::shiny)
        .Field("rainy", &DesertIndicatorTypeEnv::rainy)
        .Field("cloudy", &DesertIndicatorTypeEnv::cloudy)
        .Field("sunny", &DesertIndicatorTypeEnv::sunny);
}

// ---- the block ----

void DesertScaleBlockEnv::BufferedOnStart() { oneShot.SetTrigger(oneShot.Begin(*this, ENV_KEY) ? "Idle" : "Move"); }

// The marker is written here, not when the move is triggered, so a start alone does not record the
// move as done.
void DesertScaleBlockEnv::SetStateToEnvironment() { oneShot.StoreMarker(OneShotAnimation::DoneMarker); }

void DesertScaleBlockEnv::PlaySound() { OneShotAnimation::Play(moveSound); }

void DesertScaleBlockEnv::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertScaleBlockEnv, BufferedMonoBehaviour>("DesertScaleBlockEnv")
        .Field("moveSound", &DesertScaleBlockEnv::moveSound)
        .Method("SetStateToEnvironment", &DesertScaleBlockEnv::SetStateToEnvironment)
        .Method("PlaySound", &DesertScaleBlockEnv::PlaySound);
}

// ---- the dial ----

void DesertScaleDivisionBars::OnStart() {
    auto* centre = origin.Get();
    auto* top = target.Get();
    if (!centre || !top || !smallBar || !bigBar) {
        Engine::Log::Warning("Scale dial \"{0}\" lacks its origin, target or marks; it shows none.",
                             GetGameObject().Name());
        return;
    }
    // The origin is shifted before anything is measured: the radius and each mark's direction are
    // taken from its new place.
    Engine::Vector3 moved = centre->GetTransform().Position();
    moved.y += yOffset;
    centre->GetTransform().SetPosition(moved);
    const Engine::Vector3 topPosition = top->GetTransform().Position();
    const float radius = Engine::Vector2{topPosition.x - moved.x, topPosition.y - moved.y}.Magnitude();
    InstantiateBar(*bigBar, topPosition);
    InstantiateBarsOneSide(radius, -1);
    InstantiateBarsOneSide(radius, 1);
}

void DesertScaleDivisionBars::InstantiateBarsOneSide(float radius, int side) {
    for (int i = 1; i <= Divisions; ++i) {
        // Angles count from straight up, at 90 degrees. Were angle 60 and Divisions 10, the third
        // mark of side 1 would stand at 108, left of the top, and the second of side -1 at 78,
        // right of it.
        const float theta =
            (angle / Divisions * static_cast<float>(side) * static_cast<float>(i) + 90) / RadiansToDegrees;
        const bool big = (side >= 0 && (i == 3 || i == 9)) || (side <= 0 && (i == 2 || i == 7));
        // The circle is centred on (0, yOffset), so it agrees with the shifted origin when that
        // was authored at x and y of 0.
        InstantiateBar(big ? *bigBar : *smallBar, {radius * std::cos(theta), radius * std::sin(theta) + yOffset, 0});
    }
}

void DesertScaleDivisionBars::InstantiateBar(const Engine::Template& bar, const Engine::Vector3& position) {
    Engine::GameObject& mark = Engine::Instantiate(bar, &GetGameObject(), position, Engine::Quaternion());
    const Engine::Vector3 from = origin ? origin->GetTransform().Position() : Engine::Vector3{};
    // Turns the mark along the line from the origin through its position; the one straight above
    // gets 90 degrees.
    const float direction = std::atan2(position.y - from.y, position.x - from.x) * RadiansToDegrees;
    mark.GetTransform().SetEulerAngles({0, 0, direction});
}

void DesertScaleDivisionBars::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertScaleDivisionBars>("DesertScaleDivisionBars")
        .Field("origin", &DesertScaleDivisionBars::origin)
        .Field("target", &DesertScaleDivisionBars::target)
        .Field("smallBar", &DesertScaleDivisionBars::smallBar)
        .Field("bigBar", &DesertScaleDivisionBars::bigBar)
        .Field("angle", &DesertScaleDivisionBars::angle)
        .Field("yOffset", &DesertScaleDivisionBars::yOffset);
}

// ---- the ornament ----

void DesertJarObject::OnStart() { initialY = GetTransform().LocalPosition().y; }

void DesertJarObject::OnUpdate() {
    Engine::Vector3 local = GetTransform().LocalPosition();
    // The direction is set by the side passed, not toggled, so an overshoot lasting several frames
    // cannot make it flicker. With initialY 2 and yDistance 0.5 the ornament turns upwards below
    // 1.5 and downwards above 2.
    if (local.y < initialY - yDistance) jarObjectDirection = JarObjectDirection::UPWARDS;
    if (local.y > initialY) jarObjectDirection = JarObjectDirection::DOWNWARDS;
    const float step = speed * Engine::World::Current().DeltaTime();
    local.y += jarObjectDirection == JarObjectDirection::DOWNWARDS ? -step : step;
    GetTransform().SetLocalPosition(local);
}

void DesertJarObject::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertJarObject>("DesertJarObject")
        .Field("yDistance", &DesertJarObject::yDistance)
        .Field("jarObjectDirection", &DesertJarObject::jarObjectDirection)
        .Field("speed", &DesertJarObject::speed);
}

void RegisterScaleTypes(Engine::TypeRegistry& registry) {
    // The enums are registered ahead of the types with fields of them, such as jarPositionType and
    // jarObjectDirection.
    registry.RegisterEnum<JarPositionType>({{"DEFAULT", JarPositionType::DEFAULT},
                                            {"SCALE_LEFT", JarPositionType::SCALE_LEFT},
                                            {"SCALE_RIGHT", JarPositionType::SCALE_RIGHT}});
    registry.RegisterEnum<IndicatorType>({{"NORMAL", IndicatorType::NORMAL},
                                          {"RAINY", IndicatorType::RAINY},
                                          {"SHINY", IndicatorType::SHINY},
                                          {"CLOUDY", IndicatorType::CLOUDY},
                                          {"SUNNY", IndicatorType::SUNNY}});
    registry.RegisterEnum<JarObjectDirection>(
        {{"UPWARDS", JarObjectDirection::UPWARDS}, {"DOWNWARDS", JarObjectDirection::DOWNWARDS}});
    DesertJarPosition::RegisterType(registry);
    DesertJarRoot::RegisterType(registry);
    DesertJar::RegisterType(registry);
    DesertScalePlate::RegisterType(registry);
    DesertUpScale::RegisterType(registry);
    DesertIndicatorTypeEnv::RegisterType(registry);
    DesertScaleBlockEnv::RegisterType(registry);
    DesertScaleDivisionBars::RegisterType(registry);
    DesertJarObject::RegisterType(registry);
}

}  // namespace Game
