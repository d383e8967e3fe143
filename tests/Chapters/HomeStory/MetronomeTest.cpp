#include "Chapters/Chapter7/Stories/HomeStory/Metronome/HomeMetronome.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Collider2D.h"
#include "HomeRoomTestSupport.h"

namespace {

using Game::MetronomeBarState;

// The living room's metronome as shipped: the bar pivots at its foot and swings 30 degrees each
// way; the weight starts on the lowest of its four marks (I to IV: 0.4 to 1.0 s a half swing).
class MetronomeTest : public HomeRoomTest {
protected:
    static constexpr const char* BarKey = "home_metronome_bar";
    static constexpr const char* WeightKey = "home_metronome_weight";

    void SetUp() override { Enter("HomeLivingMetronome"); }

    Game::HomeMetronomeBar& Bar() { return Component<Game::HomeMetronomeBar>("Metronome/Bar"); }
    Game::HomeMetronomWeight& Weight() { return Component<Game::HomeMetronomWeight>("Metronome/Bar/Weight"); }
    Engine::Vector3 Pivot() { return Bar().GetTransform().Position(); }
    // The bar's angle, -180..180, positive to the left.
    float BarAngle() {
        const float angle = Bar().GetTransform().EulerAngles().z;
        return angle > 180 ? angle - 360 : angle;
    }
    std::optional<std::string> Stored(const char* key) { return Environment().Get(key); }

    // Grabs the bar near its top, pulls the pointer to `offset` from the pivot, holds, lets go.
    void Pull(Engine::Vector3 offset) {
        pointer.PressAtWorld(Bar().GetTransform().TransformPoint({0, 4, 0}));
        world.Step();
        pointer.MoveToWorld(Pivot() + offset);
        world.Step(40);
        pointer.Release();
        world.Step();
    }
    void PullLeft() { Pull({-2.5f, 4, 0}); }
    void PullRight() { Pull({2.5f, 4, 0}); }
    void PullUp() { Pull({0, 4, 0}); }
    void DragWeightTo(float worldY) {
        const Engine::Vector3 from = Weight().GetTransform().Position();
        pointer.DragWorld(from, {from.x, worldY, from.z}, 4);
    }
};

TEST_F(MetronomeTest, LetGoAtAnEndItSwingsOnUntilLetGoAtTheMiddle) {
    ASSERT_EQ(Bar().BarState(), MetronomeBarState::STAY_MIDDLE);
    PullLeft();
    EXPECT_NEAR(BarAngle(), 30, 3);
    EXPECT_EQ(Bar().BarState(), MetronomeBarState::MOVING_TOWARDS_RIGHT);
    EXPECT_EQ(Stored(BarKey), "MOVING_TOWARDS_LEFT") << "the state it takes after this half swing";

    // Without a stored weight the first mark's 0.4 s make the half swing.
    world.StepSeconds(0.3);
    EXPECT_EQ(Bar().BarState(), MetronomeBarState::MOVING_TOWARDS_RIGHT);
    world.StepSeconds(0.15);
    EXPECT_EQ(Bar().BarState(), MetronomeBarState::MOVING_TOWARDS_LEFT);
    EXPECT_LT(BarAngle(), -20) << "it has just turned back at the right end";
    world.StepSeconds(0.42);
    EXPECT_EQ(Bar().BarState(), MetronomeBarState::MOVING_TOWARDS_RIGHT);

    // The weight cannot be taken while the bar swings: the press goes to the bar behind it.
    const float weightY = Weight().GetTransform().LocalPosition().y;
    DragWeightTo(Pivot().y + 3);
    EXPECT_EQ(Weight().GetTransform().LocalPosition().y, weightY);
    EXPECT_EQ(Bar().BarState(), MetronomeBarState::MOVING_TOWARDS_MIDDLE);
    EXPECT_EQ(Stored(BarKey), "STAY_MIDDLE");
    world.StepSeconds(0.6);
    PullLeft();
    EXPECT_EQ(Stored(BarKey), "MOVING_TOWARDS_LEFT");

    // Let go at an end again: already swinging, nothing new is stored.
    PullRight();
    EXPECT_EQ(Bar().BarState(), MetronomeBarState::MOVING_TOWARDS_LEFT);
    EXPECT_EQ(Stored(BarKey), "MOVING_TOWARDS_LEFT");

    // Shown again, it swings on, first toward the left end: 0.6 s after the entry it has turned
    // there and heads right.
    MoveTo("LivingRoom");
    MoveTo("LivingMetronome");
    EXPECT_EQ(Bar().BarState(), MetronomeBarState::MOVING_TOWARDS_RIGHT);

    PullUp();
    EXPECT_EQ(Bar().BarState(), MetronomeBarState::MOVING_TOWARDS_MIDDLE);
    EXPECT_EQ(Stored(BarKey), "STAY_MIDDLE");
    world.StepSeconds(0.6);
    EXPECT_EQ(Bar().BarState(), MetronomeBarState::STAY_MIDDLE);
    EXPECT_NEAR(BarAngle(), 0, 1e-3);
    EXPECT_TRUE(Weight().GetComponent<Engine::BoxCollider2D>()->Enabled());
    EXPECT_TRUE(LoggedNothingBad());
}

TEST_F(MetronomeTest, TheWeightGlidesToTheNearestMarkWhichSetsTheSwing) {
    const auto& marks = Weight().Weights();
    ASSERT_EQ(marks.size(), 4u);
    EXPECT_EQ(Weight().CurrentWeight(), &marks[0]);
    const float third = marks[2].weightPosition->GetTransform().Position().y;

    // Held inside its travel: let go far above, it ends on the top mark.
    DragWeightTo(Pivot().y + 10);
    EXPECT_TRUE(Weight().IsGliding());
    world.StepSeconds(0.4);
    EXPECT_FLOAT_EQ(Weight().GetTransform().Position().y, marks[3].weightPosition->GetTransform().Position().y);
    EXPECT_EQ(Stored(WeightKey), "FOURTH");

    DragWeightTo(third + 0.2f);
    world.StepSeconds(0.4);
    EXPECT_FALSE(Weight().IsGliding());
    EXPECT_FLOAT_EQ(Weight().GetTransform().Position().y, third);
    EXPECT_EQ(Stored(WeightKey), "THIRD");
    EXPECT_FLOAT_EQ(Bar().TimeToRotate(), 0.8f);

    // Let go at the middle from rest: it stays at rest.
    PullUp();
    world.StepSeconds(0.6);
    EXPECT_EQ(Bar().BarState(), MetronomeBarState::STAY_MIDDLE);
    EXPECT_EQ(Stored(BarKey), "STAY_MIDDLE");

    PullLeft();
    world.StepSeconds(0.7);
    EXPECT_EQ(Bar().BarState(), MetronomeBarState::MOVING_TOWARDS_RIGHT) << "the third mark's half swing is 0.8 s";
    world.StepSeconds(0.2);
    EXPECT_EQ(Bar().BarState(), MetronomeBarState::MOVING_TOWARDS_LEFT);
    EXPECT_TRUE(LoggedNothingBad());
}

TEST_F(MetronomeTest, AStoredMarkAndSwingAreTakenUpOnEntry) {
    Environment().Set(BarKey, "MOVING_TOWARDS_RIGHT");
    Environment().Set(WeightKey, "FOURTH");
    MoveTo("LivingRoom");
    MoveTo("LivingMetronome");
    EXPECT_EQ(Weight().CurrentWeight(), &Weight().Weights()[3]);
    EXPECT_FLOAT_EQ(Weight().GetTransform().Position().y, Weight().Weights()[3].weightPosition->GetTransform().Position().y);
    EXPECT_EQ(Bar().BarState(), MetronomeBarState::MOVING_TOWARDS_RIGHT);
    world.StepSeconds(0.5);
    EXPECT_LT(BarAngle(), -5);
}

// A weight without marks is warned about and stays where it is; the bar then takes one second
// for a half swing.
TEST_F(MetronomeTest, AWeightWithoutMarksStaysFixed) {
    auto& object = world.CreateObject("LooseWeight");
    object.GetTransform().SetParent(&Bar().GetTransform(), false);
    object.GetTransform().SetLocalPosition({1.5f, 2, -0.3f});
    object.AddComponent<Engine::BoxCollider2D>();
    auto& weight = object.AddComponent<Game::HomeMetronomWeight>();
    weight.metronomeBar = &Bar();
    weight.Initialize();
    EXPECT_TRUE(Warned("'LooseWeight' has no weight marks"));
    EXPECT_EQ(weight.CurrentWeight(), nullptr);
    const Engine::Vector3 before = object.GetTransform().Position();
    pointer.DragWorld(before, before + Engine::Vector3{0, 1, 0}, 4);
    world.StepSeconds(0.5);
    EXPECT_EQ(object.GetTransform().Position().y, before.y);

    Bar().metronomeWeight = &weight;
    EXPECT_FLOAT_EQ(Bar().TimeToRotate(), Game::HomeMetronomWeight::DefaultHalfSwing);
}

}  // namespace
