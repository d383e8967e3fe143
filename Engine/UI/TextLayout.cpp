/*
 * Breaks text into lines for a box and shrinks it until it fits. LayOutText tries one size after
 * another; for each, BreakLines splits the text at '\n' and BreakParagraph wraps each piece by
 * words, adding to one shared layout. The resulting lines are byte ranges into the caller's text,
 * not copies, so they can only be read together with that text.
 */
#include "Engine/UI/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The lines of one paragraph: the bytes [begin, end) of the text, holding no '\n'.
void BreakParagraph(std::string_view text, size_t begin, size_t end, int pixelSize, int boxWidth, TextMeasure& measure,
                    TextLayout& layout) {
    // Spaces before a paragraph's first word are kept (an indent); a wrapped line starts at its word.
    size_t lineBegin = begin;
    size_t lineEnd = begin;
    int lineWidth = 0;
    bool lineHasWord = false;
    size_t at = begin;
    while (at < end) {
        size_t wordBegin = at;
        while (wordBegin < end && IsSpace(text[wordBegin])) ++wordBegin;
        // Spaces after the last word join no line and add no width; a paragraph of spaces alone
        // becomes an empty line.
        if (wordBegin == end) break;
        size_t wordEnd = wordBegin;
        while (wordEnd < end && !IsSpace(text[wordEnd])) ++wordEnd;
        at = wordEnd;

        // Measured from the line's start rather than summed word by word, so the indent and the
        // spaces between words count.
        const int width = measure.Width(text.substr(lineBegin, wordEnd - lineBegin), pixelSize);
        if (!lineHasWord || boxWidth <= 0 || width <= boxWidth) {
            lineWidth = width;
        } else {
            // The line closes at the previous word's end, so the spaces at the break belong to
            // neither line.
            layout.lines.push_back({lineBegin, lineEnd - lineBegin, lineWidth});
            lineBegin = wordBegin;
            lineWidth = measure.Width(text.substr(wordBegin, wordEnd - wordBegin), pixelSize);
        }
        lineEnd = wordEnd;
        lineHasWord = true;
        if (boxWidth > 0 && lineWidth > boxWidth && layout.overlongWordLength == 0) {
            layout.overlongWordBegin = wordBegin;
            layout.overlongWordLength = wordEnd - wordBegin;
        }
    }
    // An empty paragraph is an empty line, which still takes its height.
    layout.lines.push_back({lineBegin, lineEnd - lineBegin, lineWidth});
}

}  // namespace

// A 32-pixel text on a 1080-pixel high screen gives readable = 16 * 1080 / 720 = 24 and scaled =
// 19.2 rounded up to 20, so it may shrink to 24; a 20-pixel text there stays at 20.
int TextShrink::SmallestPixelSize(int pixelSize, int screenHeight) {
    const int readable = static_cast<int>(std::ceil(static_cast<float>(ReadablePixels) * static_cast<float>(std::max(screenHeight, 0)) /
                                                    static_cast<float>(ReadableAtScreenHeight)));
    const int scaled = static_cast<int>(std::ceil(SmallestScale * static_cast<float>(pixelSize)));
    return std::min(pixelSize, std::max(scaled, readable));
}

TextLayout BreakLines(std::string_view text, int pixelSize, int boxWidth, TextMeasure& measure) {
    TextLayout layout;
    layout.pixelSize = pixelSize;
    layout.lineHeight = measure.LineHeight(pixelSize);
    size_t begin = 0;
    // The test includes begin == size, which gives an empty text, or one ending in '\n', its last
    // empty line.
    while (begin <= text.size()) {
        size_t end = text.find('\n', begin);
        if (end == std::string_view::npos) end = text.size();
        BreakParagraph(text, begin, end, pixelSize, boxWidth, measure, layout);
        begin = end + 1;
    }
    for (const TextLine& line : layout.lines) layout.width = std::max(layout.width, line.width);
    layout.height = layout.lineHeight * static_cast<int>(layout.lines.size());
    layout.fits = layout.overlongWordLength == 0 && (boxWidth <= 0 || layout.width <= boxWidth);
    return layout;
}

TextLayout LayOutText(std::string_view text, int pixelSize, int smallestPixelSize, int boxWidth, int boxHeight,
                      TextMeasure& measure) {
    // With both sizes at least 1 and each step at least 1, the loop below must end.
    smallestPixelSize = std::max(1, std::min(smallestPixelSize, pixelSize));
    int size = std::max(pixelSize, 1);
    while (true) {
        TextLayout layout = BreakLines(text, size, boxWidth, measure);
        layout.fits = layout.fits && (boxHeight <= 0 || layout.height <= boxHeight);
        if (layout.fits || size <= smallestPixelSize) return layout;
        // Steps of about 5%, so that a text keeps as much of its size as its box allows.
        size = std::max(smallestPixelSize, size - std::max(1, size / 20));
    }
}

}  // namespace Engine
