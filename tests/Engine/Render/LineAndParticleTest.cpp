/*
 * Checks line renderers, particle systems and colour gradients by setting them up, most of them in
 * a headless world, and reading their state back. The line tests compare stored points, world
 * positions and bounds. The particle tests take a stopped, seeded system from a shared fixture,
 * let simulated time pass with StepSeconds and then look at the particles left. The gradient test
 * needs no world, and the blending it pins down is what the particle colour test relies on.
 */
#include "Engine/Core/Transform.h"
#include "Engine/Render/Gradient.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/ParticleSystem.h"
#include "RenderTestSupport.h"

#include <set>

using namespace Engine;

TEST_F(RenderTest, LineKeepsItsPointsWidthsAndColours) {
    world.LoadSceneText("Beam", R"({ "scene": "Beam", "objects": [ { "name": "Beam",
        "components": [ { "type": "LineRenderer", "fields": {
            "positions": [[0, 0, -1], [4, 2, -1]], "startWidth": 0.2, "endWidth": 0.1,
            "startColor": [1, 0, 0, 1], "endColor": [0, 0, 1, 1] } } ] } ] })");
    auto* line = world.FindAny("Beam")->GetComponent<LineRenderer>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->PositionCount(), 2);
    EXPECT_EQ(line->GetPosition(1), Vector3(4, 2, -1));
    EXPECT_FLOAT_EQ(line->StartWidth(), 0.2f);
    EXPECT_EQ(line->EndColor(), Color(0, 0, 1, 1));

    // Growing keeps the points and adds new ones at the origin; shrinking drops the last ones.
    line->SetPositionCount(3);
    EXPECT_EQ(line->GetPosition(0), Vector3(0, 0, -1));
    EXPECT_EQ(line->GetPosition(2), Vector3(0, 0, 0));
    line->SetPosition(2, {-2, -2, -1});
    // The points span -2 to 4 in x and -2 to 2 in y. The bounds grow by half the wider end, 0.2 /
    // 2 = 0.1, in x and y, while z stays at -1.
    const Bounds bounds = line->GetBounds();
    EXPECT_EQ(bounds.Min(), Vector3(-2.1f, -2.1f, -1));
    EXPECT_EQ(bounds.Max(), Vector3(4.1f, 2.1f, -1));
    line->SetPositionCount(1);
    EXPECT_EQ(line->PositionCount(), 1);

    // A point past the end is refused with a warning.
    line->SetPosition(5, {9, 9, 9});
    EXPECT_EQ(line->PositionCount(), 1);
    EXPECT_EQ(line->GetPosition(5), Vector3::Zero());
    // The total of two fits one warning for the refused write and one for the read of index 5,
    // which returns zero.
    EXPECT_EQ(world.Log().Count(LogLevel::Warning), 2u);
}

TEST_F(RenderTest, LocalLinePointsMoveWithTheirObject) {
    auto& object = world.CreateObject("Rope");
    object.GetTransform().SetPosition({1, 2, 0});
    auto& line = object.AddComponent<LineRenderer>();
    line.SetUseWorldSpace(false);
    line.SetPositions({{0, 0, 0}, {1, 0, 0}});
    EXPECT_EQ(line.WorldPosition(1), Vector3(2, 2, 0));
    // Switching the space converts nothing: the stored (1, 0, 0) gave (2, 2, 0) under the object
    // at (1, 2, 0) and is now taken as a world position itself.
    line.SetUseWorldSpace(true);
    EXPECT_EQ(line.WorldPosition(1), Vector3(1, 0, 0));
}

class ParticleTest : public RenderTest {
protected:
    // Returns a system that is stopped and empty. The component is added to an active object,
    // where play on awake may already have started it, so clearing the flag is not enough and
    // Stop(true) follows. The fixed seed makes the random ranges repeat from run to run.
    ParticleSystem& MakeSystem() {
        auto& system = world.CreateObject("Sparks").AddComponent<ParticleSystem>();
        system.SetPlayOnAwake(false);
        system.Stop(true);
        system.SetRandomSeed(7);
        return system;
    }
};

TEST_F(ParticleTest, BurstLivesItsLifetimeWithinTheStartRanges) {
    ParticleSystem& system = MakeSystem();
    system.SetStartLifetime(0.5f, 1.0f);
    system.SetStartSpeed(2.0f, 3.0f);
    // With no spread the particles leave straight along y, so velocity.y can be compared with the
    // start speed range.
    system.SetShapeAngle(0);

    system.Emit(10);
    EXPECT_EQ(system.ParticleCount(), 10);
    EXPECT_FALSE(system.IsPlaying());
    for (const Particle& particle : system.Particles()) {
        EXPECT_GE(particle.lifetime, 0.5f);
        EXPECT_LE(particle.lifetime, 1.0f);
        EXPECT_GE(particle.velocity.y, 2.0f);
        EXPECT_LE(particle.velocity.y, 3.0f);
    }

    // Emitted particles move although the system is not playing, and all are gone after the
    // longest lifetime.
    world.StepSeconds(0.25);
    // After 0.25 s even the shortest life of 0.5 s is not over. The slowest particle has covered
    // about 2 * 0.25 = 0.5 units, which leaves some room above the 0.4 checked next.
    EXPECT_EQ(system.ParticleCount(), 10);
    EXPECT_GT(system.ParticleWorldPosition(system.Particles()[0]).y, 0.4f);
    world.StepSeconds(0.8);
    EXPECT_EQ(system.ParticleCount(), 0);
}

TEST_F(ParticleTest, EmissionFollowsPlayStopAndTheEmissionSwitch) {
    ParticleSystem& system = MakeSystem();
    system.SetRateOverTime(20);
    // Ten seconds is longer than the whole test, so no particle expires and the count changes
    // through emission and clearing alone.
    system.SetStartLifetime(10);

    world.StepSeconds(0.5);
    EXPECT_EQ(system.ParticleCount(), 0);

    system.Play();
    world.StepSeconds(0.5);
    // 20 per second for 0.5 s gives 10; the tolerance of one allows for where the frames fall.
    EXPECT_NEAR(system.ParticleCount(), 10, 1);

    system.SetEmissionEnabled(false);
    const int count = system.ParticleCount();
    world.StepSeconds(0.5);
    EXPECT_EQ(system.ParticleCount(), count);
    EXPECT_TRUE(system.IsPlaying());

    // Emission is switched on again first, so that only Stop can explain why no particles are
    // added.
    system.SetEmissionEnabled(true);
    system.Stop();
    world.StepSeconds(0.5);
    EXPECT_EQ(system.ParticleCount(), count);
    EXPECT_FALSE(system.IsPlaying());
    system.Stop(true);
    EXPECT_EQ(system.ParticleCount(), 0);
}

TEST_F(ParticleTest, NonLoopingSystemFinishesAfterItsDurationAndLastParticle) {
    ParticleSystem& system = MakeSystem();
    system.SetLooping(false);
    system.SetDuration(0.5f);
    system.SetRateOverTime(10);
    system.SetStartLifetime(0.5f);
    system.Play();

    // Emission ends at 0.5 s after at most 10 * 0.5 = 5 particles. One born near the end lives
    // until about 1.0 s, so the system still counts as playing at 0.75 s and is finished by 1.25
    // s.
    world.StepSeconds(0.75);
    EXPECT_FALSE(system.IsEmitting());
    EXPECT_TRUE(system.IsPlaying());
    EXPECT_LE(system.ParticleCount(), 5);
    world.StepSeconds(0.5);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleTest, PlayOnAwakeStartsWhenTheObjectIsActivated) {
    auto& object = world.CreateObject("Fan");
    // The object is inactive before the component is added, so the start can only come from the
    // activation below.
    object.SetActive(false);
    auto& system = object.AddComponent<ParticleSystem>();
    EXPECT_FALSE(system.IsPlaying());
    object.SetActive(true);
    EXPECT_TRUE(system.IsPlaying());
}

TEST_F(ParticleTest, LifetimeColourIsPickedPerParticleFromTwoGradients) {
    ParticleSystem& system = MakeSystem();
    system.SetStartColor(Color(1, 1, 1, 0.5f));
    Gradient red;
    red.SetKeys({{Color(1, 0, 0), 0}, {Color(1, 0, 0), 1}}, {{1, 0}, {1, 1}});
    Gradient blue;
    // Blue fades to black and to transparent. Halfway through a life the colour is (0, 0, 0.5),
    // and its alpha is 0.5 from the gradient times 0.5 from the start colour, so 0.25.
    blue.SetKeys({{Color(0, 0, 1), 0}, {Color(0, 0, 0), 1}}, {{1, 0}, {0, 1}});
    system.SetColorOverLifetime(red, blue);
    system.SetStartLifetime(1);

    system.Emit(40);
    world.StepSeconds(0.5);
    std::set<int> picks;
    for (const Particle& particle : system.Particles()) {
        const Color color = system.ParticleColor(particle);
        picks.insert(particle.gradientPick);
        if (particle.gradientPick == 0) {
            EXPECT_EQ(color, Color(1, 0, 0, 0.5f));
        } else {
            const float t = particle.age / particle.lifetime;
            EXPECT_EQ(color, Color(0, 0, 1 - t, 0.5f * (1 - t)));
        }
    }
    EXPECT_EQ(picks, (std::set<int>{0, 1}));

    // New gradients recolour the live particles (a clip may change them every frame).
    system.SetColorOverLifetime(blue, red);
    // The pick stays with the particle and the gradients behind it have changed places, so pick 0
    // now reads blue with no red.
    const Particle& first = system.Particles()[0];
    EXPECT_EQ(system.ParticleColor(first).r, first.gradientPick == 0 ? 0.0f : 1.0f);
}

TEST(Gradient, EvaluatesKeysInBlendAndFixedModes) {
    Gradient gradient;
    EXPECT_EQ(gradient.Evaluate(0.3f), Color::White());

    // The keys are given out of time order and must be sorted: red at 0, black at 0.5, white at 1.
    // Blend at 0.25 is halfway from red to black, (0.5, 0, 0). Fixed takes the next key's colour,
    // so 0.25 gives black and 0.75 white. Times outside the keys take the nearest end.
    gradient.SetKeys({{Color(0, 0, 0), 0.5f}, {Color(1, 1, 1), 1}, {Color(1, 0, 0), 0.0f}}, {{1, 0}});
    struct Case {
        GradientMode mode;
        float time;
        Color expected;
    };
    const Case cases[] = {
        {GradientMode::Blend, -1.0f, Color(1, 0, 0)},     {GradientMode::Blend, 0.25f, Color(0.5f, 0, 0)},
        {GradientMode::Blend, 0.75f, Color(0.5f, 0.5f, 0.5f)}, {GradientMode::Blend, 2.0f, Color(1, 1, 1)},
        {GradientMode::Fixed, 0.25f, Color(0, 0, 0)},     {GradientMode::Fixed, 0.75f, Color(1, 1, 1)},
    };
    for (const Case& c : cases) {
        gradient.SetMode(c.mode);
        EXPECT_EQ(gradient.Evaluate(c.time), c.expected) << "time " << c.time;
    }

    // Two keys at the same time keep their order: the later one holds after that time.
    gradient.SetMode(GradientMode::Blend);
    gradient.SetKeys({{Color(1, 0, 0), 0}, {Color(0, 1, 0), 0}}, {{1, 0}, {1, 1}});
    EXPECT_EQ(gradient.Evaluate(0.5f), Color(0, 1, 0));
}
