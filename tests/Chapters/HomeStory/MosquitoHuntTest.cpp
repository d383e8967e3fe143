/*
 * Plays the pond's mosquito hunt by taps and inventory selections, then looks at checkpoints,
 * stored values and the objects left in the scene. Seeded checkpoints set how far the hunt has
 * got, so they and the items are given before the room is entered. With the frog present, a tap
 * stores the mosquito as DEAD at once; its object goes later, and the end of the last one reaches
 * MosquitoesEaten and loads the pond. The path test needs no scene and checks the curve arithmetic
 * on plain numbers.
 */
#include "Chapters/Chapter7/Stories/HomeStory/Mosquito/BezierPath.h"
#include "Chapters/Chapter7/Stories/HomeStory/Mosquito/HomeFrogEatsMosquito.h"
#include "Engine/UI/Text.h"
#include "HomeRoomTestSupport.h"

#include <cmath>

namespace {

// The mosquitoes over the pond's reeds, as shipped: three of them, eaten by the frog once it is brought.
class MosquitoHuntTest : public HomeRoomTest {
protected:
    std::string StoryPanelText() const {
        auto* object = Find("Story Panel/Panel/Text");
        return object ? object->GetComponent<Engine::Text>()->GetText() : "";
    }
    Game::HomeFrogEatsMosquito& Frog() { return Component<Game::HomeFrogEatsMosquito>("PondFrog"); }
    // The extra half second lets the frog come to rest, since it ignores taps while animating. A
    // failed ASSERT here leaves only this helper; the calling test goes on.
    void Eat(const std::string& mosquito) {
        Tap(mosquito);
        ASSERT_TRUE(StepUntil([&] { return Find(mosquito) == nullptr; })) << mosquito;
        world.StepSeconds(0.5);
    }
};

TEST_F(MosquitoHuntTest, OnlyTheFrogBroughtFromTheInventoryCatchesThem) {
    Seed({"FrogTourDone", "FrogPickedUp", "MatchesPickedUp"});
    Give("Frog");
    Give("Matches");
    Enter("HomePondMosquitoes");
    EXPECT_EQ(Find("PondFrog"), nullptr);

    Tap("Mosquito1");
    world.StepSeconds(3);
    EXPECT_EQ(StoryPanelText(), "The mosquitoes are far too quick to catch by hand.");
    world.StepSeconds(3);

    Select("Matches");
    Tap("Mosquito1");
    EXPECT_FALSE(Reached("FrogBrought"));
    EXPECT_TRUE(Inventory().HasItem("Matches"));

    Select("Frog");
    Tap("Mosquito1");
    // The checkpoint and the loss of the item come with the tap itself, but the frog's object is
    // looked for only after a step.
    EXPECT_TRUE(Reached("FrogBrought"));
    EXPECT_FALSE(Inventory().HasItem("Frog"));
    world.Step();
    EXPECT_NE(Find("PondFrog"), nullptr);
    EXPECT_NE(Find("Mosquito1"), nullptr) << "bringing the frog eats nothing yet";
    EXPECT_FALSE(Environment().Get("Pond Mosquito 1").has_value());
    EXPECT_TRUE(LoggedNothingBad());
}

TEST_F(MosquitoHuntTest, TheFrogEatsOneAtATimeAndTheLastOneLeadsBackToThePond) {
    Seed({"FrogTourDone", "FrogPickedUp", "FrogBrought"});
    Enter("HomePondMosquitoes");
    ASSERT_NE(Find("PondFrog"), nullptr);

    Tap("Mosquito1");
    EXPECT_EQ(Environment().Get("Pond Mosquito 1", ""), "DEAD");
    world.Step(2);
    ASSERT_TRUE(Frog().IsAnimating());
    Tap("Mosquito2");  // the frog is busy: ignored
    EXPECT_FALSE(Environment().Get("Pond Mosquito 2").has_value());
    ASSERT_TRUE(StepUntil([&] { return Find("Mosquito1") == nullptr; }));
    world.StepSeconds(0.5);
    EXPECT_FALSE(Frog().IsAnimating());
    EXPECT_FALSE(Reached("MosquitoesEaten"));

    Eat("Mosquito2");
    EXPECT_EQ(CurrentRoomSceneName(), "PondMosquitoes");
    // Tapped without Eat, so that the checkpoint and then the scene change can be awaited one
    // after the other.
    Tap("Mosquito3");
    ASSERT_TRUE(StepUntil([] { return Reached("MosquitoesEaten"); }));
    ASSERT_TRUE(StepUntil([] { return Engine::World::Current().ActiveSceneName() == "HomePond"; }));
    EXPECT_EQ(CurrentRoomSceneName(), "Pond");
    world.StepSeconds(0.6);
    // The pond's pictures of the mosquitoes are gone with them.
    EXPECT_EQ(Find("MosquitoOverview1"), nullptr);
    EXPECT_EQ(Find("MosquitoOverview3"), nullptr);
    EXPECT_TRUE(LoggedNothingBad());
}

TEST_F(MosquitoHuntTest, LeavingWhileTheLastIsEatenFinishesTheHuntOnTheNextVisit) {
    Seed({"FrogTourDone", "FrogPickedUp", "FrogBrought"});
    Environment().Set("Pond Mosquito 1", "DEAD");
    Environment().Set("Pond Mosquito 2", "DEAD");
    Enter("HomePond");
    EXPECT_EQ(Find("MosquitoOverview1"), nullptr);
    EXPECT_NE(Find("MosquitoOverview3"), nullptr);
    MoveTo("PondMosquitoes");
    EXPECT_EQ(Find("Mosquito1"), nullptr);
    Tap("Mosquito3");
    // Three steps are enough to take the tap but not to finish the meal, so the room is left with
    // the checkpoint still open; the next entry has to reach it.
    world.Step(3);
    MoveTo("Kitchen");
    EXPECT_FALSE(Reached("MosquitoesEaten"));
    MoveTo("PondMosquitoes");
    EXPECT_TRUE(Reached("MosquitoesEaten"));
    ASSERT_TRUE(StepUntil([] { return Engine::World::Current().ActiveSceneName() == "HomePond"; }));
}

TEST(MosquitoPathTest, BinomialsStayExactPastThirteenPointsAndCurvesKeepTheirEnds) {
    // The factorial form in 32 bits is wrong from n = 13 on; the product form matches small cases.
    EXPECT_DOUBLE_EQ(Game::BinomialCoefficient(4, 2), 6);
    // 12! = 479001600 still fits in 32 bits and 13! = 6227020800 does not, so these two cases
    // stand on either side of the limit.
    EXPECT_DOUBLE_EQ(Game::BinomialCoefficient(12, 6), 924);
    EXPECT_DOUBLE_EQ(Game::BinomialCoefficient(13, 6), 1716);
    EXPECT_DOUBLE_EQ(Game::BinomialCoefficient(40, 20), 137846528820.0);

    std::vector<Engine::Vector2> points;
    // Forty points make a curve of degree 39. The last is (39, 0), because 39 % 3 is 0.
    for (int i = 0; i < 40; ++i) points.push_back({static_cast<float>(i), static_cast<float>(i % 3)});
    const auto first = Game::BezierPoint(points, 0);
    const auto last = Game::BezierPoint(points, 1);
    EXPECT_NEAR(first.x, 0, 1e-4);
    EXPECT_NEAR(last.x, 39, 1e-3);
    EXPECT_NEAR(last.y, 0, 1e-3);
    // Two points give a straight line: a quarter of the way to (4, 2) is (1, 0.5).
    const auto middle = Game::BezierPoint({{0, 0}, {4, 2}}, 0.25f);
    EXPECT_NEAR(middle.x, 1, 1e-5);
    EXPECT_NEAR(middle.y, 0.5, 1e-5);
}

}  // namespace
