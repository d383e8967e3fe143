/*
 * Plays the fire pit's chain of events: a match box lights the embers, bellows raise the fire, and
 * the fire melts the wax off a ring. Each test enters the room just before one checkpoint, so a
 * later link can be tried without playing the earlier ones, and then steps frames until the
 * checkpoint is reached. The last test runs two links in one visit, which shows that the room
 * reacts to its own progress without being entered again.
 */
#include "tests/Chapters/Temple/TempleRoomFixture.h"

#include "Chapters/Chapter10/Stories/TempleStory/Bellows/TempleFireBellow.h"
#include "Chapters/Chapter10/Stories/TempleStory/Bellows/TempleLightTheFire.h"
#include "Chapters/Chapter10/Stories/TempleStory/ItemUses/TempleItemUse.h"
#include "Chapters/Chapter10/Stories/TempleStory/OneShots/SparklesParticlesBehaviour.h"
#include "Chapters/Chapter10/Stories/TempleStory/OneShots/TempleRingIsMeltingSolvable.h"
#include "Engine/Core/World.h"
#include "Engine/Render/ParticleSystem.h"

namespace {

using Game::TempleRingIsMeltingSolvable;

constexpr const char* ColdPit = "FirePlace/FireCold/Pit";
constexpr const char* MeltingWax = "WaxLump/WaxMelting/Wax";

class FirePitTest : public TempleRoomTest {
protected:
    bool Shown(const std::string& path) { return ShippedRoomTest::Find(path) != nullptr; }
    bool Idle() { return !Controller().IsAnimationPlaying(); }
    Engine::ParticleSystem& Sparks(int n) { return Get<Engine::ParticleSystem>(std::string(MeltingWax) + "/Sparks" + std::to_string(n)); }
};

// Only the match box lights the embers, at the end of "Fire"; the lit embers bring the bellows.
TEST_F(FirePitTest, TheMatchBoxLightsTheEmbers) {
    // The dagger is there as a wrong item: neither a bare tap nor a tap with it may start the
    // lighting.
    EnterBefore("FirePit", "LIT_MATCH_BOX", {{}, {}, {"MatchBox", "Dagger"}});
    Tap(ColdPit);
    SelectItem("Dagger");
    Tap(ColdPit);
    Step(2);
    EXPECT_TRUE(Idle());
    EXPECT_FALSE(Get<Game::TempleMatchBoxPlaced>(ColdPit).IsAnimating());

    SelectItem("MatchBox");
    Tap(ColdPit);
    EXPECT_TRUE(Get<Game::TempleMatchBoxPlaced>(ColdPit).HoldsTransaction());
    StepSeconds(0.6);
    EXPECT_TRUE(Shown(std::string(ColdPit) + "/Embers"));
    // The embers already show while the box is still owned; it is taken away only once the
    // checkpoint is reached, so both states are checked in turn.
    EXPECT_TRUE(Owns("MatchBox"));
    ASSERT_TRUE(StepUntil([&] { return HasReached("LIT_MATCH_BOX"); }));
    Step(2);
    EXPECT_FALSE(Owns("MatchBox"));
    EXPECT_TRUE(Idle());
    EXPECT_TRUE(Shown("FirePlace/Bellows/Fire/BellowsSet/RightBellows"));
    EXPECT_TRUE(Shown("WaxLump/WaxHard/Wax"));
    EXPECT_EQ(WarningsAndErrors(), 0u);
}

// Over the lit fire the wax melts at once: each spark event bursts exactly seven sparkles coloured
// by two gradients, and the end of the melting leaves the ring to pick up.
TEST_F(FirePitTest, TheWaxMeltsOffTheRingOverTheLitFire) {
    EnterBefore("FirePit", "MELTED_RING");
    // No tap comes before this: entering with the fire already lit is enough to start the melting.
    EXPECT_TRUE(Get<TempleRingIsMeltingSolvable>(MeltingWax).IsAnimating());
    EXPECT_FALSE(Idle());
    for (int n : {1, 2}) {
        ASSERT_TRUE(StepUntil([&] { return Sparks(n).ParticleCount() > 0; })) << n;
        // The count is read on the first frame that has particles, so it is the size of a single
        // burst.
        EXPECT_EQ(Sparks(n).ParticleCount(), TempleRingIsMeltingSolvable::sparksPerBurst) << n;
        EXPECT_EQ(Sparks(n).ColorOverLifetimeMode(), Engine::ParticleColorMode::RandomBetweenTwoGradients);
        const auto& sparkles = Get<Game::SparklesParticlesBehaviour>(std::string(MeltingWax) + "/Sparks" + std::to_string(n));
        // Halfway through a particle's life each gradient must give exactly its second colour,
        // which shows that both gradients come from the sparkles component.
        EXPECT_EQ(Sparks(n).ColorOverLifetime().Evaluate(0.5f), sparkles.gradient1Color2);
        EXPECT_EQ(Sparks(n).ColorOverLifetime2().Evaluate(0.5f), sparkles.gradient2Color2);
    }
    EXPECT_FALSE(HasReached("MELTED_RING"));
    ASSERT_TRUE(StepUntil([&] { return HasReached("MELTED_RING"); }));
    Step(2);
    EXPECT_TRUE(Idle());
    EXPECT_TRUE(Shown("WaxLump/WaxPuddle/Puddle"));

    Tap("RingPickup/RingPickup/Ring");
    ASSERT_TRUE(StepUntil([&] { return Owns("Ring"); }));
    EXPECT_TRUE(HasReached("PICKED_UP_RING"));
    EXPECT_EQ(WarningsAndErrors(), 0u);
}

// The fire blown up by the bellows melts the wax in the same visit.
TEST_F(FirePitTest, TheFireLitByTheBellowsMeltsTheWax) {
    EnterBefore("FirePit", "LIT_FIRE");
    const std::string set = "FirePlace/Bellows/Fire/BellowsSet/";
    for (const char* bellows : {"RightBellows", "LeftBellows", "LowBellows"}) {
        Tap(set + bellows);
        // The next bellows is tapped only when the last one is still and the fire has stopped
        // scaling. The checkpoint is tested first, so once it is reached the bellows and the fire
        // are not looked up again.
        ASSERT_TRUE(StepUntil([&] {
            return HasReached("LIT_FIRE") || (!Get<Game::TempleFireBellow>(set + bellows).IsAnimating() &&
                                              !Get<Game::TempleLightTheFire>("FirePlace/Bellows/Fire").IsScaling());
        }));
    }
    ASSERT_TRUE(StepUntil([&] { return HasReached("LIT_FIRE"); }));
    ASSERT_TRUE(StepUntil([&] { return HasReached("MELTED_RING"); }));
    EXPECT_EQ(WarningsAndErrors(), 0u);
}

}  // namespace
