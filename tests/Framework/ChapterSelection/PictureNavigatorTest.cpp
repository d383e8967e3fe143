// The hub's wall, camera, barrier and back control, driven through the pointer.

#include "Engine/Physics/Collider2D.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text.h"
#include "Framework/ChapterSelection/BackButtonBehaviour.h"
#include "Framework/ChapterSelection/CloseUpUI.h"
#include "Framework/ChapterSelection/EasingUtils.h"
#include "Framework/ChapterSelection/PictureFrameBehaviour.h"
#include "Framework/ChapterSelection/ScrollableRootBehaviour.h"
#include "GameController/ChapterProgress/ChapterProgressService.h"
#include "tests/Framework/ChapterSelection/HubTestSupport.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace HubTests {
namespace {

using Game::NavigatorState;
using UIState = Game::CloseUpUI::CloseUpUIState;

// The rows fix the curves by value: EaseIn squares t, EaseOut is t times (2 - t), and EaseInOut
// blends from the first to the second with t as the weight. At t = 0.25 the two give 0.0625 and
// 0.4375, and a quarter of the way between them is 0.15625. Inputs past 1 are included because
// EaseIn and EaseOut do not clamp t: they go on to 4 and back to 0 at t = 2.
TEST(EasingUtilsTest, CurvesMatchTheirFormulas) {
    struct Row {
        float (*curve)(float);
        float t;
        float expected;
    };
    const Row rows[] = {
        {&Game::EasingUtils::EaseIn, 0.5f, 0.25f},   {&Game::EasingUtils::EaseIn, 2.0f, 4.0f},
        {&Game::EasingUtils::EaseOut, 0.5f, 0.75f},  {&Game::EasingUtils::EaseOut, 2.0f, 0.0f},
        {&Game::EasingUtils::EaseInOut, 0.0f, 0.0f}, {&Game::EasingUtils::EaseInOut, 0.25f, 0.15625f},
        {&Game::EasingUtils::EaseInOut, 0.5f, 0.5f}, {&Game::EasingUtils::EaseInOut, 1.0f, 1.0f},
        {&Game::EasingUtils::EaseInOut, 2.0f, 0.0f},  // EaseIn(2) = 4 blended fully into EaseOut(2) = 0
    };
    for (const Row& row : rows) EXPECT_FLOAT_EQ(row.curve(row.t), row.expected) << "t = " << row.t;
}

// A camera and one picture are built by hand instead of loading the hub, so the sizes depend on
// nothing but the screen and the picture's borders. An orthographic size is half the visible
// height. The larger of two candidates wins: half the area's height, or half its width divided by
// the screen's aspect ratio.
TEST_F(HubTest, CameraFitsTheDesignAreaAndThePictureToTheScreen) {
    Engine::GameObject& cameraObject = world.CreateObject("Camera");
    cameraObject.AddComponent<Engine::Camera>().orthographicSize = 5;
    auto& camera = cameraObject.AddComponent<Game::PictureNavigatorCameraBehaviour>();
    auto& picture = world.CreateObject("Picture").AddComponent<Game::PictureFrameBehaviour>();
    picture.GetTransform().SetPosition({3, 2, 0});
    picture.minBorder = {-4, -3, 0};
    picture.maxBorder = {4, 3, 0};
    // The first step replaces the size of 5 set above with the zoomed-out size for the default
    // screen.
    world.Step();
    struct Row {
        int width, height;
        float zoomedOut, zoomedIn;
    };
    // The order of the rows matters: the row without a screen area expects 7.2 twice because the
    // row before it left the camera at 7.2. At 4:3 the 25.6 wide design area needs 25.6 / 1.3333 /
    // 2 = 9.6, more than the 7.2 of its height. At 1:1 the picture needs 8 / 2 = 4 for its width
    // against 3 for its height.
    const Row rows[] = {
        {1920, 1080, 7.2f, 3.0f},   // 16:9: the design area's height; the 8 x 6 picture's height
        {0, 0, 7.2f, 7.2f},         // no screen area: the present size stays
        {2400, 1080, 7.2f, 3.0f},   // wider than 16:9
        {1024, 768, 9.6f, 3.0f},    // 4:3: the design area's width sets the size
        {1000, 1000, 12.8f, 4.0f},  // 1:1: narrower than the picture, whose width sets the size
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.width << " x " << row.height);
        Engine::Screen::SetSize(row.width, row.height);
        EXPECT_FLOAT_EQ(camera.GetZoomedOutOrtographicSize(), row.zoomedOut);
        EXPECT_FLOAT_EQ(camera.GetZoomedInOrtographicSize(picture), row.zoomedIn);
        world.Step();  // the resting zoomed-out view re-applies its size every frame
        EXPECT_FLOAT_EQ(cameraObject.GetComponent<Engine::Camera>()->orthographicSize, row.zoomedOut);
    }
    // The borders are relative to the picture's own position: their midpoint is (0, 0), so the
    // centre is the position (3, 2, 0) itself.
    EXPECT_EQ(picture.Center(), (Engine::Vector3{3, 2, 0}));
    EXPECT_FLOAT_EQ(camera.Width(), 25.6f);
    EXPECT_FLOAT_EQ(camera.Height(), 14.4f);
}

// The wall moves so that the chosen chapter's interest point lies at x = 0, which makes its
// position the negative of that point, limited to the range from -7.2 to 7.2. In the last row the
// clamped index selects chapter 7, whose point at -15 would need x = 15, so the wall stops at 7.2.
TEST_F(HubTest, TheWallStartsOnTheLastAvailableChapter) {
    struct Row {
        const char* what;
        std::vector<std::pair<const char*, const char*>> solved;
        size_t interestPoints;
        float wallX;
        bool warned;
    };
    const Row rows[] = {
        // Chapters 7 and 8 open: the point of chapter 8 (-5) comes to x = 0.
        {"fresh game", {}, 4, 5.0f, false},
        // Chapters 7 to 9 open: chapter 9's point (5) comes to x = 0.
        {"two stories solved", {{"Chapter7", "HomeStory"}, {"Chapter8", "CatacombsStory"}}, 4, -5.0f, false},
        // Every chapter open: chapter 10's point (15) would need x = -15, beyond the end at -7.2.
        {"all solved", {{"Chapter10", "TempleStory"}}, 4, -7.2f, false},
        // Only chapter 7 has a point: the index is clamped, with a warning.
        {"too few interest points", {}, 1, 7.2f, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The rows share one save folder, so the progress of the row before has to be cleared, and
        // the providers dropped, before this row's stories are solved. Otherwise the solved
        // stories would add up from row to row.
        Game::ChapterProgressService::Instance().ClearFile();
        Game::ProviderRegistry::ResetAll();
        world.Log().Clear();
        for (const auto& [chapter, story] : row.solved)
            Game::ChapterProgressService::Instance().SolveStory(chapter, story);
        // The scene is loaded without LoadHub, which would already step the first frame. The list
        // of interest points has to be shortened before that frame, in which the wall takes its
        // starting place.
        world.LoadScene("PictureNavigatorScene");
        auto& wall = Get<Game::ScrollableRootBehaviour>("Wall");
        wall.interestPoints.resize(row.interestPoints);
        world.Step();
        EXPECT_NEAR(wall.GetTransform().Position().x, row.wallX, 1e-4);
        EXPECT_EQ(world.Log().Contains(Engine::LogLevel::Warning, "has no interest point for chapter index 1; using 0"),
                  row.warned);
    }
}

// Positive inertia means that the wall moves towards smaller x, so a leftward drag leaves a speed
// above zero and a rightward one a speed below it.
TEST_F(HubTest, TheWallFollowsADragThenGlidesOnAndSettles) {
    LoadHub();
    auto& wall = Get<Game::ScrollableRootBehaviour>("Wall");
    const float startX = wall.GetTransform().Position().x;
    ASSERT_FLOAT_EQ(startX, 5.0f);

    // Drag leftwards from the gap between chapters 7 and 8.
    pointer.DragWorld({-5, 0, 0}, {-9, 0, 0}, 8);
    // With the wall at x = 5, chapter 7 is centred on -10 and chapter 8 on 0, so a press at -5
    // falls between their 9 unit wide pictures and drags the wall without touching either.
    const float releasedX = wall.GetTransform().Position().x;
    EXPECT_LT(releasedX, startX);
    EXPECT_FALSE(wall.Dragging());
    EXPECT_GT(wall.InertiaSpeed(), 0);

    // The glide keeps the drag's direction and slows down until it stops.
    float lastX = releasedX;
    // The huge first value lets the first frame pass the comparison with the step before it, as
    // there is none yet.
    float lastStep = 1e9f;
    int frames = 0;
    // The frame limit turns a glide that does not end into a failed check below instead of a test
    // that hangs.
    while (wall.InertiaSpeed() != 0 && frames++ < 600) {
        world.Step();
        const float x = wall.GetTransform().Position().x;
        const float step = lastX - x;
        EXPECT_GE(step, 0);
        // The small allowance covers rounding: each step is a difference of two float positions,
        // so equal steps can differ in their last digits.
        EXPECT_LE(step, lastStep + 1e-6f);
        lastStep = step;
        lastX = x;
    }
    EXPECT_EQ(wall.InertiaSpeed(), 0);
    EXPECT_LT(lastX, releasedX);
    EXPECT_GE(lastX, -7.2f);
    world.Step(10);
    EXPECT_FLOAT_EQ(wall.GetTransform().Position().x, lastX);

    // A zoom stops a glide at once.
    pointer.DragWorld({-6, 0, 0}, {-3, 0, 0}, 4);
    // This has to hold before the zoom starts, or a speed of zero afterwards would prove nothing.
    ASSERT_NE(wall.InertiaSpeed(), 0);
    // The click handler is called directly, so no new press reaches the wall and the zoom itself
    // is what ends the glide.
    Camera().PictureFrame_Clicked(Get<Game::PictureFrameBehaviour>("Chapter8"));
    world.Step();
    EXPECT_EQ(wall.InertiaSpeed(), 0);
    const float zoomingX = wall.GetTransform().Position().x;
    // Nor can the wall be dragged while the camera is away.
    pointer.DragWorld({-5, 0, 0}, {-9, 0, 0}, 4);
    EXPECT_FLOAT_EQ(wall.GetTransform().Position().x, zoomingX);
}

// The clamp at the end of the range acts on the position and leaves the speed alone. With a
// deceleration of 0 the speed therefore stays at its release value, even while the wall can go no
// further.
TEST_F(HubTest, WithoutDecelerationTheWallGlidesToItsEndAndKeepsItsSpeedThere) {
    LoadHub();
    auto& wall = Get<Game::ScrollableRootBehaviour>("Wall");
    wall.deceleration = 0;
    pointer.DragWorld({-5, 0, 0}, {-9, 0, 0}, 8);
    const float speed = wall.InertiaSpeed();
    ASSERT_GT(speed, 0);
    world.StepSeconds(1);
    EXPECT_FLOAT_EQ(wall.InertiaSpeed(), speed);
    // A scroll value of 0 marks the end that a leftward glide reaches. The position is read after
    // that and compared again 30 frames later.
    ASSERT_TRUE(StepUntil([&] { return wall.Scroll() == 0.0f; }, 60));
    const float endX = wall.GetTransform().Position().x;
    world.Step(30);
    EXPECT_FLOAT_EQ(wall.GetTransform().Position().x, endX) << "clamped at the end of the range";
    EXPECT_FLOAT_EQ(wall.InertiaSpeed(), speed);

    // The next drag, from the gap between the first two pictures, takes over.
    const float gap = endX - 10;
    pointer.DragWorld({gap, 0, 0}, {gap + 3, 0, 0}, 4);
    // The drag went to the right, so the sign has to flip. A speed left over from the old glide
    // would still be positive.
    EXPECT_LT(wall.InertiaSpeed(), 0);
}

// With a duration of 0 the zoom still passes through ZOOMING_IN for one frame, so listeners see
// both state changes, in the same order as for a longer zoom.
TEST_F(HubTest, AZoomOfNoDurationShowsTheStartForOneFrameThenSnaps) {
    LoadHub();
    Camera().zoomInDuration = 0;
    const Engine::Vector3 start = Camera().GetTransform().Position();
    const float startSize = CameraSize();
    struct Seen {
        NavigatorState state;
        uint64_t frame;
        Engine::Vector3 position;
        float size;
    };
    std::vector<Seen> seen;
    // Frame, position and size are recorded inside the handler because they have to be those of
    // the moment of the change. After the step below, the camera has already left its starting
    // view.
    Engine::Subscription subscription = Camera().StateMachine().StateChanged.Subscribe(
        [&](void*, const Game::PictureNavigatorStateMachine::NavigatorStateChangedEventArgs& e) {
            seen.push_back({e.NewState, world.GetWorld().FrameCount(), Camera().GetTransform().Position(), CameraSize()});
        });
    ASSERT_TRUE(pointer.Tap("Chapter8"));
    world.Step();
    // The count is asserted first, since the checks below index both entries.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].state, NavigatorState::ZOOMING_IN);
    EXPECT_EQ(seen[0].position, start);
    EXPECT_FLOAT_EQ(seen[0].size, startSize);
    EXPECT_EQ(seen[1].state, NavigatorState::ZOOMED_IN);
    EXPECT_EQ(seen[1].frame, seen[0].frame + 1) << "one frame at the start, then the target";
    // The wall rests at x = 5, which puts chapter 8 on x = 0. The camera takes the picture's x and
    // y and keeps its own depth of -10.
    EXPECT_EQ(seen[1].position, (Engine::Vector3{0, 0, -10}));
    EXPECT_FLOAT_EQ(seen[1].size, 3.0f);
}

// Both rows take away something that movement is worked out from, the time of a frame or the size
// of the screen. The first half expects a drag to change nothing; the second expects a zoom to
// bring no infinite or undefined value into the camera.
TEST_F(HubTest, NoFrameTimeOrNoScreenLeavesTheWallAndTheCameraAsTheyWere) {
    struct Row {
        const char* what;
        float frameTime;
        int screenWidth, screenHeight;
    };
    const Row rows[] = {{"a frame of no time", 0.0f, 1920, 1080}, {"a screen of no area", 1.0f / 60.0f, 0, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row begins with fresh providers and a newly loaded hub, so the zoom at the end of
        // the first row does not carry over into the second.
        Game::ProviderRegistry::ResetAll();
        LoadHub();
        auto& wall = Get<Game::ScrollableRootBehaviour>("Wall");
        const Engine::Vector3 wallStart = wall.GetTransform().Position();
        const Engine::Vector3 cameraStart = Camera().GetTransform().Position();
        const float sizeStart = CameraSize();

        // These are set after LoadHub, so the starting values above come from a normal frame on a
        // normal screen.
        world.SetFrameTime(row.frameTime);
        Engine::Screen::SetSize(row.screenWidth, row.screenHeight);
        pointer.DragWorld({-5, 0, 0}, {-9, 0, 0}, 4);
        world.Step(5);
        EXPECT_EQ(wall.GetTransform().Position(), wallStart);
        EXPECT_EQ(wall.InertiaSpeed(), 0);
        EXPECT_EQ(CameraSize(), sizeStart);
        EXPECT_EQ(Camera().GetTransform().Position(), cameraStart);

        // A zoom on a screen of no area keeps the size; everything stays finite.
        Camera().PictureFrame_Clicked(Get<Game::PictureFrameBehaviour>("Chapter8"));
        // Time has to run again for the zoom to progress. The screen stays as the row set it, so
        // the second row zooms without a screen area.
        world.SetFrameTime(1.0f / 60.0f);
        world.StepSeconds(1.0);
        EXPECT_TRUE(std::isfinite(CameraSize()));
        EXPECT_TRUE(std::isfinite(Camera().GetTransform().Position().x));
        // The first row has a normal screen, where the zoom does change the size, so the check
        // applies to the other row.
        if (row.screenWidth == 0) {
            EXPECT_EQ(CameraSize(), sizeStart);
        }
        // The normal screen has to be back before the next row loads the hub and records its
        // starting values.
        Engine::Screen::SetSize(1920, 1080);
    }
}

// One full round is followed here: the tap selects the picture and starts the zoom, and the state
// machine's changes switch the barrier, the picture's collider, the close-up and the back control
// along with it. The recorded list of changes is compared at the end.
TEST_F(HubTest, ATapZoomsOntoThePictureAndTheBackControlZoomsOut) {
    LoadHub();
    std::vector<std::pair<NavigatorState, NavigatorState>> changes;
    Engine::Subscription subscription = Camera().StateMachine().StateChanged.Subscribe(
        [&](void* sender, const Game::PictureNavigatorStateMachine::NavigatorStateChangedEventArgs& e) {
            EXPECT_EQ(sender, &Camera().StateMachine());
            changes.emplace_back(e.OldState, e.NewState);
        });
    auto& barrier = Get<Engine::BoxCollider2D>("Barrier");
    auto& picture = Get<Game::PictureFrameBehaviour>("Chapter8");
    auto& closeUp = Get<Game::CloseUpUI>("Chapter8/CloseUp");
    auto& back = Get<Game::BackButtonBehaviour>("ZoomBack");
    auto& play = Get<Engine::Button>("Chapter8/CloseUp/Play");
    auto& reset = Get<Engine::Button>("Chapter8/CloseUp/Reset");
    // These are the resting values of the zoomed-out hub, and the end of the test expects the
    // barrier and the back button to have returned to them.
    EXPECT_FALSE(barrier.Enabled());
    EXPECT_FALSE(Object("ZoomBack/Button").ActiveSelf());
    EXPECT_EQ(Get<Engine::Text>("ZoomBack/Button/Caption").GetText(), "Back");
    EXPECT_FALSE(play.Interactable());

    ASSERT_TRUE(pointer.Tap("Chapter8"));
    EXPECT_EQ(Camera().state(), NavigatorState::ZOOMING_IN);
    EXPECT_EQ(Camera().SelectedPictureFrame(), &picture);
    EXPECT_TRUE(barrier.Enabled());

    // While the camera moves, other pictures and ZoomOut are refused.
    ASSERT_TRUE(pointer.Tap("Chapter7"));  // the barrier takes it
    // The tap above is stopped by the barrier before it reaches a picture. Calling the handler
    // directly goes past the barrier and shows that the camera refuses the click by its own state
    // too.
    Camera().PictureFrame_Clicked(Get<Game::PictureFrameBehaviour>("Chapter7"));
    Camera().ZoomOut();
    EXPECT_TRUE(
        world.Log().Contains(Engine::LogLevel::Warning, Game::PictureNavigatorCameraBehaviour::CannotZoomOutWarning));
    EXPECT_EQ(Camera().SelectedPictureFrame(), &picture);
    EXPECT_EQ(Camera().state(), NavigatorState::ZOOMING_IN);

    ASSERT_TRUE(StepUntil([&] { return Camera().state() == NavigatorState::ZOOMED_IN; }));
    EXPECT_EQ(Camera().GetTransform().Position(), (Engine::Vector3{0, 0, -10}));  // the picture's centre, depth kept
    EXPECT_FLOAT_EQ(CameraSize(), 3.0f);  // its 9 x 6 rectangle fills the screen's height
    EXPECT_FALSE(picture.ColliderEnabled());
    // The control counts as enabled as soon as the camera arrives, but its button object becomes
    // active a frame later, hence the step before the next check.
    EXPECT_TRUE(back.ButtonEnabled());
    EXPECT_EQ(closeUp.CurrentState(), UIState::DefaultEnabling);
    world.Step();
    EXPECT_TRUE(Object("ZoomBack/Button").ActiveSelf());
    back.EnableButton();  // already enabled: no second trigger
    // The history should hold the one trigger from the end of the zoom. A second one would mean
    // that the extra call had replayed the animation.
    EXPECT_EQ(std::count(Get<Engine::Animator>("ZoomBack").TriggerHistory().begin(),
                         Get<Engine::Animator>("ZoomBack").TriggerHistory().end(), "Enable"),
              1);

    // The close-up offers play and reset once its fade has ended.
    ASSERT_TRUE(StepUntil([&] { return closeUp.CurrentState() == UIState::DefaultShow; }));
    EXPECT_TRUE(play.IsInteractable());
    EXPECT_TRUE(reset.IsInteractable());
    EXPECT_FLOAT_EQ(Get<Engine::CanvasGroup>("Chapter8/CloseUp").Alpha(), 1.0f);

    TapUi("ZoomBack/Button");
    // The button's click reaches ZoomOut within the tap, so the new state shows without waiting
    // for the camera to arrive. The close-up starts to fade and the back control is withdrawn at
    // this same point.
    EXPECT_EQ(Camera().state(), NavigatorState::ZOOMING_OUT);
    EXPECT_EQ(closeUp.CurrentState(), UIState::DefaultDisabling);
    EXPECT_FALSE(back.ButtonEnabled());
    EXPECT_TRUE(barrier.Enabled());
    ASSERT_TRUE(StepUntil([&] { return Camera().state() == NavigatorState::ZOOMED_OUT; }));
    EXPECT_EQ(Camera().GetTransform().Position(), Camera().InitialCameraPosition());
    EXPECT_FLOAT_EQ(CameraSize(), 7.2f);
    // The barrier is up during both zooms and comes down on arrival, when the picture's collider
    // is back on and the selection is empty, so that a picture can be tapped again.
    EXPECT_FALSE(barrier.Enabled());
    EXPECT_TRUE(picture.ColliderEnabled());
    EXPECT_EQ(Camera().SelectedPictureFrame(), nullptr);
    world.Step();
    EXPECT_FALSE(Object("ZoomBack/Button").ActiveSelf());

    using S = NavigatorState;
    // Exactly four changes are expected: the refused click and the refused ZoomOut during the zoom
    // must not have added a transition.
    const std::vector<std::pair<S, S>> expected = {{S::ZOOMED_OUT, S::ZOOMING_IN},
                                                   {S::ZOOMING_IN, S::ZOOMED_IN},
                                                   {S::ZOOMED_IN, S::ZOOMING_OUT},
                                                   {S::ZOOMING_OUT, S::ZOOMED_OUT}};
    EXPECT_EQ(changes, expected);
}

}  // namespace
}  // namespace HubTests
