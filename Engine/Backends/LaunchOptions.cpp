/*
 * Turns the command line into a LaunchOptions value and a list of error messages. The argc/argv
 * form drops the program name and hands over to the vector form, which walks the arguments once
 * and checks the options against each other at the end. Parsing carries on after an error, so one
 * run can report several, and the caller has to look at the error list before trusting the
 * options.
 */
#include "Engine/Backends/LaunchOptions.h"

#include <charconv>
#include <string_view>

namespace Engine {
namespace {

std::optional<int> ReadPositive(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12px" stops early at "p", an empty text or an overflowing
    // one sets the error, and "0" or "-5" falls below 1.
    if (error != std::errc() || end != text.data() + text.size() || value < 1) return std::nullopt;
    return value;
}

// "1280x720" (also with "X" or "*").
bool ReadSize(std::string_view text, int& width, int& height) {
    // Splits at the first separator only: "800x600" gives 800 and 600, while "1x2x3" fails because
    // "2x3" is not a number.
    const size_t separator = text.find_first_of("xX*");
    if (separator == std::string_view::npos) return false;
    const auto w = ReadPositive(text.substr(0, separator));
    const auto h = ReadPositive(text.substr(separator + 1));
    if (!w || !h) return false;
    width = *w;
    height = *h;
    return true;
}

}  // namespace

LaunchOptions LaunchOptions::Parse(const std::vector<std::string>& arguments, std::vector<std::string>& errors) {
    LaunchOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::optional<std::string> inlineValue;
        // "--size=800x600" becomes the name "--size" and the value "800x600". Only the first '='
        // splits, so a value may contain more of them.
        if (const size_t equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
            inlineValue = name.substr(equals + 1);
            name.resize(equals);
        }
        // Call this at most once per option: without an inline value it advances i, so that the
        // loop does not read the value as an option of its own.
        const auto value = [&]() -> std::optional<std::string> {
            if (inlineValue) return inlineValue;
            if (i + 1 < arguments.size()) return arguments[++i];
            errors.push_back(name + " needs a value");
            return std::nullopt;
        };

        if (name == "--headless" && !inlineValue) {
            options.headless = true;
        } else if ((name == "--help" || name == "-h") && !inlineValue) {
            options.help = true;
        } else if (name == "--root") {
            if (auto v = value()) options.root = *v;
        } else if (name == "--save" || name == "--save-dir") {
            if (auto v = value()) {
                // An empty folder would mean the current one: saves would land wherever the game was started.
                if (v->empty()) {
                    errors.push_back(name + " needs a folder, not an empty name");
                } else {
                    options.saveFolder = *v;
                }
            }
        } else if (name == "--scene") {
            if (auto v = value()) options.scene = *v;
        } else if (name == "--screenshot") {
            if (auto v = value()) options.screenshot = *v;
        } else if (name == "--size") {
            // ReadSize writes width and height only when both are valid, so a bad size leaves the
            // defaults in place.
            if (auto v = value(); v && !ReadSize(*v, options.width, options.height)) {
                errors.push_back("--size takes WIDTHxHEIGHT in pixels, not \"" + *v + "\"");
            }
        } else if (name == "--frames") {
            if (auto v = value()) {
                if (auto n = ReadPositive(*v)) {
                    options.frames = *n;
                } else {
                    errors.push_back("--frames takes a positive number, not \"" + *v + "\"");
                }
            }
        } else {
            // Flags given a value, such as "--headless=1", also end here. No value was taken in
            // this branch, so arguments[i] is still the argument as typed.
            errors.push_back("unknown option \"" + arguments[i] + "\"");
        }
    }
    // Runs before the --headless check below, so --headless with --screenshot alone reports the
    // missing window but not a missing frame count.
    if (options.screenshot && !options.frames) options.frames = 1;
    if (options.headless && !options.frames) errors.push_back("--headless needs --frames N");
    if (options.headless && options.screenshot) errors.push_back("--screenshot needs a window; leave out --headless");
    return options;
}

LaunchOptions LaunchOptions::Parse(int argc, const char* const* argv, std::vector<std::string>& errors) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    return Parse(arguments, errors);
}

const char* LaunchOptions::Usage() {
    return "Usage: game [options]\n"
           "  --root DIR          folder holding Data/, Scenes/ and Assets/ (default: GAME_ROOT, else found beside the game)\n"
           "  --save DIR          folder of save files and settings (default: GAME_SAVE_DIR, else the per-user folder)\n"
           "  --size WxH          window size in pixels (default 1280x720)\n"
           "  --scene NAME        start on this scene instead of the splash scene\n"
           "  --headless          run without a window or sound (needs --frames)\n"
           "  --frames N          quit after N frames, stepped with the fixed frame time\n"
           "  --screenshot FILE   write the last frame as PNG, then quit (after --frames, default 1)\n"
           "  --help              this text\n";
}

}  // namespace Engine
