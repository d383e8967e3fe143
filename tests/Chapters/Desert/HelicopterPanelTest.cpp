/*
 * Plays the two puzzles of the helicopter's panel: lamps switched by buttons and wires plugged
 * into sockets. Each test starts in the shipped room with the right board opened. The lamp test
 * follows which lamps a button flips up to the checkpoint. The wire tests drag loose ends and
 * compare the socket's current wire with the end of the drawn line, since both have to agree when
 * a wire is plugged in, pushed out or let go elsewhere.
 */
#include "Chapters/Chapter9/Stories/DesertStory/Panel/DesertBordPanel.h"
#include "Chapters/Chapter9/Stories/DesertStory/Wires/DesertWires.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "tests/Chapters/Desert/DesertRoomTestSupport.h"

namespace {

class HelicopterPanelTest : public DesertRoomTest {
protected:
    void SetUp() override { Enter("HelicopterPanel", {{"OPENED_RIGHT_BOARD"}, {}, {}}); }

    // Reads the four lamps in order. A lamp is two sprites, Lit and Dark, and exactly one of them
    // has to be enabled; this is checked on each reading.
    std::vector<bool> LitLights() {
        std::vector<bool> lit;
        for (int i = 1; i <= 4; ++i) {
            const std::string light = "LightsPanel/Panel/Light" + std::to_string(i);
            const bool shown = Object(light + "/Lit").GetComponent<Engine::SpriteRenderer>()->Enabled();
            EXPECT_NE(shown, Object(light + "/Dark").GetComponent<Engine::SpriteRenderer>()->Enabled()) << light;
            lit.push_back(shown);
        }
        return lit;
    }
    bool MarkShown(int button) {
        return Object("Button" + std::to_string(button) + "/Checkmark").GetComponent<Engine::SpriteRenderer>()->Enabled();
    }

    // The shown wires (the buffer keeps waiting copies of the same names).
    static std::string WirePath(const std::string& colour) { return "WiresSpot/WiresLoose/Wires/Column/" + colour + "Wire"; }
    static std::string SocketPath(const std::string& name) { return "WiresSpot/WiresLoose/Wires/" + name + "Socket"; }

    // The wire is looked up by its full path, because the bare name would also fit a waiting copy.
    Game::DesertWireConnection& Wire(const std::string& colour) {
        return *Object(WirePath(colour)).GetComponent<Game::DesertWireConnection>();
    }
    Game::DesertEndWireConnection& Socket(const std::string& name) {
        return *Object(SocketPath(name)).GetComponent<Game::DesertEndWireConnection>();
    }
    // Drops the wire exactly on the socket's present position, so it also works after a test has
    // moved a socket.
    void Plug(const std::string& colour, const std::string& socket) {
        Drag(WirePath(colour), Object(SocketPath(socket)).GetTransform().Position());
    }
    // Where a loose wire's line ends: the wire's own x and y, but at the fixed depth of the drawn
    // lines, so it can be compared with LineEnd exactly.
    Engine::Vector3 Origin(const std::string& colour) {
        const auto at = Object(WirePath(colour)).GetTransform().Position();
        return {at.x, at.y, Game::DesertWireConnection::Z_POSITION};
    }
    Engine::Vector3 LineEnd(const std::string& colour) {
        // Point 1 of the line is the loose end that follows the pointer.
        return Object(WirePath(colour)).GetComponent<Engine::LineRenderer>()->GetPosition(1);
    }
};

TEST_F(HelicopterPanelTest, TheLightsAreLitButtonByButton) {
    // Lamps 2 and 4 are lit at the start. Button1 flips lamps 1 and 2, which leaves 1 and 4 lit,
    // and a second tap undoes it.
    EXPECT_EQ(LitLights(), (std::vector<bool>{false, true, false, true}));
    Tap("Button1");
    EXPECT_TRUE(MarkShown(1));
    EXPECT_EQ(LitLights(), (std::vector<bool>{true, false, false, true}));
    Tap("Button1");  // twice: as before
    EXPECT_FALSE(MarkShown(1));
    EXPECT_EQ(LitLights(), (std::vector<bool>{false, true, false, true}));

    // From lamps 2 and 4, Button3 flips 3 and 4, leaving 2 and 3 lit; Button4 then flips 1 and 4,
    // and all four are lit.
    Tap("Button3");  // lights the third, darkens the fourth
    EXPECT_FALSE(Reached("LIT_PANEL"));
    Tap("Button4");  // the first and the fourth: every lamp lit
    EXPECT_TRUE(Reached("LIT_PANEL"));
    // The checkpoint is reached at once, but the lit panel replaces the old one in the next step.
    world.Step();
    EXPECT_NE(Find("LightsSpot/LightsPanelLit"), nullptr);
    EXPECT_EQ(Find("LightsSpot/LightsPanel"), nullptr);
    EXPECT_TRUE(WarningsAndErrors().empty());

    // Nothing of the panel is stored: the next visit shows every lamp lit from the checkpoint.
    Enter("HelicopterPanel");
    EXPECT_NE(Find("LightsSpot/LightsPanelLit"), nullptr);
}

TEST_F(HelicopterPanelTest, AWireTakesASocketFromAnotherAndSpringsBackFromNowhere) {
    Plug("Red", "Bottom");
    EXPECT_EQ(Socket("Bottom").currentWire.Get(), &Wire("Red"));
    EXPECT_EQ(LineEnd("Red").x, Object(SocketPath("Bottom")).GetTransform().Position().x);

    Plug("Green", "Bottom");  // an occupied socket: green takes it, red springs back
    // The socket holds one wire, so the newcomer replaces red there and red's line returns to its
    // origin.
    EXPECT_EQ(Socket("Bottom").currentWire.Get(), &Wire("Green"));
    EXPECT_EQ(LineEnd("Red"), Origin("Red"));

    Drag(WirePath("Green"), Engine::Vector3{3.0f, 1.2f, 0});  // away from every socket
    EXPECT_EQ(LineEnd("Green"), Origin("Green"));
    // Pulling the wire out has to clear the socket as well, or it would still count as plugged in.
    EXPECT_EQ(Socket("Bottom").currentWire.Get(), nullptr);

    // The loose end stays in the column's rectangle whatever the pointer does.
    pointer.PressAtWorld(Object(WirePath("Blue")).GetTransform().Position());
    Step();
    // Far outside the column's rectangle, so the loose end stops at its corner, (5.2, 2.4), while
    // the wire is held.
    pointer.MoveToWorld({9, 9, 0});
    Step();
    EXPECT_NEAR(LineEnd("Blue").x, 5.2f, 1e-4);
    EXPECT_NEAR(LineEnd("Blue").y, 2.4f, 1e-4);
    pointer.Release();
    Step();
    EXPECT_EQ(LineEnd("Blue"), Origin("Blue"));
    EXPECT_FALSE(Reached("CONNECTED_WIRES"));
}

TEST_F(HelicopterPanelTest, OnlyTheLastWireInItsOwnSocketConnectsThem) {
    // Own sockets are Top for green, Middle for blue and Bottom for red. Here all three are
    // plugged, but none into its own, so full sockets alone do not solve it.
    Plug("Red", "Top");  // not its own
    Plug("Green", "Middle");
    Plug("Blue", "Bottom");
    EXPECT_FALSE(Reached("CONNECTED_WIRES"));
    // Green's move frees Middle for blue, and blue's move then frees Bottom for red.
    Plug("Green", "Top");  // its own; red springs back
    Plug("Blue", "Middle");
    // Two wires are right and red is loose again; the third one decides.
    EXPECT_FALSE(Reached("CONNECTED_WIRES"));
    Plug("Red", "Bottom");
    EXPECT_TRUE(Reached("CONNECTED_WIRES"));
    world.Step();
    EXPECT_NE(Find("WiresSpot/WiresPlugged"), nullptr);
    EXPECT_TRUE(WarningsAndErrors().empty());
}

TEST_F(HelicopterPanelTest, OneReleasePlugsTheWireIntoOneSocketOnly) {
    // Two sockets within reach of one drop: the first of the column's list takes the wire.
    const auto top = Object(SocketPath("Top")).GetTransform().Position();
    // Middle is put 0.4 below Top and the drop falls 0.2 below Top, so both are equally near and
    // distance cannot decide.
    Object(SocketPath("Middle")).GetTransform().SetPosition({top.x, top.y - 0.4f, top.z});
    Drag(WirePath("Green"), Engine::Vector3{top.x, top.y - 0.2f, 0});
    EXPECT_EQ(Socket("Top").currentWire.Get(), &Wire("Green"));
    // The second socket has to stay empty, or one wire would be held by two sockets.
    EXPECT_EQ(Socket("Middle").currentWire.Get(), nullptr);
}

}  // namespace
