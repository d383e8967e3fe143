/*
 * Drags the courtyard's three fire urns between slots and checks the fire colour and symbol in
 * each stage of the story. The seeded checkpoints choose the stage: a colour that depends on the
 * slot at first, one shared colour with symbols after the bags, and grey without symbols after the
 * pedestals. Changes take time, so the tests read the transition flags right after an action to
 * see which urn is changing, and wait for all urns to settle before comparing final values.
 */
#include "tests/Chapters/Temple/TempleRoomFixture.h"

#include "Chapters/Chapter10/Stories/TempleStory/FireUrns/FireBehaviour.h"
#include "Chapters/Chapter10/Stories/TempleStory/FireUrns/FireUrnBehaviour.h"
#include "Chapters/Chapter10/Stories/TempleStory/FireUrns/SymbolBehaviour.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"

namespace {

using Game::FireBehaviour;
using Game::FireState;
using Game::FireUrnBehaviour;
using State = FireUrnBehaviour::FireUrnState;

const Engine::Color Red{1, 0.25f, 0.2f, 1};
const Engine::Color Blue{0.3f, 0.5f, 1, 1};
const Engine::Color Phase2{1, 0.7f, 0.25f, 1};
const Engine::Color Idle{0.55f, 0.55f, 0.6f, 1};

class FireUrnsTest : public TempleRoomTest {
protected:
    // The path board is part of every seed built here; later checkpoints are appended after it, so
    // callers list them in story order.
    Seed Progress(std::vector<std::string> more = {}, std::map<std::string, std::string> stored = {}) {
        Seed seed{{"SOLVED_PATH_BOARD"}, std::move(stored)};
        seed.reached.insert(seed.reached.end(), more.begin(), more.end());
        return seed;
    }
    Seed Bags(std::map<std::string, std::string> stored = {}) {
        return Progress({"OPENED_LEAVES", "PICKED_UP_HAMMER", "OPENED_BELL_CAGE", "RANG_BELLS", "PICKED_UP_AXE",
                         "CUT_TREE", "PICKED_UP_LOG", "SAWED_LOG", "SOLVED_BOAR_TEETH", "SOLVED_BAGS"},
                        std::move(stored));
    }
    static std::string Urn(int k) { return "Urns/Urn" + std::to_string(k); }
    FireUrnBehaviour& Behaviour(int k) { return Get<FireUrnBehaviour>(Urn(k)); }
    FireBehaviour& Fire(int k) { return Get<FireBehaviour>(Urn(k) + "/Fire"); }
    Game::SymbolBehaviour& Symbol(int k) { return Get<Game::SymbolBehaviour>(Urn(k) + "/Symbol"); }
    std::string SymbolShown(int k) {
        const auto& sprite = Get<Engine::SpriteRenderer>(Urn(k) + "/Symbol").GetSprite();
        return sprite ? sprite->Name() : "<none>";
    }
    // True only when none of the three urns is changing colour or symbol, so one busy urn is
    // enough to keep a wait going.
    bool Settled() {
        for (int k = 1; k <= 3; ++k) {
            if (Behaviour(k).transitioningColor() || Behaviour(k).transitioningSymbol()) return false;
        }
        return true;
    }
    void DragUrn(int k, const std::string& slot) {
        Drag(Urn(k), PositionOf("Urns/" + slot));
        Step();
    }
    // Alpha is left out of the comparison; only red, green and blue have to match.
    static void ExpectColor(const Engine::Color& actual, const Engine::Color& expected, const std::string& what) {
        EXPECT_NEAR(actual.r, expected.r, 1e-4f) << what;
        EXPECT_NEAR(actual.g, expected.g, 1e-4f) << what;
        EXPECT_NEAR(actual.b, expected.b, 1e-4f) << what;
    }
};

TEST_F(FireUrnsTest, BeforeTheBagsTheFireTakesTheColourOfTheSlotItIsDraggedTo) {
    Enter("Courtyard", Progress());
    ASSERT_TRUE(StepUntil([&] { return Settled(); }));
    EXPECT_EQ(Behaviour(1).State(), State::PHASE1);
    ExpectColor(Fire(1).CurrentColor(), Red, "urn 1 at home");
    EXPECT_EQ(SymbolShown(1), "<none>");
    EXPECT_LT(Engine::Vector3::Distance(PositionOf(Urn(1)), PositionOf("Urns/SlotA")), 1e-4f);

    DragUrn(1, "SlotC");
    // The stored number is an index into the urn's own slots, not a fixed number for each slot:
    // for urn 1, slots A, B and C are 0, 1 and 2.
    EXPECT_EQ(Stored("TempleFireUrn_1"), "2");
    EXPECT_EQ(Fire(1).State, FireState::CHANGING);
    // A press during the change is refused: the urn stays.
    const Engine::Vector3 before = PositionOf(Urn(1));
    Drag(Urn(1), PositionOf("Urns/SlotB"));
    EXPECT_LT(Engine::Vector3::Distance(PositionOf(Urn(1)), before), 1e-4f);
    ASSERT_TRUE(StepUntil([&] { return Settled(); }));
    ExpectColor(Fire(1).CurrentColor(), Blue, "urn 1 on slot C");

    // Dropped far from every slot: back to the stored slot, nothing stored.
    Drag(Urn(1), PositionOf(Urn(1)) + Engine::Vector3{0, 1.2f, 0});
    EXPECT_LT(Engine::Vector3::Distance(PositionOf(Urn(1)), PositionOf("Urns/SlotC")), 1e-4f);
    EXPECT_EQ(Stored("TempleFireUrn_1"), "2");
    ASSERT_TRUE(StepUntil([&] { return Settled(); }));
    ExpectNoWarnings();
}

TEST_F(FireUrnsTest, DamagedStoredSlotsReadAsTheFirstOrAreClamped) {
    // "seven" is not a number and reads as 0, "9" is clamped to 2 and "-4" to 0. Slot order
    // differs by urn, so index 2 is slot A for urn 2 and index 0 is slot C for urn 3. Urns 1 and 2
    // may therefore share a place.
    Enter("Courtyard", Progress({}, {{"TempleFireUrn_1", "seven"}, {"TempleFireUrn_2", "9"}, {"TempleFireUrn_3", "-4"}}));
    Step();
    EXPECT_LT(Engine::Vector3::Distance(PositionOf(Urn(1)), PositionOf("Urns/SlotA")), 1e-4f);
    EXPECT_LT(Engine::Vector3::Distance(PositionOf(Urn(2)), PositionOf("Urns/SlotA")), 1e-4f);  // its last slot
    EXPECT_LT(Engine::Vector3::Distance(PositionOf(Urn(3)), PositionOf("Urns/SlotC")), 1e-4f);  // its first slot
}

TEST_F(FireUrnsTest, AfterTheBagsOnlyTheFirstUrnAnimatesAndDraggingChangesTheSymbol) {
    Enter("Courtyard", Bags());
    EXPECT_EQ(Behaviour(1).State(), State::PHASE2);
    EXPECT_TRUE(Behaviour(1).transitioningColor());
    EXPECT_FALSE(Behaviour(2).transitioningColor());
    EXPECT_FALSE(Behaviour(3).transitioningColor());
    // The flag is already stored while urn 1 is still changing, so leaving early does not bring
    // the animation back on the next visit.
    EXPECT_EQ(Stored(FireUrnBehaviour::Phase2AnimationKey), FireUrnBehaviour::AnimationRan);
    ASSERT_TRUE(StepUntil([&] { return Settled(); }));
    const std::vector<std::string> symbols = {"Temple/Cipher/sun", "Temple/Cipher/moon", "Temple/Cipher/snake"};
    for (int k = 1; k <= 3; ++k) {
        ExpectColor(Fire(k).CurrentColor(), Phase2, "urn " + std::to_string(k));
        EXPECT_EQ(SymbolShown(k), symbols[static_cast<size_t>(k - 1)]) << k;
    }

    DragUrn(1, "SlotB");
    EXPECT_TRUE(Behaviour(1).transitioningSymbol());
    ASSERT_TRUE(StepUntil([&] { return Settled(); }));
    // Slot B has index 1, which selects the second symbol, the moon. In this stage a move changes
    // the symbol and leaves the colour alone.
    EXPECT_EQ(SymbolShown(1), "Temple/Cipher/moon");
    EXPECT_EQ(Stored("TempleFireUrn_1"), "1");
    ExpectColor(Fire(1).CurrentColor(), Phase2, "urn 1 moved");

    // The next visit shows the second phase at once.
    Enter("Courtyard", Seed());
    EXPECT_TRUE(Settled());
    EXPECT_EQ(SymbolShown(1), "Temple/Cipher/moon");
    ExpectNoWarnings();
}

TEST_F(FireUrnsTest, OnceThePedestalsAreSolvedTheFiresIdleWithoutSymbols) {
    // With the second phase marked as already run, the colour change seen on urn 1 below is the
    // one to the idle colour.
    Seed seed = Bags({{FireUrnBehaviour::Phase2AnimationKey, FireUrnBehaviour::AnimationRan}});
    seed.reached.push_back("SOLVED_PEDESTALS");
    Enter("Courtyard", seed);
    EXPECT_TRUE(Behaviour(1).transitioningColor());
    EXPECT_FALSE(Behaviour(2).transitioningColor());
    ASSERT_TRUE(StepUntil([&] { return Settled(); }));
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(Behaviour(k).State(), State::IDLE);
        ExpectColor(Fire(k).CurrentColor(), Idle, "urn " + std::to_string(k));
        EXPECT_EQ(SymbolShown(k), "<none>") << k;
    }
    DragUrn(2, "SlotA");
    // Idle urns can still be dragged and their slot is still stored, 2 being slot A for urn 2, but
    // the move starts no transition.
    EXPECT_EQ(Stored("TempleFireUrn_2"), "2");
    EXPECT_TRUE(Settled());
    ExpectColor(Fire(2).CurrentColor(), Idle, "urn 2 moved");
}

}  // namespace
