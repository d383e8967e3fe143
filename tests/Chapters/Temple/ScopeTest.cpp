/*
 * Plays the scope scene through pointer input: drags slide the forest layer under a crosshair
 * fixed at the world origin, and a press with an unshot nest near enough fires a shot that glides
 * that nest to the centre. Aim reads the nest's position and drags until it is where the test
 * wants it; FireAndWait then presses and follows the shot until the gun is back in MOVING. These
 * helpers look objects up in the room, so Enter has to come before them.
 */
#include "tests/Chapters/Temple/TempleRoomFixture.h"

#include "Chapters/Chapter10/Stories/TempleStory/Scope/ScopeControllerBehaviour.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"

#include <algorithm>

namespace {

using Game::GunState;
using Game::ScopeControllerBehaviour;
using Quadratic = ScopeControllerBehaviour::Quadratic;

const std::vector<std::string> Nests = {"Nest1", "Nest2", "Nest3"};

class ScopeTest : public TempleRoomTest {
protected:
    Seed Unlocked(std::vector<std::string> more = {}) {
        Seed seed{{"SOLVED_PATH_BOARD", "OPENED_LEAVES", "PICKED_UP_HAMMER", "OPENED_BELL_CAGE", "RANG_BELLS",
                   "PICKED_UP_AXE", "CUT_TREE", "PICKED_UP_LOG", "SAWED_LOG", "SOLVED_BOAR_TEETH",
                   "SOLVED_DIRECTION_PLATES"}};
        seed.reached.insert(seed.reached.end(), more.begin(), more.end());
        return seed;
    }
    ScopeControllerBehaviour& Scope() { return Get<ScopeControllerBehaviour>("Scope"); }
    Engine::Vector3 Forest() { return PositionOf("Forest"); }
    Engine::Vector3 NestAt(const std::string& nest) { return PositionOf("Forest/" + nest); }
    // Drags across the scope, in strokes that start inside it, until the nest is `offset` away
    // from the crosshair.
    void Aim(const std::string& nest, Engine::Vector3 offset = {}) {
        // One stroke covers at most 4.8 by 4 units, so a far nest needs several: 10 units across
        // take 4.8, 4.8 and 0.4. The distance is measured anew before each stroke, which makes up
        // for what the last one missed.
        for (int stroke = 0; stroke < 4; ++stroke) {
            const Engine::Vector3 move = offset - NestAt(nest);
            if (Engine::Vector3::Distance(move, {}) < 1e-3f) return;
            const Engine::Vector3 step{std::clamp(move.x, -4.8f, 4.8f), std::clamp(move.y, -4.0f, 4.0f), 0};
            // Centring the stroke on the crosshair keeps both ends inside the scope: a step of 4.8
            // runs from -2.4 to 2.4.
            const Engine::Vector3 from = step * -0.5f;
            pointer.DragWorld(from, from + step, 8);
        }
    }
    // Presses on the scope beside the crosshair and lets the shot run; the lowest height of the
    // layer on the way is the recoil.
    float FireAndWait() {
        pointer.TapAtWorld({0.3f, 1.8f, 0});
        return WaitForTheShot();
    }
    float WaitForTheShot() {
        float lowest = Forest().y;
        // The dip is over by the time the state returns to MOVING, so the height is sampled on
        // each check rather than read at the end.
        EXPECT_TRUE(StepUntil([&] {
            lowest = std::min(lowest, Forest().y);
            return Scope().State() == GunState::MOVING;
        }));
        return lowest;
    }
    size_t UsedCartridges() {
        const auto sprites = CartridgeSprites();
        return static_cast<size_t>(std::count(sprites.begin(), sprites.end(), "Temple/cartridge_used"));
    }
    std::vector<std::string> CartridgeSprites() {
        std::vector<std::string> names;
        for (int i = 1; i <= 3; ++i) {
            const auto& sprite = Get<Engine::SpriteRenderer>("Ammo/Cartridge" + std::to_string(i)).GetSprite();
            names.push_back(sprite ? sprite->Name() : "<none>");
        }
        return names;
    }
};

TEST_F(ScopeTest, EasingCurves) {
    // Up to the middle the curve is 2 * t * t, so 0.25 gives 0.125; above it 1 - 2 * (1 - t) * (1
    // - t), so 0.75 gives 0.875.
    EXPECT_FLOAT_EQ(Quadratic::InOut(0), 0);
    EXPECT_FLOAT_EQ(Quadratic::InOut(0.25f), 0.125f);
    EXPECT_FLOAT_EQ(Quadratic::InOut(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Quadratic::InOut(0.75f), 0.875f);
    EXPECT_FLOAT_EQ(Quadratic::InOut(1), 1);
    for (float t : {0.0f, 0.2f, 0.5f, 0.7f, 1.0f}) {
        // The spike rises to 1 at the middle and falls back to 0: 0.2 gives 0.4 squared, 0.16, and
        // 0.7 gives 0.6 squared, 0.36.
        const float m = 2 * std::min(t, 1 - t);
        EXPECT_FLOAT_EQ(Quadratic::Spike(t), m * m) << t;
    }
}

TEST_F(ScopeTest, EachNestIsAimedByDragAndShotByPressWithARecoilAndTheCartridgesFillFromTheEnd) {
    Enter("Scope", Unlocked());
    EXPECT_EQ(CartridgeSprites(), (std::vector<std::string>{"Temple/cartridge", "Temple/cartridge", "Temple/cartridge"}));
    for (size_t i = 0; i < Nests.size(); ++i) {
        const std::string checkpoint = "SHOT_NEST_" + std::to_string(i + 1);
        // Off the centre but within reach, so that the shot has a glide to make, about 0.45 units.
        Aim(Nests[i], {0.4f, -0.2f, 0});
        ASSERT_FALSE(HasReached(checkpoint));
        // The cartridge is spent as the shot goes off, before the recoil ends and the nest counts.
        pointer.TapAtWorld({0.3f, 1.8f, 0});
        ASSERT_TRUE(StepUntil([&] { return Scope().HasFiredAt(checkpoint); })) << Nests[i];
        EXPECT_FALSE(HasReached(checkpoint));
        EXPECT_EQ(UsedCartridges(), i + 1) << Nests[i];
        const float lowest = WaitForTheShot();
        EXPECT_TRUE(HasReached(checkpoint)) << Nests[i];
        // Centred under the crosshair, after dipping by the recoil.
        EXPECT_LT(Engine::Vector3::Distance(NestAt(Nests[i]), {}), 1e-3f) << Nests[i];
        // The nest started 0.2 below the crosshair, so the layer ends 0.2 higher than it began; a
        // gap above 0.25 can only come from a dip below the starting height.
        EXPECT_LT(lowest, Forest().y - 0.25f) << Nests[i];
        EXPECT_EQ(PositionOf("Sparks").x, 0);
        // Sparks hangs on the scope and not on the forest, so sliding the layer does not carry it
        // off.
        EXPECT_EQ(Find("Sparks").Parent(), &Find("Scope"));
    }
    EXPECT_EQ(CartridgeSprites(), (std::vector<std::string>{"Temple/cartridge_used", "Temple/cartridge_used",
                                                            "Temple/cartridge_used"}));
    EXPECT_FALSE(HasReached("SPRUNG_TRAP"));
    ExpectNoWarnings();
}

TEST_F(ScopeTest, ThePressFiresOnlyWithinTheRadiusAndAShotNestStartsADragInstead) {
    Enter("Scope", Unlocked({"SHOT_NEST_2"}));
    // The number of shot nests picks the used cartridges, not which nest it was: nest 2 alone
    // takes the third cartridge.
    EXPECT_EQ(CartridgeSprites(), (std::vector<std::string>{"Temple/cartridge", "Temple/cartridge", "Temple/cartridge_used"}));
    const float radius = Scope().radius;
    const Engine::Vector3 press{0.3f, 1.8f, 0};

    // Just outside the radius: the press starts a drag and nothing is shot.
    Find("Forest/Nest1").GetTransform().SetPosition({radius + 0.01f, 0, 0});
    // Pressed without a release, so that the state can be checked while the pointer is down. Reach
    // is measured from the crosshair to the nest, not from the press.
    pointer.PressAtWorld(press);
    Step();
    EXPECT_EQ(Scope().State(), GunState::MOVING);
    EXPECT_TRUE(Scope().Dragging);
    pointer.ReleaseAtWorld(press);
    Step();
    EXPECT_FALSE(Scope().Dragging);

    // Exactly on it: the press fires; a drag during the shot leaves the glide alone.
    Find("Forest/Nest1").GetTransform().SetPosition({radius, 0, 0});
    pointer.PressAtWorld(press);
    Step();
    EXPECT_EQ(Scope().State(), GunState::SHOOTING);
    EXPECT_FALSE(Scope().Dragging);
    pointer.ReleaseAtWorld(press);
    Step();
    pointer.DragWorld({-2, -2, 0}, {2, 2, 0}, 3);
    ASSERT_TRUE(StepUntil([&] { return Scope().State() == GunState::MOVING; }));
    EXPECT_TRUE(HasReached("SHOT_NEST_1"));
    EXPECT_LT(Engine::Vector3::Distance(NestAt("Nest1"), {}), 1e-3f);
    EXPECT_EQ(CartridgeSprites(), (std::vector<std::string>{"Temple/cartridge", "Temple/cartridge_used", "Temple/cartridge_used"}));

    // The shot nest 2 right under the crosshair: the press drags.
    Aim("Nest2");
    pointer.PressAtWorld(press);
    Step();
    EXPECT_TRUE(Scope().Dragging);
    pointer.ReleaseAtWorld(press);
    Step();
    EXPECT_EQ(Scope().State(), GunState::MOVING);
    ExpectNoWarnings();
}

TEST_F(ScopeTest, DraggingStopsAtTheBoundsButTheGlideMayPassThem) {
    Enter("Scope", Unlocked());
    const auto& scope = Scope();
    // Each stroke asks for 5.8 by 4.8 units, and two of them overshoot the upper corner; the layer
    // must land exactly on it.
    pointer.DragWorld({-2.9f, -2.4f, 0}, {2.9f, 2.4f, 0}, 4);
    pointer.DragWorld({-2.9f, -2.4f, 0}, {2.9f, 2.4f, 0}, 4);
    EXPECT_FLOAT_EQ(Forest().x, scope.max.x);
    EXPECT_FLOAT_EQ(Forest().y, scope.max.y);
    // Crossing from the upper corner to the lower takes three strokes of 5.4 by 4.4, 16.2 by 13.2
    // units in all.
    pointer.DragWorld({2.5f, 2.0f, 0}, {-2.9f, -2.4f, 0}, 4);
    pointer.DragWorld({2.5f, 2.0f, 0}, {-2.9f, -2.4f, 0}, 4);
    pointer.DragWorld({2.5f, 2.0f, 0}, {-2.9f, -2.4f, 0}, 4);
    EXPECT_FLOAT_EQ(Forest().x, scope.min.x);
    EXPECT_FLOAT_EQ(Forest().y, scope.min.y);
}

// Two nests inside the radius at one press: only the first of the list is shot, and the layer
// ends with it under the crosshair.
TEST_F(ScopeTest, OfSeveralNestsInReachOnlyTheFirstIsShot) {
    Enter("Scope", Unlocked());
    // As children of the forest the nests move along with it, so aiming at nest 1 leaves the other
    // two 0.3 to either side of the crosshair.
    Find("Forest/Nest3").GetTransform().SetPosition(NestAt("Nest1") + Engine::Vector3{0.3f, 0, 0});
    Find("Forest/Nest2").GetTransform().SetPosition(NestAt("Nest1") - Engine::Vector3{0.3f, 0, 0});
    Aim("Nest1");
    FireAndWait();
    EXPECT_TRUE(HasReached("SHOT_NEST_1"));
    EXPECT_FALSE(HasReached("SHOT_NEST_2"));
    EXPECT_FALSE(HasReached("SHOT_NEST_3"));
    EXPECT_LT(Engine::Vector3::Distance(NestAt("Nest1"), {}), 1e-3f);
    // The next press takes the next one in reach.
    FireAndWait();
    // Nest 1 is centred but already shot, and nests 2 and 3 are equally far at 0.3, so their order
    // in the list decides.
    EXPECT_TRUE(HasReached("SHOT_NEST_2"));
    EXPECT_FALSE(HasReached("SHOT_NEST_3"));
}

TEST_F(ScopeTest, TheSackFallsOnceWhenTapped) {
    Enter("Scope", Unlocked());
    // With the plates solved the sack is found under SackTrap, where a tap reaches it; the
    // checkpoint and the fallen sack are then awaited one after the other.
    Tap("Forest/Trap/SackTrap/Sack");
    ASSERT_TRUE(StepUntil([] { return HasReached("SPRUNG_TRAP"); }, 1));
    ASSERT_TRUE(StepUntil([&] { return world.FindAny("Forest/Trap/SackFallen/Sack") != nullptr; }, 1));
    EXPECT_EQ(Scope().State(), GunState::MOVING);
    ExpectNoWarnings();
}

TEST_F(ScopeTest, BeforeThePlatesTheSackHangsOutOfReach) {
    Enter("Scope", Seed{{"SOLVED_PATH_BOARD"}});
    ASSERT_NE(world.FindAny("Forest/Trap/SackHanging/Sack"), nullptr);
    pointer.TapAtWorld(PositionOf("Forest/Trap/SackHanging/Sack"));
    Step(5);
    EXPECT_FALSE(HasReached("SPRUNG_TRAP"));
}

}  // namespace
