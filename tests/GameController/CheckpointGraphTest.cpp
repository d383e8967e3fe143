/*
 * Feeds small checkpoint files to the story services as JSON text and checks the graph they build:
 * which nodes exist, what each one requires and which others use it. A test puts its JSON in place
 * first and only then asks the provider for the service, since the graph is built from the text
 * found at that time. Problems in the data show up as log entries, so the tests count and search
 * those as well as the links. The cycle test goes further and plays the repaired graph through the
 * player progress service.
 */
#include "GameController/Checkpoints/CheckpointProviders.h"
#include "GameController/PlayerProgress/PlayerProgressProviders.h"
#include "tests/GameController/ProgressTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Game::Checkpoint;
using Game::CheckpointRepositoryProvider;
using Game::CheckpointServiceProvider;

// Order and repeats are kept, so comparing the result with a literal list checks both. The
// pointers are dereferenced unchecked, so the list must hold no null.
std::vector<std::string> Names(const std::vector<const Checkpoint*>& checkpoints) {
    std::vector<std::string> names;
    for (const auto* checkpoint : checkpoints) names.push_back(checkpoint->Name);
    return names;
}

class CheckpointGraphTest : public ProgressTest {
protected:
    // The blank files are laid down first and the home story's JSON after them, so that the JSON
    // is what the home story reads. The returned reference belongs to the provider: after
    // ProviderRegistry::ResetAll the service has to be fetched again.
    Game::CheckpointService& HomeCheckpoints(const std::string& json) {
        SetEmptyStoryFiles("checkpoints");
        SetHomeFile("checkpoints", json);
        return *CheckpointServiceProvider::Instance().GetInstance(Chapter7, Home);
    }
};

TEST_F(CheckpointGraphTest, LinksForwardReferencesRepeatsAndMissingNames) {
    auto& service = HomeCheckpoints(R"({"checkpoints": [
        {"name": "B", "required": ["A", "A", "Missing", "Start"]},
        {"name": "Start", "required": []},
        {"name": "A", "required": ["Start"]},
        {"name": "NoKey"}
    ]})");

    const Checkpoint* a = service.Find("A");
    const Checkpoint* b = service.Find("B");
    const Checkpoint* start = service.Find("Start");
    // An ASSERT, because the lines below dereference these pointers.
    ASSERT_TRUE(a && b && start);

    // A listed after B still links; the repeat stays twice; the missing name is dropped.
    EXPECT_EQ(Names(b->Required), (std::vector<std::string>{"A", "A", "Start"}));
    EXPECT_EQ(b->Required[0], a) << "links point to the story's shared nodes";
    EXPECT_EQ(Names(a->UsedFor), (std::vector<std::string>{"B"})) << "a requiring checkpoint is listed once";
    // The order comes from the requiring records: B is first in the file and A third, although A
    // is the nearer one to Start.
    EXPECT_EQ(Names(start->UsedFor), (std::vector<std::string>{"B", "A"})) << "users in file order";
    EXPECT_TRUE(start->Required.empty());
    // A record without the "required" key is a checkpoint without requirements, and the single
    // warning expected below shows that this is not reported.
    EXPECT_TRUE(service.Find("NoKey")->Required.empty());

    std::vector<std::string> order;
    for (const auto& [name, checkpoint] : service.Checkpoints()) order.push_back(name);
    // Iteration follows the file, not the alphabet, even though nodes are looked up by name.
    EXPECT_EQ(order, (std::vector<std::string>{"B", "Start", "A", "NoKey"}));
    ASSERT_EQ(log.Count(Engine::LogLevel::Warning), 1u) << "the missing name is reported, naming both";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "'B' requires 'Missing'"));
}

TEST_F(CheckpointGraphTest, DuplicateNamesKeepTheFirstNodeWithAWarning) {
    auto& service = HomeCheckpoints(R"({"checkpoints": [
        {"name": "A", "required": []},
        {"name": "B", "required": ["A"]},
        {"name": "B", "required": ["C"]},
        {"name": "C", "required": []}
    ]})");

    // Four records give three nodes, because the second B adds none.
    EXPECT_EQ(service.Checkpoints().Size(), 3u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "'B'"));
    // Links of every record are made against the first node of that name.
    const Checkpoint* b = service.Find("B");
    // The first B record brings A and the second brings C, so the requirements of both end up on
    // the one node.
    EXPECT_EQ(Names(b->Required), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(Names(service.Find("C")->UsedFor), (std::vector<std::string>{"B"}));
}

TEST_F(CheckpointGraphTest, TopNodesAreTheCheckpointsNothingRequires) {
    struct Case {
        const char* file;
        std::vector<std::string> top;
    };
    // The cases are a chain, unrelated nodes, a branching graph and an empty file. In the
    // branching one X is required by End, Y and Side, and Y by End, which leaves End and Side.
    const Case cases[] = {
        {R"({"checkpoints": [{"name": "A", "required": []}, {"name": "B", "required": ["A"]},
                             {"name": "C", "required": ["B"]}]})",
         {"C"}},
        {R"({"checkpoints": [{"name": "A", "required": []}, {"name": "B", "required": []},
                             {"name": "C", "required": []}]})",
         {"A", "B", "C"}},
        {R"({"checkpoints": [{"name": "End", "required": ["X", "Y"]}, {"name": "X", "required": []},
                             {"name": "Y", "required": ["X"]}, {"name": "Side", "required": ["X"]}]})",
         {"End", "Side"}},
        {R"({"checkpoints": []})", {}},
    };
    for (const auto& c : cases) {
        // Without the reset the provider would hand back the graph of the previous case and the
        // new JSON would not be read.
        Game::ProviderRegistry::ResetAll();
        EXPECT_EQ(Names(HomeCheckpoints(c.file).GetTopNodes()), c.top) << c.file;
    }
}

TEST_F(CheckpointGraphTest, LookupsAndProvidersShareOneGraphPerStory) {
    auto& service = HomeCheckpoints(R"({"checkpoints": [{"name": "A", "required": []}]})");
    // Drops whatever loading may have logged, so that the zero below speaks of the two failed
    // lookups alone.
    log.Clear();

    EXPECT_EQ(service.Find("a"), nullptr) << "names are case-sensitive";
    EXPECT_EQ(service.Find("Unknown"), nullptr);
    EXPECT_EQ(log.Entries().size(), 0u) << "a missing checkpoint is not reported";
    EXPECT_EQ(service.FileStoragePath(), "Data/Chapter7/HomeStory/checkpoints");

    auto* repository = CheckpointRepositoryProvider::Instance().GetInstance(Chapter7, Home);
    // Compares addresses: the service passes on the repository's node and makes no copy.
    EXPECT_EQ(service.Find("A"), repository->Find("A"));
    auto* catacombs = CheckpointServiceProvider::Instance().GetInstance("Chapter8", "CatacombsStory");
    EXPECT_EQ(catacombs->Checkpoints().Size(), 0u);
    // A chapter and story that do not belong together give null, whereas the catacombs with their
    // blank file give a service without nodes.
    EXPECT_EQ(CheckpointServiceProvider::Instance().GetInstance("Chapter7", "TempleStory"), nullptr);
}

TEST_F(CheckpointGraphTest, CheckpointsCompareByName) {
    // The two A nodes differ in their requirements on purpose: equality and hash must both ignore
    // them, or equal checkpoints could land in different hash buckets.
    const Checkpoint a1("A"), a2("A", {&a1}), b("B");
    EXPECT_TRUE(a1 == a2);
    EXPECT_FALSE(a1 == b);
    EXPECT_TRUE(Game::SameCheckpoint(&a1, &a2));
    // Two nulls count as the same checkpoint, and one null matches no node, so callers may compare
    // optional pointers directly.
    EXPECT_TRUE(Game::SameCheckpoint(nullptr, nullptr));
    EXPECT_FALSE(Game::SameCheckpoint(&a1, nullptr));
    EXPECT_EQ(std::hash<Checkpoint>{}(a1), std::hash<Checkpoint>{}(a2));
}

TEST_F(CheckpointGraphTest, BadRecordsAreDroppedAndAMissingFileReadsEmpty) {
    auto& service = HomeCheckpoints(R"({"checkpoints": [{"required": ["A"]}, {"name": "A", "required": "x"},
                                                        {"name": 5}, {"name": "B", "required": ["A"]}]})");
    // Only A and B have a string as their name. A survives although its "required" is a string
    // instead of a list, and the two warnings below belong to the nameless record and the numeric
    // name.
    EXPECT_EQ(service.Checkpoints().Size(), 2u);
    EXPECT_EQ(Names(service.Find("B")->Required), (std::vector<std::string>{"A"}));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2u) << "the records without a usable name";

    // From here on the reference taken above must not be used. Both the built services and the
    // overriding texts have to go, so that the next request really looks for a file and finds
    // none.
    Game::ProviderRegistry::ResetAll();
    Engine::Resources::ClearOverrides();
    log.Clear();
    EXPECT_EQ(CheckpointServiceProvider::Instance().GetInstance(Chapter7, Home)->Checkpoints().Size(), 0u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Data/Chapter7/HomeStory/checkpoints"));
}

}  // namespace

// A requirement that leads back to its own start could never be met, so it is cut. Following A
// gives A -> C -> B -> A, and the link cut is the last one, from B to A, while A and C keep
// theirs. C naming B twice does not make a second error.
TEST_F(CheckpointGraphTest, CyclesAreReportedAndTheirClosingRequirementsDroppedSoTheStoryStaysSolvable) {
    auto& service = HomeCheckpoints(R"({"checkpoints": [
        {"name": "Start", "required": []},
        {"name": "Self", "required": ["Self", "Start"]},
        {"name": "A", "required": ["Start", "C"]},
        {"name": "B", "required": ["A"]},
        {"name": "C", "required": ["B", "B"]},
        {"name": "End", "required": ["Self", "C"]}
    ]})");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "(Self -> Self)"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "(A -> C -> B -> A)"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "'B' no longer requires 'A'"));

    EXPECT_EQ(Names(service.Find("Self")->Required), (std::vector<std::string>{"Start"}));
    EXPECT_EQ(Names(service.Find("A")->Required), (std::vector<std::string>{"Start", "C"}));
    EXPECT_TRUE(service.Find("B")->Required.empty());
    EXPECT_EQ(Names(service.Find("C")->Required), (std::vector<std::string>{"B", "B"}));
    EXPECT_TRUE(service.Find("Self")->UsedFor.size() == 1u) << "only End uses Self now";
    // Cutting a requirement has to clear the reverse link too: B was the only user of A.
    EXPECT_TRUE(service.Find("A")->UsedFor.empty());

    // Reaching what is solvable, round after round, reaches the whole story.
    SetEmptyStoryFiles("achievements");
    auto& progress = *Game::PlayerProgressServiceProvider::Instance().GetInstance(Chapter7, Home);
    // Each round asks again, because reaching a checkpoint opens others. Start and B come first,
    // then Self and C, then A and End. A cycle left in the graph would end the loop early and
    // leave the count below six.
    for (auto solvable = progress.SolvableCheckpoints(); !solvable.empty(); solvable = progress.SolvableCheckpoints()) {
        for (const Checkpoint* checkpoint : solvable) progress.ReachCheckpoint(checkpoint);
    }
    EXPECT_TRUE(progress.HasReached("End"));
    EXPECT_EQ(progress.Reached().Size(), 6u);
}
