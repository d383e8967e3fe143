/*
 * Plays the newspaper puzzle and checks the list format that stores it. A tap reveals a square's
 * pair and writes the whole page at once as 0s and 1s joined by underscores; when the last reveal
 * ends, NewspaperRevealed is reached and the page gives way to the code. The list is read as the
 * scene starts, so a test that wants a certain page sets it before entering, or before leaving and
 * coming back. The last test checks the list functions without a scene.
 */
#include "Chapters/Chapter7/Stories/HomeStory/Newspaper/HomeStoryNewspaperRoot.h"
#include "Chapters/Chapter7/Stories/HomeStory/Newspaper/HomeStoryNewspaperSquare.h"
#include "Chapters/Chapter7/Stories/HomeStory/SquareStates/HomeSquareStates.h"
#include "HomeRoomTestSupport.h"

namespace {

using Game::NewspaperSquareState;

// The living room's newspaper, as shipped: twelve paper squares revealed in pairs (0-1, 2-3, ...),
// square 5 shown from the start; under them the padlock code.
class NewspaperTest : public HomeRoomTest {
protected:
    static constexpr const char* Key = "Home Newspaper Squares";
    static std::string Square(int index) { return "Newspaper/NewspaperGame/NewspaperPage/Square" + std::to_string(index); }
    // Reads the square's state, which is already SHOW right after the tap, while the animation
    // still runs.
    bool Shown(int index) {
        return Component<Game::HomeStoryNewspaperSquare>(Square(index)).CurrentState() == NewspaperSquareState::SHOW;
    }
    void Reveal(int index) {
        TapPath(Square(index));
        world.StepSeconds(0.6);
    }
};

TEST_F(NewspaperTest, PairsAreRevealedAndStoredAtTheTapAndTheLastRevealShowsTheCode) {
    Enter("HomeLivingNewspaper");
    // The list records reveals, not what is visible: square 5 is shown here and still counts as 0.
    EXPECT_EQ(Environment().Get(Key, ""), "0_0_0_0_0_0_0_0_0_0_0_0");
    EXPECT_TRUE(Shown(5)) << "shown from the start";
    EXPECT_FALSE(Shown(4));

    TapPath(Square(1));
    EXPECT_TRUE(Shown(0));
    EXPECT_TRUE(Shown(1));
    EXPECT_EQ(Environment().Get(Key, ""), "1_1_0_0_0_0_0_0_0_0_0_0") << "stored before the animations end";
    world.StepSeconds(0.6);

    // Square 4's pair meets the square shown from the start: the hidden one is still revealed.
    Reveal(4);
    EXPECT_TRUE(Shown(4));
    // Both places of the pair turn to 1, including square 5's, which was 0 although it was shown.
    EXPECT_EQ(Environment().Get(Key, ""), "1_1_0_0_1_1_0_0_0_0_0_0");
    Reveal(0);  // its pair is all shown: nothing
    EXPECT_EQ(Environment().Get(Key, ""), "1_1_0_0_1_1_0_0_0_0_0_0");

    // With 0-1 and 4-5 done, these taps open 2-3, 6-7 and 8-9 and leave only 10-11.
    for (int index : {2, 6, 8}) Reveal(index);
    // Tapped without Reveal's wait, so that the checkpoint can be seen still open during the
    // animation.
    TapPath(Square(11));
    EXPECT_FALSE(Reached("NewspaperRevealed")) << "not before the last reveal ends";
    ASSERT_TRUE(StepUntil([] { return Reached("NewspaperRevealed"); }));
    world.StepSeconds(1.2);
    EXPECT_EQ(Environment().Get("newspaper picture changed", ""), "DONE");
    EXPECT_NE(Find("Newspaper/NewspaperSolvedView/NewspaperSolved/Code"), nullptr);
    EXPECT_FALSE(Game::GameController::Instance().IsAnimationPlaying());

    MoveTo("LivingRoom");
    MoveTo("LivingNewspaper");
    EXPECT_NE(Find("Newspaper/NewspaperSolvedView/NewspaperSolved/Code"), nullptr) << "changed at once on a later visit";
    EXPECT_FALSE(Game::GameController::Instance().IsAnimationPlaying());
    EXPECT_TRUE(LoggedNothingBad());
}

TEST_F(NewspaperTest, AStoredPageIsShownAtStartAndAFullOneReachesTheCheckpoint) {
    Environment().Set(Key, "0_0_1_1_0_0_0_0_0_0_0_0");
    Enter("HomeLivingNewspaper");
    EXPECT_TRUE(Shown(2));
    EXPECT_TRUE(Shown(3));
    EXPECT_FALSE(Shown(0));
    EXPECT_FALSE(Reached("NewspaperRevealed"));

    // Set while the room is open. Leaving must not write the old page back, or the next entry
    // would not find a full list.
    Environment().Set(Key, "1_1_1_1_1_1_1_1_1_1_1_1");
    MoveTo("LivingRoom");
    MoveTo("LivingNewspaper");
    EXPECT_TRUE(Reached("NewspaperRevealed")) << "at start";
    EXPECT_TRUE(LoggedNothingBad());
}

TEST_F(NewspaperTest, ADamagedListReadsItsMissingAndBadPartsAsHiddenAndIsPaddedAtTheNextTap) {
    Environment().Set(Key, "1_x_1");
    Enter("HomeLivingNewspaper");
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_TRUE(Shown(2));
    EXPECT_FALSE(Shown(7));
    Reveal(7);
    // Square 7 brings its partner 6. The unreadable second part is written back as 0, and the
    // three parts have grown to twelve.
    EXPECT_EQ(Environment().Get(Key, ""), "1_0_1_0_0_0_1_1_0_0_0_0");
    EXPECT_TRUE(LoggedNothingBad());
}

TEST_F(NewspaperTest, AGroupMemberMissingFromThePagesListIsWarnedAboutAndWritesNothing) {
    Enter("HomeLivingNewspaper");
    // Scene data that forgot the last square in the page's list.
    Component<Game::HomeStoryNewspaperRoot>("Newspaper/NewspaperGame/NewspaperPage").squares.pop_back();
    // Square 10 is still in the page's list and 11 is not. The partner is shown all the same, but
    // only 10 has a place to be stored in.
    Reveal(10);
    EXPECT_TRUE(Shown(11));
    EXPECT_TRUE(Warned("Something went wrong! Could not find square!"));
    EXPECT_EQ(Environment().Get(Key, ""), "0_0_0_0_0_0_0_0_0_0_1") << "square 10 stored over the page's eleven, index 0 untouched";
}

TEST(HomeSquareStatesTest, ListsReadToTheBoardsLengthWithBadPartsAsZero) {
    using Game::HomeSquareStates::Parse;
    EXPECT_EQ(Parse("0_1_1_0", 4), (std::vector<int>{0, 1, 1, 0}));
    EXPECT_EQ(Parse("1_1", 4), (std::vector<int>{1, 1, 0, 0}));
    // The letter, the empty part between the two underscores and the fraction each read as 0 but
    // keep their places, so the last 1 stays at index 4.
    EXPECT_EQ(Parse("1_a__2.5_1", 5), (std::vector<int>{1, 0, 0, 0, 1}));
    EXPECT_EQ(Parse("1_1_1_1_1", 3), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(Parse("", 2), (std::vector<int>{0, 0}));
    EXPECT_EQ(Game::HomeSquareStates::Join({1, 0, 1}), "1_0_1");
    EXPECT_EQ(Game::HomeSquareStates::Uniform(4, 0), "0_0_0_0");
}

}  // namespace
