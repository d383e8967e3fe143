#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/MethodCall.h"
#include "Engine/Platform/Event.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UiPointer.h"

#include <string>
#include <vector>

namespace Engine {

class GameObject;
class Text;
class TypeRegistry;

struct DropdownEventArgs : EventArgs {
    int index = -1;
};

// A control that shows the chosen one of its options and, when tapped, opens the list of
// options under itself (on top of its canvas, with a cover behind that closes it). The chosen
// index is -1 (nothing chosen) up to the last option. Setting it (from code, or by tapping an
// option) clamps it to that range and, only when it changes, calls the scene bindings
// "onValueChanged" (with the index) and raises ValueChanged. The caption text shows the chosen
// option, or "" for none. Scene-file fields: those of Selectable and "options", "value",
// "captionText", "onValueChanged".
class Dropdown : public Selectable, public UiClickHandler {
public:
    Event<DropdownEventArgs> ValueChanged;

    int Value() const { return value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    const std::vector<std::string>& Options() const { return options; }
    // Replaces the options; the chosen index is clamped to them without calling anything.
    void SetOptions(std::vector<std::string> newOptions);
    std::vector<MethodCall>& OnValueChangedBindings() { return onValueChanged; }

    // Opens / closes the list of options.
    void Show();
    void Hide();
    bool IsExpanded() const;
    // The object holding the open list (one child per option, in order), or nullptr.
    GameObject* ListObject() const { return list.Get(); }

    void OnCreate() override;
    void OnDisable() override;
    void OnUiClick(const UiPointerEvent& event) override;

    static void RegisterType(TypeRegistry& registry);

private:
    int Clamp(int index) const;
    void RefreshCaption();

    std::vector<std::string> options;
    int value = 0;
    Handle<Text> captionText;
    std::vector<MethodCall> onValueChanged;
    Handle<GameObject> list;
    Handle<GameObject> cover;
};

}  // namespace Engine
