/*
 * Plays the workshop's electrical puzzles in the order the story opens them: the socket that gets
 * the wire, the three wires of the fuse box and the five buttons behind them. Each stage is opened
 * by seeding the checkpoints of the stages before it and then loading the room. The helpers work
 * with object paths and pointer drags or taps, and the results are read from the components, the
 * checkpoints and the values the buttons store in the environment.
 */
#include "Chapters/Chapter7/Stories/HomeStory/Wires/HomeStoryWireButton.h"
#include "Chapters/Chapter7/Stories/HomeStory/Wires/HomeStoryWireConnection.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/UI/Text.h"
#include "HomeRoomTestSupport.h"

#include <cmath>

namespace {

using Game::ButtonState;

// The workshop's socket and the fuse box, as shipped: three wires (red, blue, yellow) that go to
// the terminals of their colour (terminal 0 takes wire 1, terminal 1 wire 2, terminal 2 wire 0),
// then five buttons to set green, red, green, green, red.
class WiresTest : public HomeRoomTest {
protected:
    static std::string Wire(int index) { return "FusePuzzle/WiresGame/WireGame/Wires/Wire" + std::to_string(index); }
    static std::string Terminal(int index) { return "FusePuzzle/WiresGame/WireGame/Terminals/Terminal" + std::to_string(index); }
    static std::string Button(int index) { return "FusePuzzle/WiresSolved/ButtonSpot/ButtonsGame/ButtonGame/Buttons/Button" + std::to_string(index); }
    Game::HomeStoryWireConnection& WireAt(int index) { return Component<Game::HomeStoryWireConnection>(Wire(index)); }
    Game::HomeStoryEndWireConnection& TerminalAt(int index) {
        return Component<Game::HomeStoryEndWireConnection>(Terminal(index));
    }
    Engine::Vector3 TerminalPosition(int index) { return TerminalAt(index).GetTransform().Position(); }
    // Drags the wire's free end from its plug and drops it `dx` to the right of the terminal.
    void Plug(int wire, int terminal, float dx = 0) {
        // The press is at the wire's own object, also when its end already sits in a terminal, so
        // one call can move a wire on from one terminal to another.
        const Engine::Vector3 plug = WireAt(wire).GetTransform().Position();
        pointer.DragWorld(plug, TerminalPosition(terminal) + Engine::Vector3{dx, 0, 0}, 6);
    }
    // Only x and y are compared, so a difference in depth does not count as being away from the
    // plug.
    bool AtPlug(int wire) {
        const auto end = WireAt(wire).EndPosition();
        const auto start = WireAt(wire).StartPosition();
        return std::abs(end.x - start.x) < 1e-4f && std::abs(end.y - start.y) < 1e-4f;
    }
    // The half second lets the button's animation end, which is when the new colour is stored. A
    // bare TapPath leaves the button in the middle of its change.
    void Toggle(int button) {
        TapPath(Button(button));
        world.StepSeconds(0.5);
    }
    std::string ButtonAnimation(const std::string& path) { return Component<Engine::Animator>(path).CurrentStateName(); }
    // Gives an empty text while the panel is not there, so a comparison fails instead of reading
    // through a null pointer.
    std::string StoryPanelText() const {
        auto* object = Find("Story Panel/Panel/Text");
        return object ? object->GetComponent<Engine::Text>()->GetText() : "";
    }
};

TEST_F(WiresTest, WiresSwapInATerminalAndPlugOnlyWithinReach) {
    // WiresConnected is left out on purpose: with it the fuse box would already be past the wires
    // game.
    Seed({"GearsSolved", "ShovelPickedUp", "GardenDug", "ElectricityWireFound", "PowerConnected"});
    Enter("HomeWorkshopFuseBox");

    // A terminal accepts a wire of another colour too: wire 1 goes into terminal 2 next, though it
    // belongs in terminal 0. Colours matter for the checkpoint, not for the plugging.
    Plug(0, 2);
    EXPECT_EQ(TerminalAt(2).CurrentWire(), &WireAt(0));
    Plug(1, 2);  // wire 1 takes terminal 2: wire 0 falls back to its plug
    EXPECT_EQ(TerminalAt(2).CurrentWire(), &WireAt(1));
    EXPECT_TRUE(AtPlug(0));
    Plug(1, 0);  // moved on: terminal 2 is empty again
    EXPECT_EQ(TerminalAt(2).CurrentWire(), nullptr);
    EXPECT_EQ(TerminalAt(0).CurrentWire(), &WireAt(1));
    // Wires 0 and 1 now both stand where they belong, so the drops of wire 2 alone decide the
    // checkpoint.
    Plug(0, 2);

    Plug(2, 1, 0.76f);
    EXPECT_TRUE(AtPlug(2)) << "out of reach";
    EXPECT_EQ(TerminalAt(1).CurrentWire(), nullptr);
    EXPECT_FALSE(Reached("WiresConnected"));
    Plug(2, 1, 0.75f);
    EXPECT_TRUE(Reached("WiresConnected")) << "in reach at exactly 0.75";
    world.StepSeconds(0.5);
    EXPECT_NE(Find("FusePuzzle/WiresSolved/SolvedWires/SolvedWire0"), nullptr);
    EXPECT_TRUE(LoggedNothingBad());
}

TEST_F(WiresTest, ADropWithinReachOfTwoTerminalsPlugsIntoTheFirstOnly) {
    Seed({"GearsSolved", "ShovelPickedUp", "GardenDug", "ElectricityWireFound", "PowerConnected"});
    Enter("HomeWorkshopFuseBox");
    Plug(2, 1);
    EXPECT_EQ(TerminalAt(1).CurrentWire(), &WireAt(2));
    // Scene data with terminals 0 and 1 closer than twice the reach: a drop between them.
    Engine::Transform& second = TerminalAt(1).GetTransform();
    // Terminal 1 moves to one unit below terminal 0, less than twice the reach of 0.75. The drop
    // half way is 0.5 from both, so either could take the wire.
    const Engine::Vector3 first = TerminalPosition(0);
    second.SetPosition(first + Engine::Vector3{0, -1, 0});
    const Engine::Vector3 plug = WireAt(2).GetTransform().Position();
    pointer.DragWorld(plug, first + Engine::Vector3{0, -0.5f, 0}, 6);
    // Terminal 0 wins, although the wire came from terminal 1. A wire held by both would let one
    // wire count twice, so the old terminal must be empty, and the end snaps up by 0.5 to terminal
    // 0.
    EXPECT_EQ(TerminalAt(0).CurrentWire(), &WireAt(2));
    EXPECT_EQ(TerminalAt(1).CurrentWire(), nullptr) << "cleared from the other";
    EXPECT_NEAR(WireAt(2).EndPosition().y, first.y, 1e-4f);
}

TEST_F(WiresTest, TheButtonsLightUpFromGreyAreKeptAcrossVisitsAndSolveWithTheChart) {
    Seed({"GearsSolved", "ShovelPickedUp", "GardenDug", "ElectricityWireFound", "PowerConnected", "WiresConnected"});
    Enter("HomeWorkshopFuseBox");
    // On the first visit the buttons turn from grey to red. The end of that animation stores a
    // DONE mark and RED for all five, which later visits start from.
    EXPECT_TRUE(Component<Engine::Animator>(Button(0)).WasTriggerSet("FromGreyToRed"));
    world.StepSeconds(0.8);
    EXPECT_EQ(Environment().Get("Wire Button From Grey To Red", ""), "DONE");
    for (int button = 0; button < 5; ++button) {
        EXPECT_EQ(Environment().Get("wire_button_Button" + std::to_string(button), ""), "RED") << button;
    }

    // A toggle is stored at the end of its animation; leaving mid-way keeps the old colour.
    Toggle(0);
    EXPECT_EQ(Environment().Get("wire_button_Button0", ""), "GREEN");
    TapPath(Button(2));
    EXPECT_EQ(Environment().Get("wire_button_Button2", ""), "RED");
    MoveTo("Workshop");
    MoveTo("WorkshopFuseBox");
    // Gives the animators of the newly loaded room two frames to reach the states that match the
    // stored colours.
    world.Step(2);
    EXPECT_EQ(ButtonAnimation(Button(0)), "Green");
    EXPECT_EQ(ButtonAnimation(Button(2)), "Red");
    EXPECT_EQ(Component<Game::HomeStoryWireButton>(Button(0)).GetButtonState(), ButtonState::GREEN);

    // The buttons now stand at green, red, red, red, red. Button 2 turns green, button 4 turns
    // green and back to red, and button 3 completes green, red, green, green, red.
    Toggle(2);
    Toggle(4);  // a wrong one: nothing yet
    EXPECT_FALSE(Reached("WireButtonsSolved"));
    Toggle(4);
    Toggle(3);
    EXPECT_TRUE(Reached("WireButtonsSolved"));
    world.StepSeconds(0.5);
    // The solved view has button objects of its own, so their colours are checked separately from
    // those of the game.
    EXPECT_EQ(ButtonAnimation("ButtonSpot/ButtonsSolved/Buttons/Button3"), "Green");
    EXPECT_EQ(ButtonAnimation("ButtonSpot/ButtonsSolved/Buttons/Button1"), "Red");
    EXPECT_TRUE(LoggedNothingBad());
}

TEST_F(WiresTest, TheSolvedButtonsSparkFirstAfterOneSecondThenEveryThree) {
    Seed({"PowerConnected", "WiresConnected", "WireButtonsSolved"});
    world.LoadScene("HomeWorkshopFuseBox");
    world.Step(2);
    auto& sparks = Component<Engine::ParticleSystem>("ButtonSpot/ButtonsSolved/Sparks");
    EXPECT_FALSE(sparks.EmissionEnabled());
    // Counted from here, the checks fall at 0.9, 1.2, 3.7 and 4.5 seconds. The first burst starts
    // at 1 and is over by 3.7; the next is due at 4, so each check keeps some distance from a
    // change.
    world.StepSeconds(0.9);
    EXPECT_FALSE(sparks.IsPlaying());
    world.StepSeconds(0.3);
    EXPECT_TRUE(sparks.EmissionEnabled());
    EXPECT_TRUE(sparks.IsPlaying()) << "the first burst after 1 s";
    world.StepSeconds(2.5);
    EXPECT_FALSE(sparks.IsPlaying());
    world.StepSeconds(0.8);
    EXPECT_TRUE(sparks.IsPlaying()) << "the next one 3 s later";
}

TEST_F(WiresTest, AnUnreadableStoredColourCountsAsMissingAndShowsRed) {
    Seed({"GearsSolved", "ShovelPickedUp", "GardenDug", "ElectricityWireFound", "PowerConnected", "WiresConnected"});
    // The DONE mark makes this a later visit. Without it the change from grey to red would play
    // and end with RED stored for all buttons, over the values set here.
    Environment().Set("Wire Button From Grey To Red", "DONE");
    for (int button = 0; button < 5; ++button) Environment().Set("wire_button_Button" + std::to_string(button), "GREEN");
    Environment().Set("wire_button_Button1", "PURPLE");
    Enter("HomeWorkshopFuseBox");
    world.Step(2);
    EXPECT_TRUE(Warned("Button Value from wire button is null."));
    // The state falls back to red, but the animator gets no trigger and stays grey, so state and
    // picture differ for this button. Button 0 shows that the readable values are still restored.
    EXPECT_EQ(Component<Game::HomeStoryWireButton>(Button(1)).GetButtonState(), ButtonState::RED);
    EXPECT_EQ(ButtonAnimation(Button(1)), "Grey") << "no colour trigger";
    EXPECT_EQ(ButtonAnimation(Button(0)), "Green");
}

TEST_F(WiresTest, TheSocketTellsWhatItLacksAndTakesTheWire) {
    Seed({"GearsSolved", "ShovelPickedUp", "GardenDug", "ElectricityWireFound"});
    Give("ElectricityWire");
    Enter("HomeWorkshop");
    TapPath("Socket/SocketSpot/Socket");
    // The wire is owned but not selected, so the tap brings the hint instead of using it. The wait
    // gives the panel time to show the whole sentence.
    world.StepSeconds(3);
    EXPECT_EQ(StoryPanelText(), "A socket with nothing plugged in. A wire would bring power to the workshop.");
    EXPECT_FALSE(Reached("PowerConnected"));
    world.StepSeconds(3);

    // Selecting the wire is what makes the same tap use it: the item leaves the inventory at once,
    // and the plugged socket appears within two frames.
    Select("ElectricityWire");
    TapPath("Socket/SocketSpot/Socket");
    EXPECT_TRUE(Reached("PowerConnected"));
    EXPECT_FALSE(Inventory().HasItem("ElectricityWire"));
    world.Step(2);
    EXPECT_NE(Find("SocketPluggedSpot/Socket"), nullptr);
    EXPECT_TRUE(LoggedNothingBad());
}

}  // namespace
