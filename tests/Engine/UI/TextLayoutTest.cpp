#include "Engine/UI/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every byte is as wide as the pixel size, lines are twice as high: widths are easy to count.
class MonospaceMeasure : public Engine::TextMeasure {
public:
    int Width(std::string_view line, int pixelSize) override { return static_cast<int>(line.size()) * pixelSize; }
    int LineHeight(int pixelSize) override { return 2 * pixelSize; }
};

std::vector<std::string> Lines(std::string_view text, const Engine::TextLayout& layout) {
    std::vector<std::string> lines;
    for (const auto& line : layout.lines) lines.emplace_back(text.substr(line.begin, line.length));
    return lines;
}

TEST(TextLayout, BreaksBetweenWordsOnly) {
    struct Case {
        const char* text;
        int boxWidth;
        std::vector<std::string> lines;
        bool fits;
    };
    const Case cases[] = {
        {"Red tap Green tap", 9, {"Red tap", "Green tap"}, true},
        {"magnifying glass", 5, {"magnifying", "glass"}, false},  // the long word stays whole
        {"a  b", 4, {"a  b"}, true},                               // spaces inside a line are kept
        {"one two", 3, {"one", "two"}, true},                      // no line starts with the space
        {"  indent", 0, {"  indent"}, true},
        {"first\n\nthird", 10, {"first", "", "third"}, true},    // '\n' always breaks, a blank line stays
        {"", 10, {""}, true},
    };
    MonospaceMeasure measure;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Engine::TextLayout layout = Engine::BreakLines(c.text, 1, c.boxWidth, measure);
        EXPECT_EQ(Lines(c.text, layout), c.lines);
        EXPECT_EQ(layout.fits, c.fits);
        EXPECT_EQ(layout.height, 2 * static_cast<int>(c.lines.size()));
    }
}

TEST(TextLayout, NamesTheFirstWordWiderThanTheBox) {
    MonospaceMeasure measure;
    const std::string text = "a screwdriver and a hammer";
    const Engine::TextLayout layout = Engine::BreakLines(text, 1, 6, measure);
    EXPECT_FALSE(layout.fits);
    EXPECT_EQ(text.substr(layout.overlongWordBegin, layout.overlongWordLength), "screwdriver");
    EXPECT_EQ(Lines(text, layout), (std::vector<std::string>{"a", "screwdriver", "and a", "hammer"}));
}

TEST(TextLayout, ShrinksStepByStepUntilTheTextFitsButNotBelowItsSmallest) {
    MonospaceMeasure measure;
    // 20 bytes at 10 px need 200 px: the box of 150 x 20 takes it at 7 px on one line (140 x 14).
    const Engine::TextLayout shrunk = Engine::LayOutText("twenty bytes of text", 10, 6, 150, 20, measure);
    EXPECT_TRUE(shrunk.fits);
    EXPECT_EQ(shrunk.pixelSize, 7);
    EXPECT_EQ(shrunk.lines.size(), 1u);

    const Engine::TextLayout asItIs = Engine::LayOutText("short", 10, 6, 150, 20, measure);
    EXPECT_TRUE(asItIs.fits);
    EXPECT_EQ(asItIs.pixelSize, 10);

    // At the smallest size it still needs two lines of 12 px in a box of 20: it does not fit.
    const Engine::TextLayout tooLong = Engine::LayOutText("twenty bytes of text", 10, 6, 100, 20, measure);
    EXPECT_FALSE(tooLong.fits);
    EXPECT_EQ(tooLong.pixelSize, 6);
}

TEST(TextLayout, TheSmallestSizeIsReadableAndNoLargerThanTheText) {
    using Engine::TextShrink;
    EXPECT_EQ(TextShrink::SmallestPixelSize(40, 720), 24);   // 60% of the size
    EXPECT_EQ(TextShrink::SmallestPixelSize(20, 720), 16);   // the readable minimum at 720 px
    EXPECT_EQ(TextShrink::SmallestPixelSize(20, 1440), 20);  // which grows with the screen
    EXPECT_EQ(TextShrink::SmallestPixelSize(12, 720), 12);   // a small text never grows
}

}  // namespace
