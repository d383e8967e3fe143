/*
 * Checks easing curves and the tweens that run on them. A tween is started on a sprite, object,
 * canvas group or plain variable, the world is stepped by fixed quarter-second frames, and the
 * value and the callbacks seen so far are compared with worked results. The tests also cover how a
 * tween ends: by running out, by being killed, or because its target or owner was destroyed.
 * Several tweens may write to one property, and then creation order decides which value remains.
 */
#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Core/CoreTypes.h"
#include "Engine/Core/World.h"
#include "Engine/Render/RenderTypes.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Testing/TestWorld.h"
#include "Engine/Tweens/Easing.h"
#include "Engine/Tweens/TweenSystem.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/CanvasGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Engine {
namespace {

class TweensTest : public ::testing::Test {
protected:
    TweensTest() {
        RegisterCoreTypes();
        RegisterRenderTypes();
        RegisterAnimationTypes();
        // Four frames make one second. A quarter is exact in binary, so a one-second tween ends on
        // its fourth frame without rounding drift.
        world.SetFrameTime(0.25f);
    }

    Testing::TestWorld world;
};

TEST(EasingTest, CurvesStartAtZeroEndAtOneAndHitKnownPoints) {
    // The loop casts each number up to InOutBounce to a curve, so the enum values must run without
    // gaps from 0. A curve added after InOutBounce would not be covered.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(Easing::Name(ease)));
        EXPECT_NEAR(Easing::Evaluate(ease, 0.0f), 0.0f, 1e-5f);
        EXPECT_NEAR(Easing::Evaluate(ease, 1.0f), 1.0f, 1e-5f);
        EXPECT_EQ(Easing::FromName(Easing::Name(ease)), ease);
    }
    struct Point {
        Ease ease;
        float t;
        float expected;
    };
    // For example, InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and InExpo at 0.5 is 2 to the
    // power -5 = 0.03125. InBack dips below 0 and OutElastic passes 1 on the way, so results must
    // not be clamped. The input is: Linear at 2 gives 1.
    const Point points[] = {
        {Ease::Linear, 0.3f, 0.3f},       {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutCubic, 0.5f, 0.5f},  {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},   {Ease::InQuint, 0.5f, 0.03125f}, {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},   {Ease::OutCirc, 0.5f, 0.8660254f}, {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutElastic, 0.5f, 1.015625f}, {Ease::Linear, 2.0f, 1.0f},
    };
    for (const auto& point : points) {
        SCOPED_TRACE(std::string(Easing::Name(point.ease)));
        EXPECT_NEAR(Easing::Evaluate(point.ease, point.t), point.expected, 1e-4f);
    }
    // Names are matched without regard to case, and an unknown name gives an empty result.
    EXPECT_EQ(Easing::FromName("outquad"), Ease::OutQuad);
    EXPECT_FALSE(Easing::FromName("Wobble"));
    EXPECT_EQ(DefaultEase, Ease::OutQuad);
}

TEST_F(TweensTest, FromValueIsSetAtOnceThenEasedToTheEndWithCallbacks) {
    GameObject& object = world.CreateObject("Group");
    auto& sprite = object.AddComponent<SpriteRenderer>();
    int updates = 0;
    int completions = 0;
    Tweens::Fade(sprite, 1.0f, 1.0f,
                 TweenOptions<float>()
                     .WithEase(Ease::InQuad)
                     .From(0.2f)
                     .OnUpdate([&] { ++updates; })
                     .OnComplete([&] { ++completions; }));
    // No frame has run yet: From writes its value while the tween is being created, so the old
    // alpha is never shown for a frame.
    EXPECT_FLOAT_EQ(sprite.GetColor().a, 0.2f);

    world.Step(2);
    // Two frames are half the duration, where InQuad gives 0.25. The alpha is 0.2 + 0.8 * 0.25 =
    // 0.4.
    EXPECT_FLOAT_EQ(sprite.GetColor().a, 0.2f + 0.8f * 0.25f);
    EXPECT_EQ(completions, 0);

    world.Step(2);
    EXPECT_FLOAT_EQ(sprite.GetColor().a, 1.0f);
    // One update for each frame; setting the From value at the start does not count as one.
    EXPECT_EQ(updates, 4);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(sprite.GetColor().r, 1.0f);
    // Further frames must not complete the tween a second time.
    world.Step(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweensTest, DurationZeroAppliesAndCompletesAtOnce) {
    float value = 5.0f;
    bool completed = false;
    // Everything happens inside this call, without a frame: the end value is written, completion
    // is reported, and the returned handle is already inactive.
    const auto handle = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 0.0f, 0.0f,
                                   TweenOptions<float>().OnComplete([&] { completed = true; }));
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(handle.IsActive());
}

TEST_F(TweensTest, KillByTargetStopsOnlyThatTargetsTweensWithoutCompletion) {
    GameObject& a = world.CreateObject("A");
    GameObject& b = world.CreateObject("B");
    auto& spriteA = a.AddComponent<SpriteRenderer>();
    int completions = 0;
    // Builds new options on each call, all counting into the same variable.
    const auto linear = [&] { return TweenOptions<Vector3>().WithEase(Ease::Linear).OnComplete([&] { ++completions; }); };
    Tweens::Fade(spriteA, 0.0f, 1.0f, TweenOptions<float>().WithEase(Ease::Linear).OnComplete([&] { ++completions; }));
    Tweens::Move(a, {4, 0, 0}, 1.0f, linear());
    Tweens::Move(b, {4, 0, 0}, 1.0f, linear());

    world.Step(2);
    EXPECT_EQ(Tweens::Kill(spriteA), 1);
    // A component and its object are separate targets. The fade belongs to the sprite and the move
    // to the object, so each Kill finds exactly one tween.
    EXPECT_EQ(Tweens::Kill(a), 1);
    EXPECT_FALSE(Tweens::IsTweening(a));
    world.Step(2);

    // Killed tweens leave their values where they were, halfway at 0.5 and 2. Only B's move runs
    // to its end, which accounts for the single completion.
    EXPECT_FLOAT_EQ(spriteA.GetColor().a, 0.5f);
    EXPECT_FLOAT_EQ(a.GetTransform().Position().x, 2.0f);
    EXPECT_FLOAT_EQ(b.GetTransform().Position().x, 4.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweensTest, ATweenWhoseTargetIsDestroyedEndsByItself) {
    GameObject& wheel = world.CreateObject("Wheel");
    auto& symbol = wheel.CreateChild("Symbol").AddComponent<SpriteRenderer>();
    float value = 0.0f;
    bool completed = false;
    // This tween writes to a local variable and is tied to the sprite only by the target argument,
    // so it shows that the target's life matters even when the target is not what changes.
    Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f,
               TweenOptions<float>().WithEase(Ease::Linear).OnComplete([&] { completed = true; }),
               TweenTarget(symbol));
    const auto fade = Tweens::Fade(symbol, 0.0f, 1.0f);

    world.Step(2);
    // The parent is destroyed, not the sprite's own object, so the end of the target has to be
    // noticed through the hierarchy.
    Destroy(wheel);
    world.Step(3);

    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(fade.IsActive());
    // Both tweens must be gone from the system, not merely idle.
    EXPECT_EQ(World::Current().FindSystem<TweenSystem>()->RunningCount(), 0u);
}

// Keeps what its tween callbacks saw in its own fields, so a callback after it is freed is a
// use after free the sanitizer build reports.
struct TweenListener : Component {
    int updates = 0;
    bool completed = false;
};

TEST_F(TweensTest, ATweenWhoseOwnerIsDestroyedEndsWithoutFurtherCallbacks) {
    GameObject& panel = world.CreateObject("Panel");
    auto& sprite = panel.AddComponent<SpriteRenderer>();
    GameObject& menu = world.CreateObject("Menu");
    auto& listener = menu.AddComponent<TweenListener>();
    // The sprite and the listener sit on different objects, so the target is still alive when the
    // owner goes.
    const auto fade = Tweens::Fade(sprite, 0.0f, 1.0f,
                                   TweenOptions<float>()
                                       .WithEase(Ease::Linear)
                                       .Owner(listener)
                                       .OnUpdate([&listener] { ++listener.updates; })
                                       .OnComplete([&listener] { listener.completed = true; }));
    int plainUpdates = 0;
    // A control tween with no owner and a setter that does nothing; it just counts its frames.
    Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f, TweenOptions<float>().OnUpdate([&] { ++plainUpdates; }));

    world.Step(2);
    EXPECT_EQ(listener.updates, 2);
    // Destroyed in the middle of a frame, before the tweens run: not a single callback more.
    bool destroyMenu = true;
    // The system stays registered and runs in each later frame. The exchange clears the flag on
    // first use, so the menu is destroyed once and its reference is not touched again.
    world.GetWorld().AddSystem(FramePhase::PointerInput, [&] {
        if (std::exchange(destroyMenu, false)) Destroy(menu);
    });
    world.Step(3);

    EXPECT_FALSE(fade.IsActive());
    EXPECT_FLOAT_EQ(sprite.GetColor().a, 0.5f) << "the target stays where the tween left it";
    // Five frames have run, but the tween lasts one second, so it ends after four updates.
    EXPECT_EQ(plainUpdates, 4) << "a tween without an owner runs on";
    // A tween made for an owner already on its way out never starts.
    GameObject& closing = world.CreateObject("Closing");
    auto& late = closing.AddComponent<TweenListener>();
    // The object is marked for destruction before the tween is made. The fade is refused, so the
    // alpha stays at 0.5.
    Destroy(closing);
    EXPECT_FALSE(Tweens::Fade(sprite, 1.0f, 0.0f, TweenOptions<float>().Owner(late).OnComplete([&late] { late.completed = true; }))
                     .IsActive());
    EXPECT_FALSE(late.completed);
    EXPECT_FLOAT_EQ(sprite.GetColor().a, 0.5f);
}

TEST_F(TweensTest, TweensOnOnePropertyUpdateInCreationOrder) {
    float value = 0.0f;
    std::vector<int> order;
    const auto setter = [&](float v) { value = v; };
    Tweens::To([&] { return value; }, setter, 10.0f, 1.0f, TweenOptions<float>().WithEase(Ease::Linear).OnUpdate([&] { order.push_back(1); }));
    Tweens::To([&] { return value; }, setter, -10.0f, 1.0f, TweenOptions<float>().WithEase(Ease::Linear).OnUpdate([&] { order.push_back(2); }));
    world.Step();
    // Both tweens start from 0. In the first frame one writes 10 * 0.25 = 2.5, then the other
    // writes -10 * 0.25 = -2.5 over it.
    EXPECT_FLOAT_EQ(value, -2.5f);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(TweensTest, AFadeOutStartedDuringAFadeInOutlastsIt) {
    auto& group = world.CreateObject("Buttons").AddComponent<CanvasGroup>();
    std::vector<std::string> ends;
    Tweens::Fade(group, 1.0f, 1.0f, TweenOptions<float>().From(0.0f).OnComplete([&] { ends.push_back("shown"); }));
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
    world.Step(2);
    // Starts halfway through the fade-in, so both write the alpha during the next two frames. This
    // one was created later and writes last.
    Tweens::Fade(group, 0.0f, 1.0f, TweenOptions<float>().From(1.0f).OnComplete([&] { ends.push_back("hidden"); }));

    world.Step(2);
    EXPECT_EQ(ends, (std::vector<std::string>{"shown"}));
    // The fade-in ends in this frame and writes 1, but the fade-out follows with 1 - 0.75 = 0.25.
    // If the order were reversed, the group would show fully for a frame.
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f - Easing::Evaluate(DefaultEase, 0.5f));
    world.Step(2);
    EXPECT_EQ(ends, (std::vector<std::string>{"shown", "hidden"}));
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
}

TEST_F(TweensTest, RotateSetsTheFromAngleAtOnceAndTurnsByTheAngle) {
    GameObject& button = world.CreateObject("Button");
    // The button already stands at 180, so a reading of 0 after the call shows that From replaces
    // the current angle.
    button.GetTransform().SetLocalEulerAngles({0, 0, 180});
    Tweens::Rotate(button, {0, 0, 1}, 180.0f, 1.0f, TweenOptions<float>().WithEase(Ease::Linear).From(0.0f));
    EXPECT_NEAR(button.GetTransform().LocalEulerAngles().z, 0.0f, 1e-3f);
    world.Step(2);
    // Half of the 180 degree turn, counted from the From angle of 0.
    EXPECT_NEAR(button.GetTransform().LocalEulerAngles().z, 90.0f, 1e-3f);
    world.Step(2);
    EXPECT_NEAR(button.GetTransform().LocalEulerAngles().z, 180.0f, 1e-3f);
}

}  // namespace
}  // namespace Engine
