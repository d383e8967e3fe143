/*
 * Tests the services around the game: opening web addresses, choosing the language, reading the
 * command line, finding fonts and drawing placeholders for missing pictures. The system tests put
 * RecordingServices behind Engine::System, so the choices made there can be checked without a
 * browser or the device's own settings. Engine::System, the environment and the resource root are
 * shared by the whole process, so a test that changes one of them puts it back before it ends.
 */
#include "Engine/Backends/FontLibrary.h"
#include "Engine/Backends/LaunchOptions.h"
#include "Engine/Backends/Placeholder.h"
#include "Engine/Backends/SdlSystemServices.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Platform/System.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace {

using Engine::SystemLanguage;

// A fake that returns the codes a test sets and records addresses instead of opening them.
// OpenBrowser reports success each time, so a false result from OpenUrl must come from
// Engine::System's own check.
class RecordingServices : public Engine::SystemServices {
public:
    std::vector<std::string> codes;
    std::vector<std::string> opened;

    std::vector<std::string> PreferredLanguageCodes() override { return codes; }
    bool OpenBrowser(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

class SystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears what an earlier test may have left before the fake is put in place.
        Engine::System::Reset();
        Engine::System::SetServices(&services);
    }
    // SetServices was given the address of a fixture member. gtest runs TearDown before that
    // member is destroyed, so the reset comes in time.
    void TearDown() override { Engine::System::Reset(); }

    RecordingServices services;
    Engine::LogCapture log;
};

TEST_F(SystemTest, OnlyHttpAndHttpsAddressesAreOpened) {
    struct Case {
        const char* url;
        bool opened;
    };
    const Case cases[] = {
        {"https://example.com", true},
        {"http://example.com/page?x=1#top", true},
        {"HTTPS://Example.com/", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"ftp://example.com", false},
        {"mailto:someone@example.com", false},
        {"http://", false},
        {"https:///path", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--flag", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Both records are emptied for each case, so an address or warning from the case before
        // cannot count for this one.
        services.opened.clear();
        log.Clear();
        EXPECT_EQ(Engine::System::OpenUrl(c.url), c.opened);
        // A refused address must not even reach the service, and the warning must appear exactly
        // when it is refused.
        EXPECT_EQ(services.opened.size(), c.opened ? 1u : 0u);
        EXPECT_EQ(log.Contains(Engine::LogLevel::Warning, "Refused to open"), !c.opened);
    }
}

TEST_F(SystemTest, LanguageComesFromTheFirstPreferredLocale) {
    struct Case {
        std::vector<std::string> codes;
        SystemLanguage language;
    };
    // Only the language part counts, so "ro_RO.UTF-8" and "fr-CA" need no entry of their own. A
    // real language the game does not know ends the search: "ja" before "fr" gives Unknown. "C"
    // names no language and is passed over, so "de" after it gives German.
    const Case cases[] = {
        {{"ro_RO.UTF-8", "en"}, SystemLanguage::Romanian}, {{"de"}, SystemLanguage::German},
        {{"fr-CA"}, SystemLanguage::French},               {{"en_US"}, SystemLanguage::English},
        {{"es"}, SystemLanguage::Spanish},                 {{"ja", "fr"}, SystemLanguage::Unknown},
        {{"C", "de"}, SystemLanguage::German},             {{}, SystemLanguage::Unknown},
    };
    for (const Case& c : cases) {
        services.codes = c.codes;
        EXPECT_EQ(Engine::System::Language(), c.language) << (c.codes.empty() ? "none" : c.codes.front());
    }
    // The codes are still the empty list of the last case, so Romanian can come only from the
    // override.
    Engine::System::SetLanguageCodeOverride("ro");
    EXPECT_EQ(Engine::System::Language(), SystemLanguage::Romanian);
}

TEST_F(SystemTest, DeviceLocalesAreReadFromTheEnvironment) {
    // The value is copied into a string because the pointer from getenv may no longer hold after a
    // later setenv or unsetenv.
    const auto keep = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    // The first three take precedence over LANG, so one left set on the developer's machine could
    // hide the value the test gives LANG.
    const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> saved;
    for (const char* name : names) {
        saved.push_back(keep(name));
        unsetenv(name);
    }
    setenv("LANG", "ro_RO.UTF-8", 1);

    // Without services the language has to come from the environment directly. The SDL services
    // below must read the same setting, and they give the language without its region.
    Engine::System::SetServices(nullptr);
    EXPECT_EQ(Engine::System::Language(), SystemLanguage::Romanian);
    Engine::SdlSystemServices sdl;
    const auto codes = sdl.PreferredLanguageCodes();
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes.front(), "ro");

    for (size_t i = 0; i < saved.size(); ++i) {
        // A variable that was not set before is removed again, since setting it to an empty text
        // would not be the same.
        if (saved[i]) setenv(names[i], saved[i]->c_str(), 1); else unsetenv(names[i]);
    }
}

TEST(LaunchOptionsTest, ReadsTheCommandLine) {
    std::vector<std::string> errors;
    // The value of an option may follow as its own argument or be joined with an equals sign, as
    // --save shows here.
    const auto options = Engine::LaunchOptions::Parse(
        {"--root", "/data", "--save=/saves", "--size", "800x600", "--scene", "HomeKitchen", "--frames", "12", "--screenshot", "a.png"},
        errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(options.root, "/data");
    EXPECT_EQ(options.saveFolder, "/saves");
    EXPECT_EQ(options.width, 800);
    EXPECT_EQ(options.height, 600);
    EXPECT_EQ(options.scene, "HomeKitchen");
    EXPECT_EQ(options.frames, 12);
    EXPECT_EQ(options.screenshot, "a.png");
    EXPECT_FALSE(options.headless);

    // --save-dir is accepted as another name for --save.
    const auto shot = Engine::LaunchOptions::Parse({"--screenshot", "b.png", "--save-dir", "/s"}, errors);
    EXPECT_EQ(shot.frames, 1) << "a screenshot alone is taken after one frame";
    EXPECT_EQ(shot.saveFolder, "/s");

    struct Bad {
        std::vector<std::string> arguments;
        const char* says;
    };
    // Each of these must give exactly one error. "0x600" is a width of 0, which is refused, and
    // --headless with --screenshot fails although each is valid alone, as a screenshot needs a
    // window.
    const Bad bad[] = {
        {{"--size", "800"}, "--size takes"},        {{"--size", "0x600"}, "--size takes"},
        {{"--frames", "-3"}, "--frames takes"},     {{"--frames", "ten"}, "--frames takes"},
        {{"--root"}, "--root needs a value"},       {{"--headless"}, "--headless needs --frames"},
        {{"--headless", "--frames", "2", "--screenshot", "x.png"}, "needs a window"},
        {{"--bogus"}, "unknown option"},
    };
    for (const Bad& b : bad) {
        // The list is shared by all cases, so it is emptied to let the count below cover this case
        // only.
        errors.clear();
        Engine::LaunchOptions::Parse(b.arguments, errors);
        ASSERT_EQ(errors.size(), 1u) << b.arguments.front();
        EXPECT_NE(errors.front().find(b.says), std::string::npos) << errors.front();
    }
}

TEST(FontLibraryTest, TheGamesOwnFontsComeFirstThenDejaVu) {
    namespace fs = std::filesystem;
    const fs::path system = fs::path(Engine::FontLibrary::SystemFontFolder);
    ASSERT_TRUE(fs::exists(system / "DejaVuSans.ttf")) << "install fonts-dejavu-core";
    const fs::path originalRoot = Engine::Paths::ResourceRoot();
    const fs::path root = fs::temp_directory_path() / ("font-test-" + std::to_string(::getpid()));
    fs::create_directories(root / "Assets" / "Fonts");
    // The bold system font is copied under a name the system folder is not expected to have, so
    // finding "Story" proves that the game's own folder is searched.
    fs::copy_file(system / "DejaVuSans-Bold.ttf", root / "Assets" / "Fonts" / "Story.ttf", fs::copy_options::overwrite_existing);
    Engine::Paths::SetResourceRoot(root);

    EXPECT_EQ(Engine::FontLibrary::FindFontFile("Story"), root / "Assets" / "Fonts" / "Story.ttf");
    EXPECT_EQ(Engine::FontLibrary::FindFontFile("DejaVuSans-Bold"), system / "DejaVuSans-Bold.ttf");
    // A name is not treated as a path. "../Fonts/Story" would reach the file copied above if it
    // were simply joined to the font folder, yet it must give the default font like any unknown
    // name.
    for (const char* fallback : {"", "NoSuchFont", "../Fonts/Story", "/etc/passwd"}) {
        EXPECT_EQ(Engine::FontLibrary::FindFontFile(fallback), system / "DejaVuSans.ttf") << fallback;
    }
    Engine::FontLibrary fonts;
    SDL_Surface* text = fonts.Render("Story", 24, "Ţară, Öl, Été", 0, Engine::LineAlignment::Left);
    ASSERT_NE(text, nullptr);
    EXPECT_GT(text->w, 60);
    SDL_FreeSurface(text);
    // An empty text gives no surface at all, so a caller has to expect null here as well as after
    // a failure.
    EXPECT_EQ(fonts.Render("Story", 24, "", 0, Engine::LineAlignment::Left), nullptr);

    // The root is put back before the folder it points to is deleted.
    Engine::Paths::SetResourceRoot(originalRoot);
    fs::remove_all(root);
}

TEST(PlaceholderTest, IsARoundedShapeOfTheSpriteSizeWithItsName) {
    Engine::FontLibrary fonts;
    const std::string name = "Home/Kitchen/padlock";
    // The label is the last part of the path, with underscores turned into spaces.
    EXPECT_EQ(Engine::Placeholder::Label(name), "padlock");
    EXPECT_EQ(Engine::Placeholder::Label("Temple/bird_house_small"), "bird house small");
    SDL_Surface* surface = Engine::Placeholder::Create(name, 300, 120, fonts);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->w, 300);
    EXPECT_EQ(surface->h, 120);
    // The offset takes four bytes per pixel, in the order red, green, blue, alpha.
    const auto pixel = [surface](int x, int y) {
        const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
        return std::array<int, 4>{p[0], p[1], p[2], p[3]};
    };
    // Allows a difference of 3 out of 255 per channel for rounding and ignores alpha.
    const auto near = [](std::array<int, 4> p, const Engine::Color& c) {
        return std::abs(p[0] - std::lround(c.r * 255)) <= 3 && std::abs(p[1] - std::lround(c.g * 255)) <= 3 &&
               std::abs(p[2] - std::lround(c.b * 255)) <= 3;
    };
    EXPECT_EQ(pixel(0, 0)[3], 0) << "rounded corner";
    // This point is in the middle column, 10 rows above the bottom edge, where the fill is
    // expected. Row 1 of the same column must show the rim.
    EXPECT_EQ(pixel(150, 110)[3], 255);
    EXPECT_TRUE(near(pixel(150, 110), Engine::Placeholder::FillColor(name)));
    EXPECT_TRUE(near(pixel(150, 1), Engine::Placeholder::RimColor(name)));
    int ink = 0;
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) ink += near(pixel(x, y), Engine::Placeholder::TextColor(name)) ? 1 : 0;
    }
    EXPECT_GT(ink, 50) << "the name is written";
    SDL_FreeSurface(surface);

    // The longer side is cut to MaxSide and the other shrinks by the same factor. As 1000 is a
    // fifth of 5000, the height is a fifth of MaxSide, rounded to 410.
    SDL_Surface* large = Engine::Placeholder::Create("Backdrop", 5000, 1000, fonts);
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(large->w, Engine::Placeholder::MaxSide);
    EXPECT_EQ(large->h, 410);
    SDL_FreeSurface(large);
    // The colour depends on the name, which helps to tell missing pictures apart.
    EXPECT_NE(Engine::Placeholder::FillColor("a"), Engine::Placeholder::FillColor("b"));
}

}  // namespace
