// The hub's map of finished chapters: roads, colour regions, and the dissolving cover.

#include "Engine/Render/SpriteRenderer.h"
#include "Framework/ChapterSelection/ChapterProgressAnimationBehaviour.h"
#include "Framework/ChapterSelection/CoverSpriteBehaviour.h"
#include "Framework/ChapterSelection/MapRoadBehaviour.h"
#include "GameController/ChapterProgress/ChapterProgressService.h"
#include "tests/Framework/ChapterSelection/HubTestSupport.h"

#include <fmt/format.h>

namespace HubTests {
namespace {

// Reads the map as it is drawn: each road as the alphas of its four pieces, each colour region as
// a threshold on the map's material.
class ChapterMapTest : public HubTest {
protected:
    std::vector<float> RoadAlphas(const std::string& road) const {
        std::vector<float> alphas;
        for (int piece = 0; piece < 4; ++piece) {
            alphas.push_back(Get<Engine::SpriteRenderer>(fmt::format("Map/{0}/Piece{1}", road, piece)).GetColor().a);
        }
        return alphas;
    }
    Engine::Material& MapMaterial() const { return Get<Engine::SpriteRenderer>("Map").GetMaterial(); }
    Game::ChapterProgressAnimationBehaviour& Map() const { return Get<Game::ChapterProgressAnimationBehaviour>("Map"); }
};

TEST_F(ChapterMapTest, FinishedChaptersShowTheirRoadsAndTheLastOneIsDrawnIn) {
    using Alphas = std::vector<float>;
    const Alphas hidden{0, 0, 0, 0}, shown{1, 1, 1, 1};
    struct Row {
        const char* what;
        std::vector<std::pair<const char*, const char*>> solved;
        bool homeWithoutRoad;
        // After the map's first frame, and once every animation has ended.
        Alphas home, catacombs, homeAfter, catacombsAfter;
        std::vector<std::pair<const char*, float>> thresholdsAtOnce, thresholdsAfter;
    };
    // A chapter finished earlier has its road and colour complete in the map's first frame; the
    // one finished last is drawn in from there. The third row solves only Chapter8, yet Chapter7
    // counts as finished before it, so Road7 is shown at once while Road8 starts hidden.
    const Row rows[] = {
        {"nothing finished", {}, false, hidden, hidden, hidden, hidden, {}, {}},
        {"the Home story finished", {{"Chapter7", "HomeStory"}}, false, hidden, hidden, shown, hidden, {},
         {{"_Threshold7", 0.25f}}},
        {"Home and Catacombs finished", {{"Chapter8", "CatacombsStory"}}, false, shown, hidden, shown, shown,
         {{"_Threshold7", 0.25f}}, {{"_Threshold7", 0.25f}, {"_Threshold8", 0.5f}}},
        // The road left out keeps its authored look.
        {"an entry without a road still fills its colour", {{"Chapter7", "HomeStory"}}, true, shown, hidden, shown,
         hidden, {}, {{"_Threshold7", 0.25f}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The saved progress and the cached services must go before SolveStory, or a row would
        // start with the stories of the rows before it.
        Game::ChapterProgressService::Instance().ClearFile();
        Game::ProviderRegistry::ResetAll();
        for (const auto& [chapter, story] : row.solved)
            Game::ChapterProgressService::Instance().SolveStory(chapter, story);
        world.LoadScene("PictureNavigatorScene");
        // The road is taken away after the load but before the first frame, in which the map reads
        // its chapters and starts its animations.
        if (row.homeWithoutRoad) Map().chapters[0].Road.Reset();
        world.Step();

        EXPECT_EQ(RoadAlphas("Road7"), row.home);
        EXPECT_EQ(RoadAlphas("Road8"), row.catacombs);
        EXPECT_EQ(RoadAlphas("Road9"), hidden);
        for (const auto& [label, value] : row.thresholdsAtOnce)
            EXPECT_EQ(MapMaterial().GetFloat(label), value) << label;
        world.StepSeconds(3);
        EXPECT_EQ(RoadAlphas("Road7"), row.homeAfter);
        EXPECT_EQ(RoadAlphas("Road8"), row.catacombsAfter);
        EXPECT_EQ(RoadAlphas("Road10"), hidden);
        for (const auto& [label, value] : row.thresholdsAfter) EXPECT_EQ(MapMaterial().GetFloat(label), value) << label;
        // A threshold that is absent, not merely 0, shows that the map has not written to the
        // region of an unfinished chapter.
        for (const char* untouched : {"_Threshold9", "_Threshold10"}) EXPECT_FALSE(MapMaterial().HasFloat(untouched));
        if (row.solved.empty()) {
            EXPECT_FALSE(MapMaterial().HasFloat("_Threshold7"));
        }
    }
}

TEST_F(ChapterMapTest, TheRoadOfTheChapterFinishedLastIsDrawnPieceByPiece) {
    struct Sample {
        int frame;  // frames of 1/16 s after the map's first frame
        std::vector<float> alphas;
        bool animPlaying;
    };
    // Piece n, counted from 0, starts at frame 8n and gains 1/16 a frame when its fade takes 1 s.
    // At frame 31 the third piece, started at 16, is at 15/16 = 0.9375, and the fourth, started at
    // 24, at 7/16 = 0.4375. With a fade of 0 s the second piece is absent at frame 7 and full at
    // frame 8.
    struct Row {
        const char* what;
        float transitionTime;
        std::vector<Sample> samples;
    };
    // Four pieces over 2 s: one starts every 0.5 s.
    const Row rows[] = {
        {"each piece fades in over 1 s",
         1.0f,
         {{0, {0, 0, 0, 0}, true},
          {4, {0.25f, 0, 0, 0}, true},
          {12, {0.75f, 0.25f, 0, 0}, true},
          {31, {1, 1, 0.9375f, 0.4375f}, true},
          {32, {1, 1, 1, 0.5f}, false},  // the reveal has ended; its last piece still fades
          {40, {1, 1, 1, 1}, false}}},
        {"a piece with no fade time shows at once",
         0.0f,
         {{0, {1, 0, 0, 0}, true}, {7, {1, 0, 0, 0}, true}, {8, {1, 1, 0, 0}, true}, {32, {1, 1, 1, 1}, false}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Game::ChapterProgressService::Instance().ClearFile();
        Game::ProviderRegistry::ResetAll();
        Game::ChapterProgressService::Instance().SolveStory("Chapter7", "HomeStory");
        // 1/16 has an exact binary form, so the summed frame times carry no rounding error and the
        // alphas can be compared with plain equality.
        world.SetFrameTime(1.0f / 16.0f);
        world.LoadScene("PictureNavigatorScene");
        Map().chapters[0].OneTransitionTime = row.transitionTime;
        world.Step();
        auto& road = Get<Game::MapRoadBehaviour>("Map/Road7");
        int frame = 0;
        for (const Sample& sample : row.samples) {
            // Sample frames count from the first frame, so the world moves on by the difference:
            // from frame 4 to frame 12 it steps 8 times.
            world.Step(sample.frame - frame);
            frame = sample.frame;
            SCOPED_TRACE(testing::Message() << "frame " << frame);
            EXPECT_EQ(RoadAlphas("Road7"), sample.alphas);
            EXPECT_EQ(road.AnimPlaying(), sample.animPlaying);
        }
        // The colour fill took its second.
        EXPECT_EQ(MapMaterial().GetFloat("_Threshold7"), 0.25f);
    }
}

TEST_F(ChapterMapTest, ACoverDissolvesAsItsLevelRises) {
    Engine::GameObject& cover = world.CreateObject("Cover");
    auto& renderer = cover.AddComponent<Engine::SpriteRenderer>();
    auto& dissolve = cover.AddComponent<Game::CoverSpriteBehaviour>();
    const std::pair<float, float> rows[] = {{0, 1}, {0.25f, 0.75f}, {1, 0}, {-1, 1}, {2, 0}};
    // The material's value is 1 - level with the level held to 0..1, so -1 counts as 0 and gives
    // 1, and 2 counts as 1 and gives 0. The step lets the behaviour pass the level on.
    for (const auto& [level, value] : rows) {
        dissolve.DissolveLevel = level;
        world.Step();
        EXPECT_FLOAT_EQ(renderer.GetMaterial().GetFloat("_Value"), value) << "level " << level;
    }
}

}  // namespace
}  // namespace HubTests
