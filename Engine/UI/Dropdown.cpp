/*
 * Shows the options as two temporary objects under the root canvas: a transparent cover and, in
 * front of it, a list with one row per option. Rows and cover keep a handle to the drop-down, so a
 * tap on either leads to Hide, and a tap on a row also to SetValue, which updates the caption and
 * then notifies. The list handle tells whether the list is open; each Show builds the rows anew
 * from the current options.
 */
#include "Engine/UI/Dropdown.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Log.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

#include <algorithm>

namespace Engine {

namespace {

// One option of an open list: a tap chooses it.
class DropdownOption : public Component, public UiClickHandler {
public:
    Handle<Dropdown> owner;
    int index = -1;

    void OnUiClick(const UiPointerEvent&) override {
        Dropdown* dropdown = owner.Get();
        if (!dropdown) return;
        // Closing first lets whoever hears of the new value find the list already closed.
        dropdown->Hide();
        dropdown->SetValue(index);
    }
};

// Covers the canvas behind an open list: a tap anywhere else closes the list.
class DropdownCover : public Component, public UiClickHandler {
public:
    Handle<Dropdown> owner;

    void OnUiClick(const UiPointerEvent&) override {
        if (Dropdown* dropdown = owner.Get()) dropdown->Hide();
    }
};

RectTransform& AddRect(GameObject& object, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta,
                       Vector2 anchoredPosition) {
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(sizeDelta);
    rect.SetAnchoredPosition(anchoredPosition);
    return rect;
}

// The handle is cleared even when the object is already being destroyed, so the list counts as
// closed at once.
void DestroyIfLive(Handle<GameObject>& handle) {
    if (GameObject* object = handle.Get(); object && !object->IsDestroying()) Destroy(*object);
    handle.Reset();
}

}  // namespace

// The value and caption change before anyone is told, so listeners read the new state. With three
// options, 7 becomes 2, and nothing is called if 2 was already chosen.
void Dropdown::SetValue(int index) {
    index = Clamp(index);
    if (index == value) return;
    value = index;
    RefreshCaption();
    InvokeBindings(onValueChanged, value);
    DropdownEventArgs args;
    args.index = value;
    ValueChanged.Raise(this, args);
}

void Dropdown::SetValueWithoutNotify(int index) {
    value = Clamp(index);
    RefreshCaption();
}

void Dropdown::SetOptions(std::vector<std::string> newOptions) {
    // Open rows carry the old labels and indexes, so they must go before the options change.
    Hide();
    options = std::move(newOptions);
    value = Clamp(value);
    RefreshCaption();
}

// The size is cast before subtracting, so an empty list gives an upper bound of -1 and every index
// becomes -1.
int Dropdown::Clamp(int index) const { return std::clamp(index, -1, static_cast<int>(options.size()) - 1); }

void Dropdown::RefreshCaption() {
    Text* caption = captionText.Get();
    if (!caption) return;
    caption->SetText(value >= 0 && value < static_cast<int>(options.size()) ? options[static_cast<size_t>(value)] : "");
}

bool Dropdown::IsExpanded() const {
    const GameObject* object = list.Get();
    return object && !object->IsDestroying();
}

void Dropdown::Show() {
    if (IsExpanded() || !IsActiveAndEnabled()) return;
    const RectTransform& self = RectTransform::Require(GetGameObject());
    Canvas* canvas = self.RootCanvas();
    if (!canvas) {
        Log::Warning("The drop-down \"{0}\" is not on a canvas", GetGameObject().Name());
        return;
    }
    GameObject& canvasObject = canvas->GetGameObject();
    const RectTransform& canvasRect = canvas->GetRectTransform();
    World& world = World::Current();

    // The control's corners in canvas units, relative to the canvas's pivot.
    const std::array<Vector3, 4> corners = self.WorldCorners();
    const Transform& canvasTransform = canvasObject.GetTransform();
    const Vector2 bottomLeft(canvasTransform.InverseTransformPoint(corners[0]));
    const Vector2 topLeft(canvasTransform.InverseTransformPoint(corners[1]));
    const Vector2 bottomRight(canvasTransform.InverseTransformPoint(corners[3]));
    // Distances between corners, not differences of coordinates, keep the size right for a rotated
    // control.
    const float width = Vector2::Distance(bottomLeft, bottomRight);
    const float rowHeight = Vector2::Distance(bottomLeft, topLeft);
    const float listHeight = rowHeight * static_cast<float>(options.size());
    // With the area from -300 to 300 and a control from -250 to -220, four rows of 30 would reach
    // down to -370 but up only to -100, so the list opens above. If neither side fits, it opens
    // below.
    const Rect area = canvasRect.LocalRect();
    // Under the control, or over it when only that fits.
    const bool below = bottomLeft.y - listHeight >= area.YMin() || topLeft.y + listHeight > area.YMax();

    // Created before the list, so that as the earlier sibling it stays behind the rows.
    GameObject& coverObject = world.CreateObject(GetGameObject().Name() + " Cover", &canvasObject);
    AddRect(coverObject, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The image is invisible but still takes the pointer, which the cover needs to receive taps.
    coverObject.AddComponent<Image>().SetColor(Color::Clear());
    coverObject.AddComponent<DropdownCover>().owner = this;
    cover.Reset(&coverObject);

    GameObject& listObject = world.CreateObject(GetGameObject().Name() + " List", &canvasObject);
    // Anchoring both corners at the canvas's pivot makes the anchored position count from the same
    // origin as the corners above, and the size delta the full size.
    const Vector2 canvasPivot = canvasRect.Pivot();
    AddRect(listObject, canvasPivot, canvasPivot, below ? Vector2(0, 1) : Vector2(0, 0), {width, listHeight},
            below ? bottomLeft : topLeft);
    list.Reset(&listObject);

    const Graphic* look = TargetGraphic();
    const Color rowColor = look ? look->GetColor() : Color::White();
    const Text* caption = captionText.Get();
    for (size_t i = 0; i < options.size(); ++i) {
        GameObject& row = listObject.CreateChild(options[i]);
        // Rows stretch to the list's width and hang from its top: at height 30, row 2 starts 60
        // units down.
        AddRect(row, {0, 1}, {1, 1}, {0.5f, 1}, {0, rowHeight}, {0, -rowHeight * static_cast<float>(i)});
        // The chosen option is shaded.
        row.AddComponent<Image>().SetColor(static_cast<int>(i) == value ? rowColor * Color(0.85f, 0.85f, 0.85f, 1) : rowColor);
        DropdownOption& option = row.AddComponent<DropdownOption>();
        option.owner = this;
        option.index = static_cast<int>(i);

        GameObject& label = row.CreateChild("Label");
        // The label is narrower by 0.4 of the row height, half on each side: 6 units each at
        // height 30.
        AddRect(label, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-rowHeight * 0.4f, 0}, {0, 0});
        Text& text = label.AddComponent<Text>();
        text.SetText(options[i]);
        text.SetAlignment(TextAlignment::MiddleLeft);
        if (caption) {
            text.SetFont(caption->Font());
            text.SetFontSize(caption->FontSize());
            text.SetColor(caption->GetColor());
            text.SetAlignment(caption->Alignment());
        }
    }
}

void Dropdown::Hide() {
    DestroyIfLive(list);
    DestroyIfLive(cover);
}

void Dropdown::OnCreate() {
    Selectable::OnCreate();
    // A loaded value may lie outside the options; it is corrected here without notifying.
    value = Clamp(value);
    RefreshCaption();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The list hangs under the canvas, not under this object, so disabling the control would
    // otherwise leave it open.
    Hide();
}

void Dropdown::OnUiClick(const UiPointerEvent&) {
    if (IsUsable()) Show();
}

void Dropdown::RegisterType(TypeRegistry& registry) {
    registry.Register<Dropdown, Selectable>("Dropdown")
        .Field("options", &Dropdown::options)
        .Field("value", &Dropdown::value)
        .Field("captionText", &Dropdown::captionText)
        .Field("onValueChanged", &Dropdown::onValueChanged);
}

}  // namespace Engine
