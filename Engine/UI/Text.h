#pragma once

#include "Engine/UI/Graphic.h"

#include <string>

namespace Engine {

class TypeRegistry;

// Where the lines of a text sit in its rectangle.
enum class TextAlignment {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

// A text field: UTF-8 text in a named font at a size in canvas units, wrapped at word breaks to
// its rectangle's width and placed by its alignment (the window backend lays it out; the
// default fonts cover the letters of all the game's languages). Lets the pointer through by
// default, so that labels do not cover what they label. Scene-file fields: those of Graphic and
// "text", "font", "fontSize", "alignment".
class Text : public Graphic {
public:
    static constexpr const char* DefaultFont = "DejaVuSans";

    Text() : Graphic(false) { color = Color::Black(); }

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    const std::string& Font() const { return font; }
    void SetFont(std::string value) { font = std::move(value); }
    float FontSize() const { return fontSize; }
    void SetFontSize(float value) { fontSize = value; }
    TextAlignment Alignment() const { return alignment; }
    void SetAlignment(TextAlignment value) { alignment = value; }

    static void RegisterType(TypeRegistry& registry);

private:
    std::string text;
    std::string font = DefaultFont;
    float fontSize = 32;
    TextAlignment alignment = TextAlignment::TopLeft;
};

}  // namespace Engine
