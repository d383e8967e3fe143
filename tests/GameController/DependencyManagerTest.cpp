/*
 * Exercises groups that wait for a set of parts and then raise Completed once. Three things must
 * come together, in whatever order: the group is initialized with its required ids, those ids have
 * been reported, and somebody has subscribed. The provider finds or creates a group by owner id
 * and name, so a part and its controller meet in the same object without knowing who came first. A
 * Barrier does the same one level up, waiting for several groups by subscribing to each.
 * Subscriptions are handles that end the connection when reset, and much of the file tests what
 * happens when that occurs in the middle of a firing.
 */
#include "GameController/DependencyManager/DependencyManager.h"
#include "GameController/DependencyManager/DependencyManagerProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Game::DependencyId;
using Game::DependencyManager;
using Game::DependencyManagerProvider;
using Barrier = Game::DependencyManager::Barrier;

namespace {

// A controller with two parts, keyed by their engine instance ids.
struct Puzzle {
    DependencyId controller = DependencyId::FromInstanceId(101);
    DependencyId left = DependencyId::FromInstanceId(102);
    // One id is negative because instance ids may be, and it has to stay distinct from the others
    // once stored as an unsigned value.
    DependencyId right = DependencyId::FromInstanceId(-103);
};

}  // namespace

class DependencyManagerTest : public ::testing::Test {
protected:
    // The caller must hold on to the returned handle for as long as the handler should be called.
    // The name is captured by value, since the argument is usually a temporary made from a
    // literal.
    Engine::Subscription Listen(DependencyManager& group, const std::string& name) {
        return group.Completed.Subscribe([this, name](void*, const Engine::EventArgs&) { calls.push_back(name); });
    }

    // A provider of its own for each test, so the same owner and group name can be used again
    // without meeting an old group.
    DependencyManagerProvider provider;
    Puzzle puzzle;
    std::vector<std::string> calls;
};

TEST_F(DependencyManagerTest, PartsFirstThenInitializeThenSubscribeFiresDuringTheSubscription) {
    auto group = provider.GetManager(puzzle.controller, "BarsLoaded");
    // Reports made before Initialize are remembered, so parts may wake up earlier than their
    // controller.
    group->CompleteDependency(puzzle.left);
    group->CompleteDependency(puzzle.right);
    group->Initialize({puzzle.left, puzzle.right});
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(group->HasCompleted()) << "nobody listens yet";

    // The handler runs inside this call, before the handle has been returned and stored. A handler
    // must therefore not count on its own subscription variable being set.
    auto subscription = Listen(*group, "handler");
    EXPECT_EQ(calls, (std::vector<std::string>{"handler"}));
    EXPECT_TRUE(group->HasCompleted());
}

TEST_F(DependencyManagerTest, InitializeAndSubscribeThenPartsFiresOnTheLastReport) {
    auto group = provider.GetManager(puzzle.controller, "BarsLoaded");
    group->Initialize({puzzle.left, puzzle.right});
    auto subscription = Listen(*group, "handler");
    group->CompleteDependency(puzzle.left);
    EXPECT_TRUE(calls.empty());
    group->CompleteDependency(puzzle.right);
    EXPECT_EQ(calls, (std::vector<std::string>{"handler"}));
    group->CompleteDependency(puzzle.right);
    EXPECT_EQ(calls.size(), 1u) << "it fires once";
}

TEST_F(DependencyManagerTest, APartThatComesFirstCreatesTheGroupTheControllerLaterFinds) {
    auto fromPart = provider.GetManager(puzzle.controller, "SourcesLoaded");
    fromPart->CompleteDependency(puzzle.left);
    EXPECT_FALSE(fromPart->Initialized());
    // The lookup returns the object the part created, with its early report still in it, and does
    // not start an empty one.
    auto fromController = provider.GetManager(puzzle.controller, "SourcesLoaded");
    EXPECT_EQ(fromController, fromPart);
    EXPECT_EQ(fromController->MasterObject(), puzzle.controller);
    EXPECT_EQ(fromController->Name(), "SourcesLoaded");
    EXPECT_NE(provider.GetManager(puzzle.controller, "FusesLoaded"), fromPart) << "groups are found by name";
    EXPECT_NE(provider.GetManager(DependencyId(999), "SourcesLoaded"), fromPart) << "and by owner";

    // This form takes a single id. The part has already reported, so only a listener is lacking
    // now.
    fromController->Initialize(puzzle.left);
    auto subscription = Listen(*fromController, "handler");
    EXPECT_EQ(calls, (std::vector<std::string>{"handler"}));
}

TEST_F(DependencyManagerTest, AnEmptyRequiredSetFiresAtTheFirstSubscription) {
    auto group = provider.GetManager(puzzle.controller, "Empty");
    auto early = Listen(*group, "before initialize");
    EXPECT_TRUE(calls.empty()) << "not initialized yet";
    // An empty set is met at once, yet a group that was never initialized stays silent even with a
    // listener: it cannot know whether parts are still to be named.
    group->Initialize(std::vector<DependencyId>{});
    EXPECT_EQ(calls, (std::vector<std::string>{"before initialize"}));
    EXPECT_TRUE(group->Required().empty());
}

TEST_F(DependencyManagerTest, HandlersBeforeTheFiringRunInOrderAndLateOnesNever) {
    auto group = provider.GetManager(puzzle.controller, "BarsLoaded");
    group->Initialize(puzzle.left);
    auto first = Listen(*group, "first");
    auto second = Listen(*group, "second");
    auto removed = Listen(*group, "removed");
    // Ended before the firing, so its name must be missing from the calls below.
    removed.Reset();
    void* sender = nullptr;
    // Subscribed directly and not through Listen, because Listen discards the sender.
    auto senderCheck = group->Completed.Subscribe([&](void* s, const Engine::EventArgs&) { sender = s; });
    group->CompleteDependency(puzzle.left);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(sender, group.get());

    auto third = Listen(*group, "third");
    group->CompleteDependency(puzzle.left);
    // Once fired, a group cannot be armed again: a new requirement and its report change nothing
    // for the old handlers or the late one.
    group->Initialize(puzzle.right);
    group->CompleteDependency(puzzle.right);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST_F(DependencyManagerTest, RequiredAndAchievedAreSetsAndUnrequiredReportsCountLater) {
    auto group = provider.GetManager(puzzle.controller, "Sets");
    group->Initialize({puzzle.left, puzzle.left});
    EXPECT_EQ(group->Required().size(), 1u);
    auto subscription = Listen(*group, "handler");
    EXPECT_TRUE(group->HasSubscribed());

    group->CompleteDependency(puzzle.right);  // not required (yet)
    EXPECT_TRUE(group->Achieved().count(puzzle.right));
    // A second Initialize adds to the required set and does not replace it. Both parts are now
    // required, and right counts through its earlier report, so only left is still awaited.
    group->Initialize(puzzle.right);
    EXPECT_TRUE(calls.empty());
    group->CompleteDependency(puzzle.left);
    EXPECT_EQ(calls, (std::vector<std::string>{"handler"}));
}

TEST_F(DependencyManagerTest, ARecreatedPuzzleGetsAFreshGroupAndNewPartsNeverStandInForDeadOnes) {
    // The first puzzle of the scene fires and is destroyed.
    auto oldGroup = provider.GetManager(puzzle.controller, "MovableBlocksLoaded");
    oldGroup->Initialize(puzzle.left);
    oldGroup->CompleteDependency(puzzle.left);
    auto oldSubscription = Listen(*oldGroup, "old");
    ASSERT_TRUE(oldGroup->HasCompleted());

    // Its re-creation has new ids (a new object may even reuse the freed memory of the old one).
    const Puzzle recreated{DependencyId::FromInstanceId(201), DependencyId::FromInstanceId(202),
                           DependencyId::FromInstanceId(203)};
    auto newGroup = provider.GetManager(recreated.controller, "MovableBlocksLoaded");
    EXPECT_NE(newGroup, oldGroup);
    EXPECT_FALSE(newGroup->HasCompleted());
    newGroup->Initialize({recreated.left, recreated.right});
    auto newSubscription = Listen(*newGroup, "new");
    newGroup->CompleteDependency(recreated.left);
    EXPECT_EQ(calls, (std::vector<std::string>{"old"}));

    // A group still waiting on a dead part is not completed by a newcomer.
    auto waiting = provider.GetManager(puzzle.controller, "Waiting");
    waiting->Initialize(puzzle.right);
    auto waitingSubscription = Listen(*waiting, "waiting");
    // Both puzzles have a right part, but this report carries 203 while the group waits for -103.
    // It is no substitute, however alike the two are.
    waiting->CompleteDependency(recreated.right);
    EXPECT_FALSE(waiting->HasCompleted());

    newGroup->CompleteDependency(recreated.right);
    EXPECT_EQ(calls, (std::vector<std::string>{"old", "new"}));
}

TEST_F(DependencyManagerTest, AHandlerMaySubscribeFromInsideTheCompletionCheck) {
    auto group = provider.GetManager(puzzle.controller, "Reentrant");
    auto other = provider.GetManager(puzzle.controller, "Other");
    group->Initialize(std::vector<DependencyId>{});
    other->Initialize(std::vector<DependencyId>{});
    // Holds the handles made inside the handler. As locals of the lambda they would end on its
    // return, and the handler count below would be lower.
    std::vector<Engine::Subscription> inner;
    auto outer = group->Completed.Subscribe([&](void*, const Engine::EventArgs&) {
        calls.push_back("outer");
        // The same group's lock is held here: subscribing again must not deadlock.
        inner.push_back(Listen(*group, "late on the same group"));
        // The other group is initialized with nothing to wait for, so this handler is called on
        // the spot, nested in the firing of the first group.
        inner.push_back(Listen(*other, "on another group"));
    });
    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "on another group"}))
        << "the handler subscribed to the fired group is never called";
    // The late handler is registered although its group has fired already; it is counted but not
    // called.
    EXPECT_EQ(group->Completed.HandlerCount(), 2u);
}

TEST_F(DependencyManagerTest, ABarrierMakesReadyGroupsFireAndFiresWhenAllHaveAndSomeoneListens) {
    auto first = provider.GetManager(puzzle.controller, "HeadLoaded");
    auto second = provider.GetManager(puzzle.controller, "SlingshotLoaded");
    first->Initialize(puzzle.left);
    first->CompleteDependency(puzzle.left);
    second->Initialize(puzzle.right);
    ASSERT_FALSE(first->HasCompleted());

    // Building the barrier subscribes it to its groups, which is the listener the ready first
    // group was lacking. The group passed twice is counted once, hence two required and not three.
    Barrier barrier({first, second, first});
    EXPECT_TRUE(first->HasCompleted()) << "the barrier's own subscription made the ready group fire";
    EXPECT_EQ(barrier.RequiredCount(), 2u);
    EXPECT_EQ(barrier.CompletedCount(), 1u);
    // The barrier's subscription has used up the only firing of this group, so a handler added now
    // stays silent. Code that needs the group itself has to subscribe before a barrier is built on
    // it.
    auto direct = Listen(*first, "late direct handler");

    second->CompleteDependency(puzzle.right);
    EXPECT_TRUE(second->HasCompleted());
    // All groups are done, but a barrier also waits for a listener and keeps its result until one
    // arrives.
    EXPECT_FALSE(barrier.HasCompleted()) << "nobody listens to the barrier yet";

    void* sender = nullptr;
    auto listening = barrier.Completed.Subscribe([&](void* s, const Engine::EventArgs&) {
        sender = s;
        calls.push_back("barrier");
    });
    EXPECT_EQ(calls, (std::vector<std::string>{"barrier"}));
    EXPECT_EQ(sender, &barrier);
    EXPECT_TRUE(barrier.HasSubscribed());
    auto late = barrier.Completed.Subscribe([&](void*, const Engine::EventArgs&) { calls.push_back("late"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"barrier"}));
}

TEST_F(DependencyManagerTest, ABarrierListenedToEarlyFiresWithItsLastGroup) {
    auto first = provider.GetManager(puzzle.controller, "A");
    auto second = provider.GetManager(puzzle.controller, "B");
    first->Initialize(puzzle.left);
    second->Initialize(puzzle.right);
    Barrier barrier({first, second});
    auto listening = barrier.Completed.Subscribe([&](void*, const Engine::EventArgs&) { calls.push_back("barrier"); });
    // The groups finish in the reverse of their listed order, as only the last missing one
    // matters.
    second->CompleteDependency(puzzle.right);
    EXPECT_TRUE(calls.empty());
    first->CompleteDependency(puzzle.left);
    EXPECT_EQ(calls, (std::vector<std::string>{"barrier"}));
}

TEST_F(DependencyManagerTest, ABarrierDestroyedFirstLeavesItsGroupsSafe) {
    auto group = provider.GetManager(puzzle.controller, "A");
    group->Initialize(puzzle.left);
    {
        Barrier barrier({group});
        EXPECT_EQ(group->Completed.HandlerCount(), 1u);
    }
    // The barrier takes its subscriptions with it, so the report below cannot call into a
    // destroyed object.
    EXPECT_EQ(group->Completed.HandlerCount(), 0u);
    group->CompleteDependency(puzzle.left);
    // The group fires with no handler left, because it remembers having been subscribed to and
    // does not look at the current count.
    EXPECT_TRUE(group->HasCompleted()) << "the barrier counted as a subscriber";
}

TEST_F(DependencyManagerTest, AGroupOrBarrierEndedByAnEarlierHandlerOfTheSameFiringIsNotCalled) {
    // A puzzle torn down by the first handler frees its barrier and ends its own subscription
    // while the group is still firing: neither may be called afterwards.
    auto group = provider.GetManager(puzzle.controller, "A");
    auto other = provider.GetManager(puzzle.controller, "B");
    group->Initialize(puzzle.left);
    other->Initialize(puzzle.right);
    // This group is ready beforehand, so the barrier waits for the first group alone. Otherwise
    // its silence below would prove nothing.
    other->CompleteDependency(puzzle.right);
    // Declared empty before the first handler, which captures both by reference and has to be
    // registered ahead of them to run first.
    std::unique_ptr<Barrier> barrier;
    Engine::Subscription direct;
    auto first = group->Completed.Subscribe([&](void*, const Engine::EventArgs&) {
        calls.push_back("first");
        barrier.reset();
        direct.Reset();
    });
    // Group B fires during this construction and group A does not yet, so what follows is decided
    // by the report of the left part.
    barrier = std::make_unique<Barrier>(std::initializer_list<std::shared_ptr<DependencyManager>>{group, other});
    auto onBarrier = barrier->Completed.Subscribe([&](void*, const Engine::EventArgs&) { calls.push_back("barrier"); });
    direct = Listen(*group, "direct");

    group->CompleteDependency(puzzle.left);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));

    // The same inside a barrier's own firing.
    calls.clear();
    auto third = provider.GetManager(puzzle.controller, "C");
    third->Initialize(puzzle.left);
    // The barrier has a single group that is still waiting, which leaves time to register both
    // handlers before anything fires. The first then ends the second while the barrier is going
    // through its handlers.
    Barrier outer({third});
    Engine::Subscription second;
    auto killer = outer.Completed.Subscribe([&](void*, const Engine::EventArgs&) {
        calls.push_back("killer");
        second.Reset();
    });
    second = outer.Completed.Subscribe([&](void*, const Engine::EventArgs&) { calls.push_back("second"); });
    third->CompleteDependency(puzzle.left);
    EXPECT_EQ(calls, (std::vector<std::string>{"killer"}));
}

TEST_F(DependencyManagerTest, ANewRegistryForTheNextSceneHasNewEmptyGroups) {
    auto group = provider.GetManager(puzzle.controller, "GridCheckpoint");
    group->Initialize(puzzle.left);
    group->CompleteDependency(puzzle.left);
    auto subscription = Listen(*group, "old scene");

    // Stands for a scene change: the owner and name are the same, but groups live in their
    // provider, so nothing reported in the old one is visible here.
    auto nextScene = std::make_unique<DependencyManagerProvider>();
    auto fresh = nextScene->GetManager(puzzle.controller, "GridCheckpoint");
    EXPECT_NE(fresh, group);
    EXPECT_FALSE(fresh->Initialized());
    EXPECT_FALSE(fresh->HasCompleted());
    EXPECT_TRUE(fresh->Achieved().empty());

    // A component of the old scene still holding its group keeps a working object of its own.
    auto kept = nextScene->GetManager(puzzle.controller, "Kept");
    // The group is held by shared ownership, so it outlives its provider and still goes through
    // initialize, subscribe and fire.
    nextScene.reset();
    kept->Initialize(std::vector<DependencyId>{});
    auto keptSubscription = Listen(*kept, "kept");
    EXPECT_EQ(calls, (std::vector<std::string>{"old scene", "kept"}));
}

TEST(DependencyId, UniqueIdsAreFreshAndApartFromInstanceIds) {
    const DependencyId a = DependencyId::Unique();
    const DependencyId b = DependencyId::Unique();
    EXPECT_NE(a, b);
    // Unique ids lie in a band that instance ids stay out of. An id like 101 is far below 2^40,
    // and -103 read as unsigned is 2^64 - 103, above the upper bound of 2^64 - 2^40.
    EXPECT_GT(a.value, uint64_t{1} << 40);
    EXPECT_LT(a.value, static_cast<uint64_t>(int64_t{-1} << 40)) << "below negative ids read as unsigned";
    EXPECT_EQ(DependencyId(7), DependencyId(7));
}
