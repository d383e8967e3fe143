#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Engine {

// The game's command line:
//   --root DIR          the folder holding Data/, Scenes/ and Assets/
//   --save DIR          the folder of save files and settings (also --save-dir)
//   --size WxH          the window size in pixels
//   --scene NAME        the scene to start on instead of the splash scene
//   --headless          no window, no sound: the frame loop alone (needs --frames)
//   --frames N          quit after N frames (stepped with the fixed frame time)
//   --screenshot FILE   write the last frame as PNG before quitting (after --frames, default 1)
//   --help
// Every option also takes the form --name=value.
struct LaunchOptions {
    static constexpr int DefaultWidth = 1280;
    static constexpr int DefaultHeight = 720;

    std::optional<std::string> root;
    std::optional<std::string> saveFolder;
    int width = DefaultWidth;
    int height = DefaultHeight;
    std::optional<std::string> scene;
    bool headless = false;
    std::optional<int> frames;
    std::optional<std::string> screenshot;
    bool help = false;

    // Fills the options; unknown or malformed arguments are listed in `errors`.
    static LaunchOptions Parse(const std::vector<std::string>& arguments, std::vector<std::string>& errors);
    static LaunchOptions Parse(int argc, const char* const* argv, std::vector<std::string>& errors);
    static const char* Usage();
};

}  // namespace Engine
