/*
 * Tests the paint machine on two levels: the rules that reduce a stack of painted layers to those
 * still visible and compare them with a model, and the room in which stencil and colour buttons
 * drive a canvas and a filter. Canvas and filter each pass through states, and a press during a
 * stencil swap is lost, so the helpers wait until both are open before going on. A finished model
 * stores its progress and empties the canvas. The last one instead closes the machine and leaves
 * the goblet, and picking that up takes the player back to the workshop.
 */
#include "Chapters/Chapter9/Stories/DesertStory/PaintMachine/PaintMachineController.h"
#include "Chapters/Chapter9/Stories/DesertStory/PaintMachine/PaintMachineParts.h"
#include "Chapters/Chapter9/Stories/DesertStory/PaintMachine/PaintMatching.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "tests/Chapters/Desert/DesertRoomTestSupport.h"

#include <map>

namespace {

namespace PM = Game::PaintMatching;
using Engine::Color;

// Shapes A inside B, C beside A (disjoint), D overlapping A; colours red and blue.
class PaintMatchingTest : public ::testing::Test {
protected:
    // The rules tell shapes apart by address, so these four members are the identities used in
    // every layer and relation below.
    Engine::Sprite a{"A", {1, 1}}, b{"B", {1, 1}}, c{"C", {1, 1}}, d{"D", {1, 1}};
    // Each entry lists first the shapes that contain its key, then those disjoint from it. A pair
    // in neither list counts as overlapping, which is why D needs no names at all. That B contains
    // A is noted only under A.
    std::map<const Engine::Sprite*, PM::Relations> relations{
        {&a, {{&b}, {&c}}}, {&b, {{}, {}}}, {&c, {{}, {&a}}}, {&d, {{}, {}}}};
    const Color red{1, 0, 0, 1};
    const Color blue{0, 0, 1, 1};

    // The callback hands out a pointer into the map, or null for a shape that is not described, so
    // the map must stay unchanged during the call.
    std::vector<PM::Layer> Visible(const std::vector<PM::Layer>& painted) {
        return PM::VisibleLayers(painted, {&a, &b, &c, &d}, [this](const Engine::Sprite* sprite) {
            const auto found = relations.find(sprite);
            return found == relations.end() ? nullptr : &found->second;
        });
    }
    // Drops the colours, so layers that differ only in colour look the same to whoever compares
    // the result.
    std::vector<const Engine::Sprite*> Shapes(const std::vector<PM::Layer>& layers) {
        std::vector<const Engine::Sprite*> shapes;
        for (const auto& layer : layers) shapes.push_back(layer.sprite);
        return shapes;
    }
};

TEST_F(PaintMatchingTest, OnlyTheLayersThatStillShowAreKept) {
    struct Case {
        const char* what;
        std::vector<PM::Layer> painted;
        std::vector<const Engine::Sprite*> visible;
    };
    // Layers are listed from the bottom up. In the fourth case red A looks down past blue C, which
    // it does not touch, and meets red B, which contains it, so it adds nothing. In the fifth D
    // overlaps A and has another colour, so the look down ends there and A stays.
    const Case cases[] = {
        {"a stencil painted twice shows its last colour", {{&a, red}, {&a, blue}}, {&a}},
        {"a shape painted over by one containing it", {{&a, red}, {&b, blue}}, {&b}},
        {"a shape repainting its container's colour", {{&b, red}, {&a, red}}, {&b}},
        {"a disjoint layer between them is passed over", {{&b, red}, {&c, blue}, {&a, red}}, {&b, &c}},
        {"an overlapping layer of another colour keeps it", {{&b, red}, {&d, blue}, {&a, red}}, {&b, &d, &a}},
        {"a different colour over the container shows", {{&b, red}, {&a, blue}}, {&b, &a}},
    };
    for (const auto& c : cases) EXPECT_EQ(Shapes(Visible(c.painted)), c.visible) << c.what;
    // The table compares shapes only and could not tell which of the two A layers was kept: blue
    // has b = 1, red has 0.
    EXPECT_EQ(Visible({{&a, red}, {&a, blue}}).front().color.b, 1);
}

TEST_F(PaintMatchingTest, ThePaintingMatchesLayerForLayerWithColoursWithinATolerance) {
    // One list of options for each layer, from the bottom up: first red B, then either A or C in
    // blue.
    const std::vector<std::vector<PM::Layer>> phases{{{&b, red}}, {{&a, blue}, {&c, blue}}};
    EXPECT_TRUE(PM::Matches({{&b, red}, {&a, blue}}, phases));
    // The colour tolerance lies between this difference of 4e-6, which passes, and the 2e-5 on the
    // next line, which does not.
    EXPECT_TRUE(PM::Matches({{&b, red}, {&c, {0, 0, 1 - 4e-6f, 1}}}, phases));
    EXPECT_FALSE(PM::Matches({{&b, red}, {&c, {0, 0, 1 - 2e-5f, 1}}}, phases));
    EXPECT_FALSE(PM::Matches({{&b, red}}, phases));
    // Every layer fits some option, but three layers cannot match two phases: the phases offer
    // alternatives, not a set to be painted in full.
    EXPECT_FALSE(PM::Matches({{&b, red}, {&a, blue}, {&c, blue}}, phases));
    EXPECT_FALSE(PM::Matches({{&b, red}, {&a, blue}}, {{{&b, red}}, {}}));  // a phase without options
    EXPECT_TRUE(PM::Matches({}, {}));
}

// The machine opens with this progress and with none of the three models painted yet.
const DesertRoomTest::Seed Unlocked{{"SOLVED_CIRCLE_GRID"}, {}, {}};

class PaintMachineTest : public DesertRoomTest {
protected:
    // Looked up on every call and dereferenced without a check: the room has to be entered first,
    // and the reference must not be kept across another Enter.
    Game::PaintCanvasBehaviour& Canvas() { return *Object("Canvas").GetComponent<Game::PaintCanvasBehaviour>(); }
    Game::PaintFilterBehaviour& Filter() { return *Object("Filter").GetComponent<Game::PaintFilterBehaviour>(); }
    // More than a question: it runs the world until canvas and filter are open together, and
    // returns false when the limit of 3 passes first.
    bool MachineOpen() {
        return StepUntil(
            [&] {
                return Canvas().State() == Game::PaintCanvasState::OPEN &&
                       Filter().State() == Game::PaintFilterState::OPEN;
            },
            3);
    }
    // Selects the stencil (when another shows) and sprays the colour through it.
    void Paint(const std::string& stencil, const std::string& colour, bool last = false) {
        Tap(stencil + "Stencil");
        // Without this wait the machine could still count as open from before the press, and the
        // colour would be tapped in the middle of the swap.
        StepSeconds(0.3);  // the press, then the swap
        // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
        ASSERT_TRUE(MachineOpen()) << stencil;
        Tap(colour + "Button");
        ASSERT_TRUE(StepUntil([&] { return Canvas().State() == Game::PaintCanvasState::PAINTING; }, 1)) << colour;
        // After the last model the machine does not open again, so waiting for MachineOpen would
        // fail.
        if (last) {
            StepSeconds(0.7);  // the painting, then the machine closes
        } else {
            ASSERT_TRUE(MachineOpen()) << stencil << " " << colour;
        }
    }
    // 1 while the model is still to be painted, falling to 0 as it dissolves.
    float ModelValue(const std::string& model) {
        return Object(model).GetComponent<Game::PaintModelBehaviour>()->Value();
    }
    // A tap where the goblet is drawn.
    void TapGoblet() {
        auto* goblet = Get<Engine::SpriteRenderer>("GobletSpot/GobletLying/Goblet");
        ASSERT_NE(goblet, nullptr) << "the goblet is not shown";
        // The middle of the drawn bounds is used because an object's position need not lie on its
        // visible sprite.
        TapAtWorld(goblet->GetBounds().center);
    }
    std::vector<std::string> LayerObjects() {
        std::vector<std::string> names;
        Engine::Transform& layers = Object("Canvas/Layers").GetTransform();
        for (size_t i = 0; i < layers.ChildCount(); ++i) {
            auto& layer = layers.GetChild(i).GetGameObject();
            // Layers that were just cleared can still be children until their destruction is
            // carried out, and must not count as painted.
            if (!layer.IsDestroying()) names.push_back(layer.Name());
        }
        return names;
    }
};

TEST_F(PaintMachineTest, TheThreeModelsArePaintedThroughTheStencilsAndTheGobletIsLeft) {
    Enter("PaintMachine", Unlocked);
    ASSERT_TRUE(MachineOpen());
    EXPECT_FLOAT_EQ(ModelValue("ModelSun"), 1);

    // The sun, with a disc painted first and covered by the sky, then painted again.
    Paint("Disc", "White");
    Paint("Square", "Blue");
    // The covered white disc keeps its object: hidden layers are left out when the painting is
    // judged, not taken off the canvas.
    EXPECT_EQ(LayerObjects(), (std::vector<std::string>{"Layer0", "Layer1"}));
    EXPECT_EQ(Object("Canvas/Layers/Layer1").GetComponent<Engine::SpriteRenderer>()->SortingOrder(), 101);
    Paint("Rays", "Orange");
    EXPECT_FALSE(Reached("PAINTED_SUN"));
    // The visible layers are now the blue square, the orange rays and the yellow disc; the white
    // disc under the square does not spoil the match.
    Paint("Disc", "Yellow");
    EXPECT_TRUE(Reached("PAINTED_SUN"));
    StepSeconds(0.5);
    // Half a second after the match the model has only begun to dissolve, so the check asks for
    // less than 1 and not for 0.
    EXPECT_LT(ModelValue("ModelSun"), 1);
    ASSERT_TRUE(MachineOpen());  // the canvas came back empty for the next model
    EXPECT_TRUE(LayerObjects().empty());

    // A painting that matches nothing stays on the canvas.
    Paint("Square", "Blue");
    EXPECT_EQ(LayerObjects(), (std::vector<std::string>{"Layer0"}));
    Tap("ResetButton");
    // Reset goes through the same retraction as a finished model, and the canvas comes back empty
    // from it.
    ASSERT_TRUE(StepUntil([&] { return Canvas().State() == Game::PaintCanvasState::RETRACTING; }, 1));
    ASSERT_TRUE(MachineOpen());
    EXPECT_TRUE(Canvas().Layers().empty());

    Paint("Eye", "White");
    Paint("Disc", "Blue");
    EXPECT_TRUE(Reached("PAINTED_EYE"));
    ASSERT_TRUE(MachineOpen());
    Paint("Square", "Yellow");
    Paint("Ankh", "Blue", true);
    EXPECT_TRUE(Reached("PAINTED_ANKH"));
    EXPECT_EQ(Canvas().State(), Game::PaintCanvasState::RETRACTING);  // with the painting on it
    // The earlier models were cleared away at this point; the last painting keeps its two layers.
    EXPECT_EQ(Canvas().Layers().size(), 2u);
    EXPECT_NE(Find("GobletSpot/GobletLying/Goblet"), nullptr);
    EXPECT_TRUE(WarningsAndErrors().empty());

    // Leaving without the goblet: on the next visit the machine stays closed and the goblet waits.
    TapUi("BottomArrow");
    ASSERT_TRUE(Arrives("Workshop"));
    // Entered without a seed, so the progress made above carries over into this visit.
    Enter("PaintMachine");
    StepSeconds(1);
    EXPECT_EQ(Canvas().State(), Game::PaintCanvasState::CLOSED);
    // A model painted on an earlier visit is gone from the start, with no dissolve to wait for.
    EXPECT_FLOAT_EQ(ModelValue("ModelEye"), 0);
    Tap("BlueButton");
    StepSeconds(1);
    EXPECT_EQ(Canvas().State(), Game::PaintCanvasState::CLOSED);
    TapGoblet();
    EXPECT_TRUE(StepUntil([] { return Reached("PICKED_UP_GOBLET"); }, 2));
    EXPECT_TRUE(Owns("Goblet"));
    EXPECT_TRUE(Arrives("Workshop"));  // the machine done with, the player is taken back
}

// However long the player looks before tapping the goblet the machine leaves, the tap takes it,
// and only then does the close-up give way to the workshop.
class GobletTakenTest : public PaintMachineTest, public ::testing::WithParamInterface<double> {};

TEST_P(GobletTakenTest, ATapOnTheGobletAfterTheLastPaintingTakesIt) {
    // Two models are already painted, so the one painting below finishes the machine.
    Enter("PaintMachine", {{"SOLVED_CIRCLE_GRID", "PAINTED_SUN", "PAINTED_EYE"}, {}, {}});
    ASSERT_TRUE(MachineOpen());
    Paint("Square", "Yellow");
    // These steps repeat Paint by hand, because Paint would let time pass after the colour tap and
    // the parameter has to count from that very press.
    Tap("AnkhStencil");
    StepSeconds(0.3);
    ASSERT_TRUE(MachineOpen());
    Tap("BlueButton");  // the last painting
    StepSeconds(GetParam());
    ASSERT_TRUE(Reached("PAINTED_ANKH"));
    // An ASSERT, since tapping for the goblet in another room would only hide the real cause.
    ASSERT_EQ(CurrentRoomScene(), "PaintMachine") << "the close-up left before the goblet was taken";
    TapGoblet();
    ASSERT_TRUE(StepUntil([] { return Reached("PICKED_UP_GOBLET"); }, 2));
    EXPECT_TRUE(Owns("Goblet"));
    EXPECT_TRUE(Arrives("Workshop"));
    EXPECT_TRUE(WarningsAndErrors().empty());
}

// As soon as it shows, while the models dissolve, a few seconds on, and long after.
INSTANTIATE_TEST_SUITE_P(SecondsAfterThePress, GobletTakenTest, ::testing::Values(0.9, 1.5, 3.0, 6.0));

TEST_F(PaintMachineTest, PressesWhileTheStencilSwapsAndTheShownStencilDoNothing) {
    Enter("PaintMachine", Unlocked);
    ASSERT_TRUE(MachineOpen());
    Tap("SquareStencil");  // already shown
    // Three steps would be enough for a swap to leave the OPEN state if the tap had started one.
    Step(3);
    EXPECT_EQ(Filter().State(), Game::PaintFilterState::OPEN);
    Tap("DiscStencil");
    StepSeconds(0.2);
    EXPECT_EQ(Filter().State(), Game::PaintFilterState::RETRACTING);
    // Pressed while the filter is away: the press is dropped and not kept for later, so the canvas
    // is still empty once the machine is open again.
    Tap("BlueButton");
    ASSERT_TRUE(MachineOpen());
    EXPECT_TRUE(Canvas().Layers().empty());
}

// A machine built beside the shipped one with faulty editor data: it says so and stays closed.
TEST_F(PaintMachineTest, FaultyEditorDataIsLoggedAndTheMachineStaysClosed) {
    // The warning is a piece of the expected log text; the other fields say what the machine is
    // given.
    struct Case {
        const char* warning;
        int stencils;
        bool described;
        bool describedTwice;
        bool buttonTwice;
    };
    // Each row breaks one rule and keeps the others, so that the warning can be put down to a
    // single fault.
    const Case cases[] = {{"no stencil buttons", 0, true, false, false},
                          {"shape is not described", 1, false, false, false},
                          {"describes a stencil shape twice", 1, true, true, false},
                          {"one button twice", 1, true, false, true}};
    for (const auto& c : cases) {
        // Entering anew for every case gives each faulty machine a room of its own.
        Enter("PaintMachine", Unlocked);
        auto& machineObject = world.CreateObject("FaultyMachine");
        auto& machine = machineObject.AddComponent<Game::PaintMachineControllerBehaviour>();
        auto& canvas = world.CreateObject("FaultyCanvas", &machineObject).AddComponent<Game::PaintCanvasBehaviour>();
        auto& filter = world.CreateObject("FaultyFilter", &machineObject).AddComponent<Game::PaintFilterBehaviour>();
        // The links that a scene would supply are set by hand, all before the world steps again,
        // so that the machine first runs with its data complete.
        canvas.controller = &machine;
        filter.controller = &machine;
        machine.canvas = &canvas;
        machine.filter = &filter;
        const auto shape = std::make_shared<Engine::Sprite>("shape", Engine::Vector2{1, 1});
        auto& button = world.CreateObject("FaultyButton", &machineObject).AddComponent<Game::PaintButtonBehaviour>();
        button.controller = &machine;
        for (int i = 0; i < c.stencils; ++i) machine.filterButtons.push_back({shape, shape, &button});
        // This button already chooses the stencil, so a single press would have two meanings.
        if (c.buttonTwice) machine.paintButtons.push_back({Color{1, 0, 0, 1}, &button});
        if (c.described) machine.spriteMetadataList.push_back({shape, {}, {}});
        if (c.describedTwice) machine.spriteMetadataList.push_back({shape, {}, {}});
        StepSeconds(1);
        EXPECT_TRUE(Warned(c.warning)) << c.warning;
        EXPECT_EQ(canvas.State(), Game::PaintCanvasState::CLOSED) << c.warning;
        EXPECT_EQ(Canvas().State(), Game::PaintCanvasState::OPEN) << "the shipped machine";
    }
}

}  // namespace
