#include "Chapters/GameTypes.h"
#include "App/StartScene.h"
#include "Engine/Backends/LaunchOptions.h"
#include "Engine/Backends/SdlSystemServices.h"
#include "Engine/Backends/WindowBackend.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Platform/ResourceRootSearch.h"
#include "Engine/Platform/SaveFolderLock.h"
#include "Engine/Platform/SaveWriter.h"
#include "Engine/Platform/System.h"
#include "Framework/Hud/SaveNotice/SaveProblemNoticeBehaviour.h"
#include "GameController/SaveFolder/SaveFolder.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// The data folder: --root, else GAME_ROOT, else the one installed beside the game, else the
// checkout of the build folder the game was built in. False (logged) when there is none.
bool ApplyResourceRoot(const Engine::LaunchOptions& options) {
    Engine::ResourceRootSearch search;
    if (options.root) search.givenRoot = *options.root;
    if (const char* fromEnvironment = std::getenv("GAME_ROOT"); fromEnvironment && *fromEnvironment) {
        search.environmentRoot = fromEnvironment;
    }
    search.executableFolder = Engine::SdlSystemServices::ExecutableFolder();
    search.installedData = GAME_INSTALLED_DATA;
    const Engine::ResourceRootSearch::Result found = search.Find();
    if (!found.root) {
        Engine::Log::Error(std::string_view(found.error));
        return false;
    }
    Engine::Paths::SetResourceRoot(*found.root);
    return true;
}

void ApplyFolders(const Engine::LaunchOptions& options) {
    if (options.saveFolder) {
        Engine::Paths::SetPersistentDataPath(*options.saveFolder);
    } else if (const char* fromEnvironment = std::getenv("GAME_SAVE_DIR"); !fromEnvironment || !*fromEnvironment) {
        if (auto folder = Engine::SdlSystemServices::PerUserFolder()) Engine::Paths::SetPersistentDataPath(*folder);
    }
}

// One copy of the game per save folder. A folder that cannot be written is said at once, here
// and on screen, and the game is played on without saving. False: another copy holds it.
bool TakeSaveFolder(Engine::SaveFolderLock& lock) {
    const std::string folder = Engine::Paths::PersistentDataPath().string();
    switch (lock.Take(Engine::Paths::PersistentDataPath())) {
        case Engine::SaveFolderLock::Outcome::Held:
            // Saves cut short by a crash or a power cut leave their temporary files behind.
            Game::SaveFolder::RemoveStaleTemporaries();
            return true;
        case Engine::SaveFolderLock::Outcome::HeldElsewhere:
            std::fprintf(stderr, "game: the game is already running on the save folder '%s'.\n", folder.c_str());
            return false;
        case Engine::SaveFolderLock::Outcome::Unwritable:
            std::fprintf(stderr, "game: progress cannot be saved in '%s': %s.\n", folder.c_str(), lock.Failure().c_str());
            Engine::Log::Error("The save folder '{0}' cannot be written: {1}", folder, lock.Failure());
            Engine::SaveWriter::Instance().ReportProblem({Engine::Paths::PersistentDataPath(), lock.Failure()});
            return true;
    }
    return true;
}

// What the player did last is on disk before the game is gone.
void FinishSaves() {
    Engine::SaveWriter* writer = Engine::SaveWriter::Existing();
    if (!writer || writer->Flush()) return;
    const auto problem = writer->Problem();
    std::fprintf(stderr, "game: the last progress could not be saved: %s.\n", problem ? problem->reason.c_str() : "unknown error");
}

// No window and no sound: the frame loop alone, with the fixed frame time.
int RunHeadless(int frames) {
    Engine::World& world = Engine::World::Current();
    for (int frame = 0; frame < frames && !world.HasShutDown(); ++frame) {
        if (Engine::System::QuitRequested()) world.RequestQuit();
        world.Step(world.TargetFrameTime());
    }
    world.Shutdown();
    return EXIT_SUCCESS;
}

int RunWindow(const Engine::LaunchOptions& options, std::chrono::steady_clock::time_point start) {
    Engine::WindowBackend backend;
    backend.SetStartTime(start);
    Engine::WindowBackend::Settings settings;
    settings.width = options.width;
    settings.height = options.height;
    // A room's entry fade starts black: its pictures are made while it is dark. A run of counted
    // frames (a screenshot) shows every picture from the first frame.
    settings.latePictures = !options.frames;
    if (!backend.Open(settings)) {
        std::fprintf(stderr,
                     "Cannot open the game window: %s.\n"
                     "Play it on a desktop session, or:\n"
                     "  xvfb-run -a tools/run.sh                    (on a virtual display)\n"
                     "  tools/run.sh --headless --frames 600        (no window: the frame loop alone)\n",
                     backend.Error().c_str());
        return EXIT_FAILURE;
    }
    const bool ok = backend.Run(options.frames, options.screenshot);
    // Destruction steps run while sound and window still exist.
    Engine::World::Current().Shutdown();
    backend.Close();
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::string> errors;
    const Engine::LaunchOptions options = Engine::LaunchOptions::Parse(argc, argv, errors);
    if (options.help) {
        std::fputs(Engine::LaunchOptions::Usage(), stdout);
        return EXIT_SUCCESS;
    }
    if (!errors.empty()) {
        for (const std::string& error : errors) std::fprintf(stderr, "game: %s\n", error.c_str());
        std::fputs(Engine::LaunchOptions::Usage(), stderr);
        return 2;
    }

    if (!ApplyResourceRoot(options)) return EXIT_FAILURE;
    ApplyFolders(options);
    Engine::SaveFolderLock saveFolderLock;
    if (!TakeSaveFolder(saveFolderLock)) return EXIT_FAILURE;
    Game::RegisterGameTypes();
    Game::StartScene::RegisterTestScenes();
    const auto scene = Game::StartScene::Choose(options.scene);
    if (!scene) return EXIT_FAILURE;
    Game::SaveProblemNoticeBehaviour::Create();
    Engine::World::Current().LoadScene(*scene);
    const Engine::Subscription saveBeforeBackground = Engine::System::WillEnterBackground().Subscribe(
        [](void*, const Engine::EventArgs&) { Engine::SaveWriter::Instance().Flush(); });

    const int result = options.headless ? RunHeadless(*options.frames) : RunWindow(options, start);
    FinishSaves();
    return result;
}
