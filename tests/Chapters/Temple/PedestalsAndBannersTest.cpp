#include "tests/Chapters/Temple/TempleRoomFixture.h"

#include "Chapters/Chapter10/Stories/TempleStory/Banners/BannerSymbolBehaviour.h"
#include "Chapters/Chapter10/Stories/TempleStory/Cipher/TempleCipherRoot.h"
#include "Chapters/Chapter10/Stories/TempleStory/Cipher/TempleCipherSymbol.h"
#include "Chapters/Chapter10/Stories/TempleStory/FireUrns/FireUrnBehaviour.h"
#include "Chapters/Chapter10/Stories/TempleStory/Pedestals/PedestalItemBehaviour.h"
#include "Chapters/Chapter10/Stories/TempleStory/Pedestals/PedestalItemsControllerBehaviour.h"
#include "Chapters/Chapter10/Stories/TempleStory/TempleSlots.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using Game::BannerSymbolBehaviour;
using Game::PedestalItemBehaviour;

// The shrine's idols start as snake, sun, moon on pedestals 0, 1, 2 and belong as sun, moon,
// snake: the order of the urn symbols in the courtyard from left to right.
class PedestalsTest : public TempleRoomTest {
protected:
    static constexpr float SnapEps = 1.5f;

    void EnterShrine(Seed seed = {}) {
        ASSERT_NO_FATAL_FAILURE(EnterBefore("Shrine", "SOLVED_PEDESTALS", std::move(seed)));
    }
    PedestalItemBehaviour& Idol(const std::string& name) { return Get<PedestalItemBehaviour>(name); }
    static std::string ParentKey(const std::string& idol) { return PedestalItemBehaviour::EnvKeyPrefix + idol; }
    std::string PedestalOf(const std::string& idol) {
        const auto* parent = Find(idol).GetTransform().Parent();
        return parent ? parent->GetGameObject().Name() : "<none>";
    }
    Engine::Vector3 Pedestal(int i) { return PositionOf("Pedestals/Pedestal" + std::to_string(i)); }
    // Dropped onto the pedestal's spot (or beside it), then the frame after the release.
    void DragIdol(const std::string& idol, const Engine::Vector3& to) {
        Drag(idol, to);
        Step();
    }
    void ExpectOn(const std::string& idol, int pedestal) {
        EXPECT_EQ(PedestalOf(idol), "Pedestal" + std::to_string(pedestal)) << idol;
        EXPECT_LT(Engine::Vector3::Distance(PositionOf(idol), Pedestal(pedestal)), 1e-4f) << idol;
    }
    bool SwapSoundPlaying() { return Get<Engine::AudioSource>("SwapSound").IsPlaying(); }
};

TEST_F(PedestalsTest, BeforeTheBagsTheShrineIsBehindAGrate) {
    ASSERT_NO_FATAL_FAILURE(EnterBefore("Shrine", "SOLVED_BAGS"));
    EXPECT_NE(ShippedRoomTest::Find("PedestalPuzzle/PedestalsSealed/Grate"), nullptr);
    EXPECT_EQ(ShippedRoomTest::Find("PedestalPuzzle/PedestalItems"), nullptr);
    ExpectNoWarnings();
}

TEST_F(PedestalsTest, TheIdolsSwappedIntoOrderSolveThePedestalsAndStayLocked) {
    EnterShrine();
    ASSERT_TRUE(StepUntil([&] { return Idol("SunIdol").Interactable(); }));
    ExpectOn("SnakeIdol", 0);
    ExpectOn("SunIdol", 1);
    ExpectOn("MoonIdol", 2);

    // Dropped beyond the snap radius of every pedestal: back, silent, nothing stored.
    DragIdol("SunIdol", Pedestal(1) + Engine::Vector3{0, SnapEps + 0.05f, 0});
    ExpectOn("SunIdol", 1);
    EXPECT_FALSE(SwapSoundPlaying());
    EXPECT_EQ(Stored(ParentKey("SunIdol")), "<none>");

    // Dropped just inside the radius of its own pedestal: back, with the sound, stored again.
    DragIdol("SunIdol", Pedestal(1) + Engine::Vector3{0, SnapEps - 0.05f, 0});
    ExpectOn("SunIdol", 1);
    EXPECT_TRUE(SwapSoundPlaying());
    EXPECT_EQ(Stored(ParentKey("SunIdol")), "Pedestal1");
    EXPECT_EQ(Stored(ParentKey("SnakeIdol")), "<none>");

    DragIdol("SunIdol", Pedestal(0) + Engine::Vector3{0.4f, -0.3f, 0});
    ExpectOn("SunIdol", 0);
    ExpectOn("SnakeIdol", 1);
    EXPECT_EQ(Stored(ParentKey("SunIdol")), "Pedestal0");
    EXPECT_EQ(Stored(ParentKey("SnakeIdol")), "Pedestal1");
    EXPECT_FALSE(HasReached("SOLVED_PEDESTALS"));

    DragIdol("MoonIdol", Pedestal(1));
    ExpectOn("MoonIdol", 1);
    ExpectOn("SnakeIdol", 2);
    EXPECT_TRUE(HasReached("SOLVED_PEDESTALS"));
    for (const char* idol : {"SunIdol", "MoonIdol", "SnakeIdol"}) EXPECT_FALSE(Idol(idol).Interactable()) << idol;
    DragIdol("SunIdol", Pedestal(2));
    ExpectOn("SunIdol", 0);

    // The next visit puts the idols where they were left, locked.
    Enter("Shrine");
    Step(2);
    ExpectOn("SunIdol", 0);
    ExpectOn("MoonIdol", 1);
    ExpectOn("SnakeIdol", 2);
    DragIdol("SnakeIdol", Pedestal(0));
    ExpectOn("SnakeIdol", 2);
    EXPECT_FALSE(Idol("SnakeIdol").Interactable());
    ExpectNoWarnings();
}

// A stored pedestal that the shrine does not have leaves the idol on the pedestal the scene gives
// it, with a warning; the puzzle plays on.
TEST_F(PedestalsTest, AStoredPedestalNoPedestalHasKeepsTheIdolOnItsScenePedestal) {
    EnterShrine({{}, {{ParentKey("SunIdol"), "Pedestal9"}}});
    ASSERT_TRUE(StepUntil([&] { return Idol("SunIdol").Interactable(); }));
    ExpectOn("SunIdol", 1);
    EXPECT_TRUE(Logged(Engine::LogLevel::Warning, "the stored pedestal 'Pedestal9' is not among its pedestals"));
    DragIdol("SunIdol", Pedestal(0));
    DragIdol("MoonIdol", Pedestal(1));
    EXPECT_TRUE(HasReached("SOLVED_PEDESTALS"));
}

// A damaged save puts two idols on one pedestal and none on another. A drop then finds the empty
// pedestal unsolved, a swap onto the pedestal of two moves both, and the idols can still be put
// in order.
TEST_F(PedestalsTest, TwoIdolsOnOnePedestalMoveTogetherAndAnEmptyPedestalIsNotSolved) {
    EnterShrine({{}, {{ParentKey("SunIdol"), "Pedestal0"}, {ParentKey("SnakeIdol"), "Pedestal2"}}});
    ASSERT_TRUE(StepUntil([&] { return Idol("SunIdol").Interactable(); }));
    ExpectOn("SunIdol", 0);
    ExpectOn("MoonIdol", 2);
    ExpectOn("SnakeIdol", 2);
    EXPECT_EQ(Find("Pedestals/Pedestal1").GetTransform().ChildCount(), 0u);

    DragIdol("SunIdol", Pedestal(0) + Engine::Vector3{0, 2 * SnapEps, 0});  // returns: the check sees pedestal 1 empty
    EXPECT_FALSE(HasReached("SOLVED_PEDESTALS"));

    DragIdol("SunIdol", Pedestal(2));
    ExpectOn("SunIdol", 2);
    ExpectOn("MoonIdol", 0);
    ExpectOn("SnakeIdol", 0);
    EXPECT_EQ(Stored(ParentKey("MoonIdol")), "Pedestal0");
    EXPECT_EQ(Stored(ParentKey("SnakeIdol")), "Pedestal0");

    // Of the two on one spot the later in the pedestal, the snake, is in front and takes the press.
    DragIdol("SnakeIdol", Pedestal(1));
    ExpectOn("SnakeIdol", 1);
    ExpectOn("MoonIdol", 0);
    DragIdol("SunIdol", Pedestal(0));
    DragIdol("MoonIdol", Pedestal(1));
    ExpectOn("SunIdol", 0);
    ExpectOn("MoonIdol", 1);
    ExpectOn("SnakeIdol", 2);
    EXPECT_TRUE(HasReached("SOLVED_PEDESTALS"));
}

TEST(TempleSlotsTest, TheNearestPlaceWithinTheRadiusLaterAtEqualDistance) {
    Engine::Testing::TestWorld world;
    auto& a = world.CreateObject("A").GetTransform();
    auto& b = world.CreateObject("B").GetTransform();
    a.SetPosition({-1, 0, 0});
    b.SetPosition({1, 0, 0});
    const std::vector<const Engine::Transform*> places = {&a, nullptr, &b};
    struct Case {
        Engine::Vector3 here;
        std::optional<size_t> expected;
    };
    for (const auto& [here, expected] : std::vector<Case>{{{0, 0, 0}, 2},      // equal: the later
                                                          {{-0.1f, 0, 0}, 0},  // nearer the first
                                                          {{-1, 1.5f, 0}, 0},  // exactly at the radius
                                                          {{-1, 1.5001f, 0}, std::nullopt},
                                                          {{1, 0, 1.6f}, std::nullopt}}) {  // depth counts
        EXPECT_EQ(Game::NearestWithin(here, places, 1.5f), expected) << here.x << "," << here.y << "," << here.z;
    }
}

// Four banners over the courtyard: each reads an urn's slot key until the pedestals are solved,
// then dissolves once into its letter of the bird-house code.
class BannersTest : public TempleRoomTest {
protected:
    static std::string Banner(int n) { return "Banners/Banner" + std::to_string(n); }
    BannerSymbolBehaviour& Behaviour(int n) { return Get<BannerSymbolBehaviour>(Banner(n)); }
    std::string Shown(int n) {
        const auto& sprite = Get<Engine::SpriteRenderer>(Banner(n) + "/Symbol").GetSprite();
        return sprite ? sprite->Name() : "<none>";
    }
    float Value(int n) {
        return Get<Engine::SpriteRenderer>(Banner(n) + "/Symbol")
            .GetMaterial()
            .GetFloat(BannerSymbolBehaviour::ValueParameter);
    }
    std::vector<std::string> AllShown() {
        std::vector<std::string> shown;
        for (int n = 1; n <= 4; ++n) shown.push_back(Shown(n));
        return shown;
    }
    bool AnyDissolving() {
        for (int n = 1; n <= 4; ++n) {
            if (Behaviour(n).Dissolving()) return true;
        }
        return false;
    }
    // The bird-house code, spelled with the pictures of its wheel symbols.
    std::vector<std::string> BirdHouseCodePictures() {
        Enter("BirdHouse");
        std::string code;
        for (auto* root : Engine::World::Current().FindObjectsOfType<Game::TempleCipherRoot>())
            code = root->CorrectCode();
        EXPECT_EQ(code.size(), 4u);
        std::map<char, std::string> pictures;
        for (auto* symbol : Engine::World::Current().FindObjectsOfType<Game::TempleCipherSymbol>()) {
            if (const auto* sprite = symbol->GetComponent<Engine::SpriteRenderer>(); sprite && sprite->GetSprite()) {
                pictures[symbol->CodeCharacter()] = sprite->GetSprite()->Name();
            }
        }
        std::vector<std::string> spelled;
        for (char character : code) spelled.push_back(pictures.count(character) ? pictures[character] : "?");
        return spelled;
    }
};

TEST_F(BannersTest, BeforeThePedestalsEachBannerShowsTheSymbolOfItsUrnsSlot) {
    // Urn 1 on its slot 1 (B), urn 2 beyond its slots (its last, A), urn 3 unreadable (its first, C).
    ASSERT_NO_FATAL_FAILURE(
        EnterBefore("Courtyard", "SOLVED_PEDESTALS",
                    {{}, {{"TempleFireUrn_1", "1"}, {"TempleFireUrn_2", "7"}, {"TempleFireUrn_3", "x"}}}));
    EXPECT_EQ(AllShown(), (std::vector<std::string>{"Temple/Cipher/moon", "Temple/Cipher/sun", "Temple/Cipher/snake",
                                                    "Temple/Cipher/snake"}));
    auto& urn = Get<Game::FireUrnBehaviour>("Urns/Urn1");
    ASSERT_TRUE(StepUntil([&] { return !urn.transitioningSymbol() && !urn.transitioningColor(); }));

    // An urn dragged to another slot shows on its banner at the next visit.
    Drag("Urns/Urn1", PositionOf("Urns/SlotA"));
    Step();
    EXPECT_EQ(Stored("TempleFireUrn_1"), "0");
    EXPECT_EQ(Shown(1), "Temple/Cipher/moon");
    Enter("Courtyard");
    EXPECT_EQ(Shown(1), "Temple/Cipher/sun");
    EXPECT_FALSE(AnyDissolving());
    // The unreadable slot is said, naming it, and nothing else is.
    for (const auto& entry : Log().Entries()) {
        if (entry.level >= Engine::LogLevel::Warning) EXPECT_NE(entry.message.find("\"x\" of \"TempleFireUrn_3\""), std::string::npos) << entry.message;
    }
    EXPECT_TRUE(Logged(Engine::LogLevel::Warning, "\"x\" of \"TempleFireUrn_3\""));
}

TEST_F(BannersTest, SolvingThePedestalsDissolvesTheBannersOnceIntoTheBirdHouseCode) {
    ASSERT_NO_FATAL_FAILURE(EnterBefore("Shrine", "SOLVED_PEDESTALS"));
    ASSERT_TRUE(StepUntil([&] { return Get<PedestalItemBehaviour>("SunIdol").Interactable(); }));
    Drag("SunIdol", PositionOf("Pedestals/Pedestal0"));
    Step();
    Drag("MoonIdol", PositionOf("Pedestals/Pedestal1"));
    Step();
    ASSERT_TRUE(HasReached("SOLVED_PEDESTALS"));
    const auto code = BirdHouseCodePictures();

    Enter("Courtyard");
    for (int n = 1; n <= 4; ++n) {
        EXPECT_TRUE(Behaviour(n).Dissolving()) << n;
        EXPECT_EQ(Stored(BannerSymbolBehaviour::AnimationKeyPrefix + std::string("Banner") + std::to_string(n)),
                  BannerSymbolBehaviour::AnimationRan);
    }
    const float before = Value(1);
    StepSeconds(0.5);
    EXPECT_LT(Value(1), before) << "fading out";
    ASSERT_TRUE(StepUntil([&] { return !AnyDissolving(); }));
    EXPECT_EQ(AllShown(), code);
    EXPECT_GT(Value(1), 0.95f);

    Enter("Courtyard");
    EXPECT_FALSE(AnyDissolving());
    EXPECT_EQ(AllShown(), code);
    ExpectNoWarnings();
}

}  // namespace
