/*
 * Follows scene changes from request to replacement. A request made on the world waits for the
 * next frame, where the old scene is destroyed before the new one is created; the fixture's own
 * load call has the new scene in place when it returns. Recorder components write their steps to a
 * shared event list, and the tests compare that list, the active scene's name and object lookups
 * to see what was destroyed, created, kept or left alone.
 */
#include "CoreTestSupport.h"

#include "Engine/Core/Layers.h"

#include <gtest/gtest.h>

using namespace CoreTests;
using Engine::GameObject;

namespace {

// The Recorder makes the object visible in the event list: "Old" yields entries such as
// "Old.OnDestroy". The name goes into the JSON unescaped, so it must not contain quotes or
// backslashes.
std::string OneObjectScene(const std::string& objectName) {
    return R"({"objects": [{"name": ")" + objectName + R"(", "components": [{"type": "Recorder"}]}]})";
}

TEST(SceneLoads, ReplaceTheSceneAtTheNextFrameOldDestructionBeforeNewCreation) {
    RecordingWorld world;
    world.AddScene("First", OneObjectScene("Old"));
    world.AddScene("Second", OneObjectScene("New"));
    world.LoadScene("First");
    world.Step();
    // Drops the steps of the first scene's own creation and frame, so the list below starts with
    // its destruction.
    Events().clear();

    std::string activeDuringCreation;
    Engine::World& engine = world.GetWorld();
    engine.LoadScene("Second");
    EXPECT_EQ(engine.ActiveSceneName(), "First");  // completes after this frame
    world.Step();
    EXPECT_EQ(engine.ActiveSceneName(), "Second");
    // One Step covers the whole change: the old object's two last steps, then the new object's
    // creation and its first full update.
    const std::vector<std::string> expected = {"Old.OnDisable", "Old.OnDestroy", "New.OnCreate", "New.OnEnable",
                                               "New.OnStart",   "New.OnUpdate",  "New.OnLateUpdate"};
    EXPECT_EQ(Events(), expected);
    EXPECT_EQ(engine.Find("Old"), nullptr);
    EXPECT_NE(engine.Find("New"), nullptr);
}

// Records the active scene's name in its creation and destruction steps.
class SceneProbe : public Engine::Component {
public:
    // A function-local static outlives every world in the process, so a test has to clear it
    // before use.
    static std::vector<std::string>& Seen() {
        static std::vector<std::string> seen;
        return seen;
    }
    void OnCreate() override { Seen().push_back("create " + Engine::World::Current().ActiveSceneName()); }
    void OnDestroy() override { Seen().push_back("destroy " + Engine::World::Current().ActiveSceneName()); }
};

TEST(SceneLoads, TheActiveSceneIsTheNewOneDuringItsCreationSteps) {
    RecordingWorld world;
    Engine::TypeRegistry::Instance().Register<SceneProbe>("SceneProbe");
    SceneProbe::Seen().clear();
    world.GetWorld().Scenes().RegisterBuilder("Built", [](Engine::World& engine) { engine.CreateObject("Probe").AddComponent<SceneProbe>(); });
    world.AddScene("FromFile", R"({"objects": [{"name": "FileProbe", "components": [{"type": "SceneProbe"}]}]})");
    world.LoadScene("Built");
    world.LoadScene("FromFile");
    // The old probe still sees its own scene's name while it is destroyed; the name changes
    // between that and the next creation. The first scene is built by code and the second from
    // text, so both ways are covered.
    const std::vector<std::string> expected = {"create Built", "destroy Built", "create FromFile"};
    EXPECT_EQ(SceneProbe::Seen(), expected);
}

// Each request replaces the one still pending, so A and B must never be created, not even for a
// moment.
TEST(SceneLoads, TheLastRequestOfAFrameWins) {
    RecordingWorld world;
    world.AddScene("A", OneObjectScene("InA"));
    world.AddScene("B", OneObjectScene("InB"));
    world.AddScene("C", OneObjectScene("InC"));
    world.GetWorld().LoadScene("A");
    world.GetWorld().LoadScene("B");
    world.GetWorld().LoadScene("C");
    world.Step();
    EXPECT_EQ(world.GetWorld().ActiveSceneName(), "C");
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "InA.OnCreate"), 0);
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "InB.OnCreate"), 0);
}

// The Recorder asks for a load, for its immediate end and for a shutdown, all from inside its own
// update. Finishing the load there would destroy the caller while its code is still running.
TEST(SceneLoads, ALoadAskedToFinishInsideAFrameWaitsForTheNextFrame) {
    RecordingWorld world;
    world.AddScene("Next", OneObjectScene("InNext"));
    world.CreateObject("Caller").AddComponent<Recorder>().onUpdate = [](Recorder&) {
        Engine::World::Current().LoadScene("Next");
        Engine::World::Current().FinishPendingSceneLoad();
        Engine::World::Current().Shutdown();
    };
    world.Step();
    EXPECT_TRUE(world.GetWorld().HasShutDown());  // at the end of that frame
    // Exactly one: being destroyed by both the load and the shutdown would give 2.
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "Caller.OnDestroy"), 1);
}

TEST(SceneLoads, KeptObjectsSurviveAndAreFoundByTag) {
    RecordingWorld world;
    world.AddScene("Room", OneObjectScene("RoomObject"));
    GameObject& player = world.CreateObject("MusicPlayer");
    player.SetTag("Music");
    auto& recorder = player.AddComponent<Recorder>();
    GameObject& child = player.CreateChild("Track");
    world.GetWorld().KeepAcrossLoads(child);  // keeps the whole tree from its root
    world.LoadScene("Room");
    world.Step();
    EXPECT_TRUE(recorder.IsCreated());
    EXPECT_FALSE(recorder.IsDestroying());
    EXPECT_EQ(world.GetWorld().FindWithTag("Music"), &player);
    // Kept objects move to a scene of their own, which is why replacing the active scene does not
    // touch them.
    EXPECT_EQ(player.GetScene(), &world.GetWorld().KeptObjects());
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "MusicPlayer.OnDestroy"), 0);
    // A second load shows that keeping lasts beyond one change and that the child is still under
    // its parent.
    world.LoadScene("Room");
    EXPECT_NE(world.GetWorld().Find("MusicPlayer/Track"), nullptr);
}

TEST(SceneLoads, FindWithTagSkipsInactiveObjects) {
    RecordingWorld world;
    // The inactive object is created and tagged first, so a search that ignored the active state
    // could return it instead of the other.
    GameObject& hidden = world.CreateObject("Hidden");
    hidden.SetTag("ConditionalBuffer");
    hidden.SetActive(false);
    GameObject& shown = world.CreateObject("Shown");
    shown.SetTag("ConditionalBuffer");
    EXPECT_EQ(world.GetWorld().FindWithTag("ConditionalBuffer"), &shown);
    EXPECT_EQ(world.GetWorld().FindObjectsWithTag("ConditionalBuffer").size(), 1u);
}

TEST(SceneLoads, AnUnknownOrBrokenSceneIsLoggedAndTheCurrentSceneStays) {
    struct Case {
        const char* name;
        const char* sceneText;  // nullptr: not in the table
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"unknown name", nullptr, "not in the scene table"},
        {"not JSON", "{ objects: ", "is not valid JSON"},
        {"not a scene", R"({"things": []})", "not a scene file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingWorld world;
        world.LoadSceneText("Good", OneObjectScene("Stays"));
        // A null text leaves "Bad" unregistered, so the lookup of the name fails; the other cases
        // fail later, when the text is read.
        if (c.sceneText) world.AddScene("Bad", c.sceneText);
        world.GetWorld().LoadScene("Bad");
        world.Step();
        EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Error, c.logged));
        // The new scene must prove usable before the current one is torn down, or a failed load
        // would leave an empty world.
        EXPECT_EQ(world.GetWorld().ActiveSceneName(), "Good");
        EXPECT_NE(world.GetWorld().Find("Stays"), nullptr);
    }
}

TEST(SceneLoads, TheSceneTableFileMapsNamesToFiles) {
    RecordingWorld world;
    world.SetResource("Scenes/scenes", R"({"scenes": {"Hub": "Scenes/Test/Hub"}, "sortingLayers": ["Back", "Default", "Front"]})");
    world.SetResource("Scenes/Test/Hub", OneObjectScene("HubObject"));
    // Both resources must be stored before this call, which takes the scene names and sorting
    // layers from the table file.
    world.GetWorld().Scenes().Reload();
    world.LoadScene("Hub");
    EXPECT_EQ(world.GetWorld().ActiveScene().Path(), "Scenes/Test/Hub");
    EXPECT_NE(world.GetWorld().Find("HubObject"), nullptr);
    // A layer's value follows its place in the list, so Back, listed first, sorts below Front.
    EXPECT_GT(Engine::SortingLayers::Value("Front"), Engine::SortingLayers::Value("Back"));
}

}  // namespace
