/*
 * Runs a puzzle of turning circles whose facing symbols must match. A tap starts a turn in the
 * circle's OnUpdate; at its end Pressed makes the root judge the links and set each line's type. A
 * changed line cross-fades and raises Completed, upon which the checkpoint looks at all lines and,
 * if they are good, ends the puzzle. The parts are joined by event subscriptions made in OnStart,
 * and the circle's ordered symbol list is the state that the judging depends on.
 */
#include "Chapters/Chapter9/Stories/DesertStory/ElementCircles/DesertConnection.h"

#include "Framework/Interaction/OneShotAnimation.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Platform/Log.h"
#include "Engine/Render/LineRenderer.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Navigation/RoomSceneChange.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {
constexpr float DegreesToRadians = 0.017453292f;
constexpr const char* FadeParameter = "_Fade";
}  // namespace

// ---- a circle ----

float DesertConnectionCircle::SymbolsAngle() const {
    // The division is between integers, so seven slots of 51 degrees cover 357 and leave 3 degrees
    // over between the last and the first.
    return symbols.empty() ? 0.f : static_cast<float>(360 / static_cast<int>(symbols.size()));
}

void DesertConnectionCircle::OnStart() {
    // Turns reorder only this copy; symbols keeps the starting order that the ring layout reads.
    orderedSymbols = symbols;
    if (symbols.empty()) {
        Engine::Log::Warning("Element circle \"{0}\" has no symbols; it never turns.", GetGameObject().Name());
        // Keeps OnPointerUp from starting a turn, in which OnUpdate would divide by an angle of 0.
        canPress = false;
    }
}

void DesertConnectionCircle::EnableCollider(bool value) {
    for (auto* collider : GetComponents<Engine::Collider2D>()) collider->SetEnabled(value);
}

void DesertConnectionCircle::OnPointerUp() {
    if (!canPress || canRotate) return;
    canRotate = true;
    EnableCollider(false);
}

// Adds a step per frame and finishes on the frame after the slot angle is reached. With four
// symbols, speed 90 and frames of 0.25 s, the steps are 22.5 degrees: four frames make 90 and the
// fifth snaps and raises Pressed.
void DesertConnectionCircle::OnUpdate() {
    if (!canRotate) return;
    Engine::Transform& transform = GetTransform();
    const float angle = SymbolsAngle();
    const float z = transform.LocalEulerAngles().z;
    ConnectionSymbolEventArgs args;
    if (totalSteps >= angle) {
        // Must precede Pressed, whose handler in the root compares the symbols by their new slots.
        RotateRightList(1);
        // Removes the overshoot of the last step: with 90-degree slots, z = 94 is rounded to one
        // slot and becomes 90.
        args.newZ = std::nearbyint(z / angle) * angle;
        transform.SetLocalEulerAngles({0, 0, args.newZ});
        totalSteps = 0;
        // Cleared before the events, so their handlers see IsTurning() as false.
        canRotate = false;
        Rotated.Raise(this, args);
        EnableCollider(true);
        Pressed.Raise(this, {});
        return;
    }
    // A speed of 0 or less would never arrive: the slot is turned at once.
    const float step = speed > 0 ? Engine::World::Current().DeltaTime() * speed : angle;
    totalSteps += step;
    args.newZ = z + step;
    transform.SetLocalEulerAngles({0, 0, args.newZ});
    Rotated.Raise(this, args);
}

// Moves the last entry to the front, counter times: a, b, c becomes c, a, b. The symbol from slot
// k is then in slot k + 1, matching a counter-clockwise turn.
void DesertConnectionCircle::RotateRightList(int counter) {
    if (orderedSymbols.empty()) return;
    for (int i = 0; i < counter; ++i)
        std::rotate(orderedSymbols.rbegin(), orderedSymbols.rbegin() + 1, orderedSymbols.rend());
}

void DesertConnectionCircle::FinishCircle() {
    EnableCollider(false);
    // This is what bars further taps for good, since a turn still running switches the colliders
    // on again at its end.
    canPress = false;
    for (const auto& symbol : symbols) {
        if (auto* animator = symbol ? symbol->GetComponent<Engine::Animator>() : nullptr)
            animator->SetTrigger("Disappear");
    }
}

void DesertConnectionCircle::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertConnectionCircle>("DesertConnectionCircle")
        .Field("symbols", &DesertConnectionCircle::symbols)
        .Field("speed", &DesertConnectionCircle::speed)
        .Field("canPress", &DesertConnectionCircle::canPress);
}

// ---- the symbols' ring ----

void DesertConnectionSymbols::InitializeSymbolsPositions() {
    auto* circle = GetComponent<DesertConnectionCircle>();
    if (!circle) return;
    const float angle = circle->SymbolsAngle() * DegreesToRadians;
    Engine::Vector2 currentPoint{0, yOffset};
    for (size_t k = 0; k < circle->symbols.size(); ++k) {
        if (k > 0) {
            // Turns the previous point by one slot; both coordinates are computed from the old
            // point before it is replaced. Four symbols with yOffset 1 land at (0,1), (-1,0),
            // (0,-1) and (1,0).
            currentPoint = {currentPoint.x * std::cos(angle) - currentPoint.y * std::sin(angle),
                            currentPoint.x * std::sin(angle) + currentPoint.y * std::cos(angle)};
        }
        // A missing symbol leaves a gap, as the point has already moved on to its slot.
        if (auto* symbol = circle->symbols[k].Get())
            symbol->GetTransform().SetLocalPosition({currentPoint.x, currentPoint.y, 0});
    }
}

void DesertConnectionSymbols::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertConnectionSymbols>("DesertConnectionSymbols")
        .Field("yOffset", &DesertConnectionSymbols::yOffset);
}

// ---- a symbol ----

void DesertConnectionSymbol::OnStart() {
    const Engine::Transform* holder = GetTransform().Parent();
    const Engine::Transform* circleObject = holder ? holder->Parent() : nullptr;
    auto* circle = circleObject ? circleObject->GetGameObject().GetComponent<DesertConnectionCircle>() : nullptr;
    if (!circle) {
        Engine::Log::Warning("Element symbol \"{0}\" is not two levels below a circle; it does not stay upright.",
                             GetGameObject().Name());
        return;
    }
    rotated = circle->Rotated.Subscribe([this](void*, const ConnectionSymbolEventArgs& args) {
        // Cancels the circle's turn: at a circle angle of 30 the symbol gets -30, so it stays
        // upright as long as the holder between them is not rotated.
        GetTransform().SetLocalEulerAngles({0, 0, -args.newZ});
    });
}

void DesertConnectionSymbol::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertConnectionSymbol>("DesertConnectionSymbol").Field("type", &DesertConnectionSymbol::type);
}

// ---- a line ----

void DesertConnectionLine::OnStart() {
    type = ConnectionLineType::BAD;
    // Fade 1 shows only the bad drawing and 0 only the good one.
    fade = 1;
    ShowFade();
}

void DesertConnectionLine::SetType(ConnectionLineType value) {
    // An unchanged type starts no fade and therefore raises no Completed.
    if (value == type) return;
    type = value;
    canDoFade = true;
}

// Moves fade towards the end that fits the type, from wherever it stands, so a change of type
// midway simply reverses it. The limit must be passed, not just met: at fadeSpeed 1 with frames of
// 0.25 s, fade is 0 after four frames and the fifth ends it.
void DesertConnectionLine::OnUpdate() {
    if (!canDoFade) return;
    const float step = Engine::World::Current().DeltaTime() * fadeSpeed;
    bool ended = false;
    if (type == ConnectionLineType::GOOD) {
        fade -= step;
        if (fade < 0 || fadeSpeed <= 0) {
            fade = 0;
            ended = true;
        }
    } else {
        fade += step;
        if (fade > 1 || fadeSpeed <= 0) {
            fade = 1;
            ended = true;
        }
    }
    ShowFade();
    if (ended) {
        // Cleared before the event, so a handler that calls SetType can start a new fade without
        // it being cancelled here.
        canDoFade = false;
        Completed.Raise(this, {});
    }
}

void DesertConnectionLine::SetShaderFade(Engine::Material& material, float value) {
    material.SetFloat(FadeParameter, value);
}

void DesertConnectionLine::ShowFade() {
    // The drawings' colours follow the fade too, so the cross-fade shows with any line shader.
    const auto show = [](Engine::LineRenderer* line, float value) {
        if (!line) return;
        SetShaderFade(line->GetMaterial(), value);
        Engine::Color start = line->StartColor();
        Engine::Color end = line->EndColor();
        start.a = value;
        end.a = value;
        line->SetStartColor(start);
        line->SetEndColor(end);
    };
    show(badLine.Get(), fade);
    show(goodLine.Get(), 1 - fade);
}

void DesertConnectionLine::RegisterType(Engine::TypeRegistry& registry) {
    // The type and fade are not registered, as OnStart resets both.
    registry.Register<DesertConnectionLine>("DesertConnectionLine")
        .Field("badLine", &DesertConnectionLine::badLine)
        .Field("goodLine", &DesertConnectionLine::goodLine)
        .Field("fadeSpeed", &DesertConnectionLine::fadeSpeed);
}

// ---- the links ----

bool DesertConnectionRoot::Matches(const ConnectionLink& link) {
    const auto* first = link.circle1.Get();
    const auto* second = link.circle2.Get();
    if (!first || !second) return false;
    const auto& a = first->OrderedSymbols();
    const auto& b = second->OrderedSymbols();
    // Negative indices are ruled out before the casts to size_t below, which would turn them into
    // huge values.
    if (link.circle1Index < 0 || link.circle2Index < 0 || link.circle1Index >= static_cast<int>(a.size()) ||
        link.circle2Index >= static_cast<int>(b.size()))
        return false;
    const auto* one = a[static_cast<size_t>(link.circle1Index)].Get();
    const auto* other = b[static_cast<size_t>(link.circle2Index)].Get();
    return one && other && one->Type() == other->Type();
}

void DesertConnectionRoot::OnStart() {
    for (const auto& link : links) {
        const auto* first = link.circle1.Get();
        const auto* second = link.circle2.Get();
        // Checked against symbols because the ordered list stays empty until the circle's own
        // OnStart has run.
        if (!first || !second || !link.line || link.circle1Index < 0 || link.circle2Index < 0 ||
            link.circle1Index >= static_cast<int>(first->symbols.size()) ||
            link.circle2Index >= static_cast<int>(second->symbols.size()))
            Engine::Log::Warning("Element circles \"{0}\": a link names a missing circle, line or slot; it stays bad.",
                                 GetGameObject().Name());
    }
    // Only circles in this list trigger judging; one named just in a link does not.
    for (const auto& handle : circles) {
        if (auto* circle = handle.Get())
            subscriptions.Add(circle->Pressed.Subscribe([this](void*, const Engine::EventArgs&) { OnPressed(); }));
    }
}

void DesertConnectionRoot::PlaySound() { OneShotAnimation::Play(rotateSound); }

void DesertConnectionRoot::OnPressed() {
    PlaySound();
    // All links are judged again, since one circle can take part in several.
    for (const auto& link : links) {
        if (auto* line = link.line.Get())
            line->SetType(Matches(link) ? ConnectionLineType::GOOD : ConnectionLineType::BAD);
    }
}

void DesertConnectionRoot::RegisterType(Engine::TypeRegistry& registry) {
    // Registered here although the field using it belongs to DesertConnectionSymbol, which
    // RegisterElementCircleTypes registers earlier.
    registry.RegisterEnum<ConnectionSymbolType>({{"AIR", ConnectionSymbolType::AIR},
                                                 {"DARK", ConnectionSymbolType::DARK},
                                                 {"ICE", ConnectionSymbolType::ICE},
                                                 {"EARTH", ConnectionSymbolType::EARTH},
                                                 {"FIRE", ConnectionSymbolType::FIRE},
                                                 {"WATER", ConnectionSymbolType::WATER},
                                                 {"LIGHT", ConnectionSymbolType::LIGHT}});
    registry.RegisterRecord<ConnectionLink>()
        .Field("circle1", &ConnectionLink::circle1)
        .Field("circle2", &ConnectionLink::circle2)
        .Field("line", &ConnectionLink::line)
        .Field("circle1Index", &ConnectionLink::circle1Index)
        .Field("circle2Index", &ConnectionLink::circle2Index);
    registry.Register<DesertConnectionRoot>("DesertConnectionRoot")
        .Field("links", &DesertConnectionRoot::links)
        .Field("circles", &DesertConnectionRoot::circles)
        .Field("lines", &DesertConnectionRoot::lines)
        .Field("rotateSound", &DesertConnectionRoot::rotateSound);
}

// ---- the end ----

void DesertConnectionCheckpoint::OnStart() {
    services = DesertServices::Take();
    root = GetComponent<DesertConnectionRoot>();
    if (!root) {
        Engine::Log::Warning("Element circles checkpoint \"{0}\" has no root on its object; it stays inert.",
                             GetGameObject().Name());
        return;
    }
    for (const auto& handle : root->Lines()) {
        if (auto* line = handle.Get())
            subscriptions.Add(line->Completed.Subscribe([this](void*, const Engine::EventArgs&) { OnCompleted(); }));
    }
}

void DesertConnectionCheckpoint::OnDestroy() {
    subscriptions.Clear();
    // Closes the transaction if the object is destroyed during the completion delay, when the
    // sequence has not yet done so.
    animTransaction.FinishIfOpen();
}

void DesertConnectionCheckpoint::DisableConnectionCircles() {
    for (const auto& circle : circles) {
        if (circle) circle->FinishCircle();
    }
}

void DesertConnectionCheckpoint::OnCompleted() {
    if (isCompleting || !root) return;
    for (const auto& line : root->Lines()) {
        // A line counts as good from the start of its fade, so this can pass while another line is
        // still fading; isCompleting then ignores that line's Completed. A missing line blocks
        // completion.
        if (!line || line->Type() != ConnectionLineType::GOOD) return;
    }
    isCompleting = true;
    DisableConnectionCircles();
    StartSequence(WaitAndReachCheckpoint());
}

Engine::Sequence DesertConnectionCheckpoint::WaitAndReachCheckpoint() {
    animTransaction.Open();
    co_await Engine::WaitForSeconds(CompletionDelay);
    // Closed before the checkpoint and the scene change, so neither happens inside the
    // transaction.
    animTransaction.FinishIfOpen();
    services.Reach(checkpointName, *this);
    ChangeToRoomScene(targetSceneName, *this);
}

void DesertConnectionCheckpoint::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertConnectionCheckpoint>("DesertConnectionCheckpoint")
        .Field("circles", &DesertConnectionCheckpoint::circles)
        .Field("checkpointName", &DesertConnectionCheckpoint::checkpointName)
        .Field("targetSceneName", &DesertConnectionCheckpoint::targetSceneName);
}

void RegisterElementCircleTypes(Engine::TypeRegistry& registry) {
    DesertConnectionCircle::RegisterType(registry);
    DesertConnectionSymbols::RegisterType(registry);
    DesertConnectionSymbol::RegisterType(registry);
    DesertConnectionLine::RegisterType(registry);
    DesertConnectionRoot::RegisterType(registry);
    DesertConnectionCheckpoint::RegisterType(registry);
}

}  // namespace Game
