#pragma once

#include "Engine/Core/Vector.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;

namespace Engine {

// One picture file read (and an SVG rasterised) into RGBA pixels, ready to upload.
class PendingPicture {
public:
    PendingPicture(std::string file, bool vector, Vector2 rasterPixels);
    ~PendingPicture();
    PendingPicture(const PendingPicture&) = delete;
    PendingPicture& operator=(const PendingPicture&) = delete;

    bool Done() const { return done.load(std::memory_order_acquire); }
    // The pixels (nullptr when the file could not be read; see Error), once Done.
    SDL_Surface* Surface() const { return surface; }
    const std::string& Error() const { return error; }

private:
    friend class PictureRasteriser;
    void Make();

    std::string file;
    bool vector;
    Vector2 rasterPixels;
    // Guarded by the rasteriser's mutex.
    bool taken = false;
    // The surface and error are written before `done` is set and only read after.
    std::atomic<bool> done{false};
    SDL_Surface* surface = nullptr;
    std::string error;
};

// Worker threads that read and rasterise pictures away from the GL thread, so that a new room's
// pictures are made side by side while its first frames are shown. With no threads every picture
// is made by the one that waits for it.
class PictureRasteriser {
public:
    explicit PictureRasteriser(int threads);
    ~PictureRasteriser();
    PictureRasteriser(const PictureRasteriser&) = delete;
    PictureRasteriser& operator=(const PictureRasteriser&) = delete;

    // The workers for this machine: the cores but one for the game, at most four.
    static int DefaultThreads();

    std::shared_ptr<PendingPicture> Queue(std::string file, bool vector, Vector2 rasterPixels);
    // Returns once the picture is made; one no worker has started is made on the calling thread.
    void Wait(PendingPicture& picture);

private:
    void Work();

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable finished;
    std::deque<std::shared_ptr<PendingPicture>> queue;
    std::vector<std::thread> workers;
    bool stopping = false;
};

}  // namespace Engine
