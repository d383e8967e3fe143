#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace Engine {

// How a font measures text; the window backend measures with the real font, tests may fake it.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    // Width in pixels of one line of UTF-8 text at that pixel size.
    virtual int Width(std::string_view line, int pixelSize) = 0;
    // Distance in pixels from one line's top to the next one's at that pixel size.
    virtual int LineHeight(int pixelSize) = 0;
};

// One line of a laid-out text: a range of the text's bytes and its width in pixels.
struct TextLine {
    size_t begin = 0;
    size_t length = 0;
    int width = 0;
};

// A text broken into lines at one pixel size.
struct TextLayout {
    int pixelSize = 0;
    int lineHeight = 0;
    std::vector<TextLine> lines;
    // The widest line and the height of all lines.
    int width = 0;
    int height = 0;
    // Every line within the box's width and all lines within its height.
    bool fits = true;
    // The first word wider than the box on a line of its own (empty when none): it is kept
    // whole and spills over the box's side rather than being cut in two.
    size_t overlongWordBegin = 0;
    size_t overlongWordLength = 0;
};

// How far a text shrinks to fit its box. Below 60% of its authored size a text no longer reads
// as the same kind of text (a title would look like a caption), and below 16 pixels on a 720-pixel
// high screen (about 2.2% of the screen's height, 1.5 mm on a 6-inch phone held sideways) the
// letters of the game's languages are hard to read at arm's length.
struct TextShrink {
    static constexpr float SmallestScale = 0.6f;
    static constexpr int ReadablePixels = 16;
    static constexpr int ReadableAtScreenHeight = 720;

    // The smallest pixel size a text of that size may shrink to on a screen that many pixels
    // high (never larger than the text's own size).
    static int SmallestPixelSize(int pixelSize, int screenHeight);
};

// Breaks a text into lines no wider than `boxWidth` (when positive), between words only: at
// spaces, and always at '\n'. A word wider than the box stays whole on a line of its own.
TextLayout BreakLines(std::string_view text, int pixelSize, int boxWidth, TextMeasure& measure);

// The text at its pixel size when it fits the box, else at the largest size down to
// `smallestPixelSize` at which it fits, else at the smallest size (not fitting).
TextLayout LayOutText(std::string_view text, int pixelSize, int smallestPixelSize, int boxWidth, int boxHeight,
                      TextMeasure& measure);

}  // namespace Engine
