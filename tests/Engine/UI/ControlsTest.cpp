// Buttons, canvas groups, sliders and drop-downs, driven through the pointer input and scene
// bindings.

#include "Engine/Core/World.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "tests/Engine/UI/UiTestSupport.h"

#include <functional>

namespace UiTests {
namespace {

using Engine::GameObject;
using Engine::Vector2;
using Strings = std::vector<std::string>;

// The click bindings name their target by object id and component type, although the listener
// comes later in the text, so references must work forwards. The caption's anchors stretch it over
// the whole button, so a tap on the caption is also a tap within the button.
constexpr const char* MenuScene = R"({
  "scene": "Menu",
  "objects": [
    { "id": "canvas", "name": "Canvas",
      "components": [ { "type": "Canvas" }, { "type": "CanvasScaler", "fields": { "referenceResolution": [1920, 1080] } } ],
      "children": [
        { "id": "play", "name": "Play",
          "components": [
            { "type": "RectTransform", "fields": { "sizeDelta": [300, 100], "anchoredPosition": [0, -200] } },
            { "type": "Image", "fields": { "color": [0.2, 0.6, 0.2, 1] } },
            { "type": "Button", "fields": { "onClick": [
                { "target": { "ref": "listener:CallRecorder" }, "method": "Hit" },
                { "target": { "ref": "listener:CallRecorder" }, "method": "Named", "argument": "play" } ] } } ],
          "children": [
            { "name": "Caption", "components": [
                { "type": "RectTransform", "fields": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] } },
                { "type": "Text", "fields": { "text": "Joacă", "alignment": "MiddleCenter" } } ] } ] } ] },
    { "id": "listener", "name": "Listener", "components": [ { "type": "CallRecorder" } ] }
  ]
})";

TEST_F(UiTest, AButtonTapCallsItsSceneBindingsAndItsSubscribers) {
    world.LoadSceneText("Menu", MenuScene);
    world.Step();
    GameObject& play = *world.FindAny("Canvas/Play");
    auto& button = *play.GetComponent<Engine::Button>();
    auto& listener = *world.FindAny("Listener")->GetComponent<CallRecorder>();
    int handled = 0;
    // The subscription object keeps the handler connected until it is reset. The sender arrives as
    // a plain pointer and must be the button itself for the comparison to hold.
    Engine::Subscription subscription = button.Clicked.Subscribe([&](void* sender, const Engine::EventArgs&) {
        EXPECT_EQ(sender, &button);
        ++handled;
    });

    TapOn(*world.FindAny("Canvas/Play/Caption"));  // the caption lets the tap through to the button
    // Bindings run in the order the scene lists them, and the second one passes its argument on to
    // the method.
    EXPECT_EQ(listener.calls, (Strings{"Hit", "Named:play"}));
    EXPECT_EQ(handled, 1);

    // Dropping the subscription removes only the handler from code. The next tap adds two more
    // scene calls, while the handled count stays at 1.
    subscription.Reset();
    TapOn(play);
    EXPECT_EQ(listener.calls, (Strings{"Hit", "Named:play", "Hit", "Named:play"}));
    EXPECT_EQ(handled, 1);

    // A press that leaves the button before the release is no tap.
    pointer.PressAt(CentreOf(play));
    world.Step();
    pointer.MoveTo({100, 100});
    world.Step();
    pointer.Release();
    world.Step();
    EXPECT_EQ(listener.calls.size(), 4u);
    EXPECT_FALSE(world.Log().Contains(Engine::LogLevel::Warning, ""));
}

TEST_F(UiTest, NonInteractableButtonsAndCanvasGroupsStopTaps) {
    // Each row changes a freshly built panel, button and cover before the tap, and says whether
    // the click should get through.
    struct Row {
        const char* what;
        std::function<void(GameObject& panel, GameObject& button, GameObject& cover)> setUp;
        bool clicked;
    };
    const Row rows[] = {
        {"usable", [](GameObject&, GameObject&, GameObject& cover) { cover.SetActive(false); }, true},
        {"button not interactable",
         [](GameObject&, GameObject& button, GameObject& cover) {
             // The cover would stop the tap by itself, so it is switched off here to leave the
             // button's own flag as the only possible cause.
             cover.SetActive(false);
             button.GetComponent<Engine::Button>()->SetInteractable(false);
         },
         false},
        {"group above not interactable",
         [](GameObject& panel, GameObject&, GameObject& cover) {
             cover.SetActive(false);
             // The group sits on the button's parent, so the button must take the setting from
             // above it.
             panel.AddComponent<Engine::CanvasGroup>().SetInteractable(false);
         },
         false},
        {"a pop-up in front blocks it", [](GameObject&, GameObject&, GameObject&) {}, false},
        {"a faded pop-up that lets the pointer through",
         [](GameObject&, GameObject&, GameObject& cover) {
             auto& group = cover.AddComponent<Engine::CanvasGroup>();
             group.SetAlpha(0);
             // The group is told outright to let the pointer through. The row sets this together
             // with zero alpha, so it does not show that fading alone would do.
             group.SetBlocksRaycasts(false);
         },
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row gets its own canvas, which is destroyed at the end of the row. A cover left
        // over from one row could otherwise take the next row's tap.
        GameObject& canvas = MakeCanvas();
        GameObject& panel = MakeBox("Panel", canvas, {800, 600});
        GameObject& buttonObject = MakeBox("Button", panel, {300, 100});
        auto& button = buttonObject.AddComponent<Engine::Button>();
        GameObject& cover = MakeBox("Cover", canvas, {1000, 800});  // a later sibling: in front
        int clicks = 0;
        Engine::Subscription subscription = button.Clicked.Subscribe([&](void*, const Engine::EventArgs&) { ++clicks; });
        row.setUp(panel, buttonObject, cover);
        // The changes made by the row get one frame to take effect before the tap.
        world.Step();

        TapOn(buttonObject);
        EXPECT_EQ(clicks, row.clicked ? 1 : 0);
        Engine::Destroy(canvas);
        // Lets the destruction be carried out before the next canvas is built.
        world.Step();
    }
}

TEST_F(UiTest, ASliderRaisesEachChangeOnceAlsoWhileHidden) {
    GameObject& canvas = MakeCanvas();
    GameObject& panel = MakeBox("Sounds", canvas, {800, 600});
    GameObject& sliderObject = MakeBox("Music", panel, {400, 40});
    GameObject& fill = sliderObject.CreateChild("Fill");
    Place(fill, {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    auto& slider = sliderObject.AddComponent<Engine::Slider>();
    // The recorder sits on its own object outside the canvas, so hiding the panel does not affect
    // it.
    auto& listener = world.CreateObject("Mixer").AddComponent<CallRecorder>();
    *slider.GetTypeInfo()->FindField("fillRect")->Get<Engine::Handle<Engine::RectTransform>>(slider) =
        fill.GetComponent<Engine::RectTransform>();
    // Builds in code what a scene file would list under the slider's value change event.
    Engine::MethodCall binding;
    binding.target = &listener;
    binding.method = "Volume";  // no argument: the slider's own value
    slider.OnValueChangedBindings().push_back(binding);
    std::vector<float> raised;
    auto subscription = slider.ValueChanged.Subscribe([&](void*, const Engine::SliderEventArgs& e) { raised.push_back(e.value); });
    // The slider is now inactive through its parent, and the settings below must still reach both
    // kinds of listener.
    panel.SetActive(false);

    struct Step {
        float set;
        Strings calls;  // made by that setting
    };
    // The rows depend on their order, since each starts from the value the previous one left.
    // Repeating 0.3 raises nothing. 1.5 is limited to 1, so setting 1 afterwards is no change, and
    // -2 is limited to 0.
    const Step steps[] = {{0.3f, {"Volume:0.3"}}, {0.3f, {}}, {1.5f, {"Volume:1"}}, {1, {}}, {-2, {"Volume:0"}}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.set);
        // Both records are emptied so that each row sees only what its own setting caused.
        listener.calls.clear();
        raised.clear();
        slider.SetValue(step.set);
        EXPECT_EQ(listener.calls, step.calls);
        // Subscribers in code must hear of a change exactly as often as the bindings do.
        EXPECT_EQ(raised.size(), step.calls.size());
    }

    // On screen, a press sets the value under the pointer and a drag follows it.
    slider.SetValueWithoutNotify(0.3f);
    // The fill follows even when nobody is notified and the panel is hidden: 0.3 of the 400 wide
    // slider is 120.
    EXPECT_FLOAT_EQ(fill.GetComponent<Engine::RectTransform>()->Width(), 120);
    panel.SetActive(true);
    world.Step();
    raised.clear();
    // Read after the panel is shown and a frame has run, because the pointer positions below are
    // measured from this rectangle.
    const Engine::Rect track = sliderObject.GetComponent<Engine::RectTransform>()->ScreenRect();
    pointer.PressAt({track.x + 100, track.Center().y});
    world.Step();
    // The pointer is now 50 above the middle of a slider only 40 high. A drag that began on it
    // goes on, and only the x position counts.
    pointer.MoveTo({track.x + 300, track.Center().y + 50});
    world.Step();
    pointer.Release();
    world.Step();
    // The press and the drag raise one change each and the release none. The check stops the test
    // here if there are fewer, as both entries are read next.
    ASSERT_EQ(raised.size(), 2u);
    // 100 of 400 is 0.25, and 300 of 400 is 0.75.
    EXPECT_NEAR(raised[0], 0.25f, 0.0001f);
    EXPECT_NEAR(raised[1], 0.75f, 0.0001f);
    EXPECT_NEAR(fill.GetComponent<Engine::RectTransform>()->Width(), 300, 0.01f);
}

TEST_F(UiTest, ADropdownTakesItsIndexFromCodeAndFromItsList) {
    GameObject& canvas = MakeCanvas();
    GameObject& dropdownObject = MakeBox("Language", canvas, {400, 80}, {0, 200});
    GameObject& caption = dropdownObject.CreateChild("Caption");
    // The caption covers the whole control, so the tap that opens the list also lands on it.
    Place(caption, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& captionText = caption.AddComponent<Engine::Text>();
    auto& dropdown = dropdownObject.AddComponent<Engine::Dropdown>();
    dropdown.SetOptions({"english", "romanian", "german", "french"});
    auto& listener = world.CreateObject("Settings").AddComponent<CallRecorder>();
    Engine::MethodCall binding;
    binding.target = &listener;
    binding.method = "Language";
    dropdown.OnValueChangedBindings().push_back(binding);
    // The caption is set through the field, as a scene file does.
    *dropdown.GetTypeInfo()->FindField("captionText")->Get<Engine::Handle<Engine::Text>>(dropdown) = &captionText;
    world.Step();

    struct Step {
        int set;
        Strings calls;
        std::string caption;
    };
    // An index past the end is limited to the last option: 9 becomes 3, french. -1 means no choice
    // and empties the caption, and lower numbers such as -5 are raised to it. Setting the same
    // index again calls nothing.
    const Step steps[] = {
        {2, {"Language:2"}, "german"}, {2, {}, "german"}, {-1, {"Language:-1"}, ""}, {9, {"Language:3"}, "french"}, {-5, {"Language:-1"}, ""}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.set);
        listener.calls.clear();
        dropdown.SetValue(step.set);
        EXPECT_EQ(listener.calls, step.calls);
        EXPECT_EQ(captionText.GetText(), step.caption);
    }

    // A tap opens the list under the control; tapping an option chooses it and closes the list.
    std::vector<int> raised;
    // Subscribed after the settings above, so it records only changes made through the list.
    auto subscription = dropdown.ValueChanged.Subscribe([&](void*, const Engine::DropdownEventArgs& e) { raised.push_back(e.index); });
    TapOn(dropdownObject);
    ASSERT_TRUE(dropdown.IsExpanded());
    GameObject& list = *dropdown.ListObject();
    // One child for each option, in option order, which is why index 1 below is romanian.
    ASSERT_EQ(list.GetTransform().ChildCount(), 4u);
    GameObject& romanian = list.GetTransform().GetChild(1).GetGameObject();
    const Engine::Rect control = dropdownObject.GetComponent<Engine::RectTransform>()->ScreenRect();
    const Engine::Rect option = romanian.GetComponent<Engine::RectTransform>()->ScreenRect();
    // The list hangs from the control's lower edge and y grows upwards. The first option takes up
    // 80, the control's own height, so the second one's top edge lies 80 below that edge.
    EXPECT_FLOAT_EQ(option.YMax(), control.YMin() - 80);
    TapOn(romanian);
    // The last setting left the index at -1, so choosing option 1 is a real change and is raised
    // once.
    EXPECT_EQ(raised, (std::vector<int>{1}));
    EXPECT_EQ(captionText.GetText(), "romanian");
    EXPECT_FALSE(dropdown.IsExpanded());

    // A tap beside an open list closes it and changes nothing.
    TapOn(dropdownObject);
    ASSERT_TRUE(dropdown.IsExpanded());
    pointer.TapAt({50, 50});
    EXPECT_FALSE(dropdown.IsExpanded());
    // Still just the earlier entry: closing the list without a choice raises no event.
    EXPECT_EQ(raised, (std::vector<int>{1}));
}

}  // namespace
}  // namespace UiTests
