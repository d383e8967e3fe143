// Loaded into a program with LD_PRELOAD by tools/frame-times.sh: writes the wall-clock time, in
// nanoseconds, of the GL context's creation and of every finished buffer swap to the file named
// by FRAME_TIMES_FILE, one "context <ns>" or "swap <ns>" line each. It changes nothing else, so
// the game of any revision and the bare window are measured the same way.
#include <SDL2/SDL.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

long long NowNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

void Record(const char* what) {
    static std::FILE* file = [] {
        const char* name = std::getenv("FRAME_TIMES_FILE");
        return name && *name ? std::fopen(name, "w") : nullptr;
    }();
    if (!file) return;
    std::fprintf(file, "%s %lld\n", what, NowNanoseconds());
    std::fflush(file);
}

template <typename Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

SDL_GLContext SDL_GL_CreateContext(SDL_Window* window) {
    static const auto create = Next<SDL_GLContext (*)(SDL_Window*)>("SDL_GL_CreateContext");
    SDL_GLContext context = create(window);
    Record("context");
    return context;
}

void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto swap = Next<void (*)(SDL_Window*)>("SDL_GL_SwapWindow");
    swap(window);
    Record("swap");
}

}
