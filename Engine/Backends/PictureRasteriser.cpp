#include "Engine/Backends/PictureRasteriser.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>

namespace Engine {

PendingPicture::PendingPicture(std::string file, bool vector, Vector2 rasterPixels)
    : file(std::move(file)), vector(vector), rasterPixels(rasterPixels) {}

PendingPicture::~PendingPicture() {
    if (surface) SDL_FreeSurface(surface);
}

void PendingPicture::Make() {
    SDL_Surface* picture = nullptr;
    if (vector) {
        if (SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb")) {
            picture = IMG_LoadSizedSVG_RW(source, static_cast<int>(rasterPixels.x), static_cast<int>(rasterPixels.y));
            SDL_RWclose(source);
        }
    } else {
        picture = IMG_Load(file.c_str());
    }
    if (picture) {
        // Converted here, so that the GL thread only uploads.
        surface = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(picture);
    }
    if (!surface) error = IMG_GetError();
    done.store(true, std::memory_order_release);
}

PictureRasteriser::PictureRasteriser(int threads) {
    // SDL_image starts its PNG reader on first use, which is not safe from two threads at once.
    IMG_Init(IMG_INIT_PNG);
    for (int i = 0; i < threads; ++i) workers.emplace_back([this] { Work(); });
}

PictureRasteriser::~PictureRasteriser() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    for (std::thread& worker : workers) worker.join();
}

int PictureRasteriser::DefaultThreads() {
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 4);
}

std::shared_ptr<PendingPicture> PictureRasteriser::Queue(std::string file, bool vector, Vector2 rasterPixels) {
    auto picture = std::make_shared<PendingPicture>(std::move(file), vector, rasterPixels);
    if (workers.empty()) return picture;
    {
        std::lock_guard lock(mutex);
        queue.push_back(picture);
    }
    wake.notify_one();
    return picture;
}

void PictureRasteriser::Wait(PendingPicture& picture) {
    if (picture.Done()) return;
    std::unique_lock lock(mutex);
    if (!picture.taken) {
        picture.taken = true;
        lock.unlock();
        picture.Make();
        return;
    }
    finished.wait(lock, [&picture] { return picture.Done(); });
}

void PictureRasteriser::Work() {
    std::unique_lock lock(mutex);
    while (true) {
        wake.wait(lock, [this] { return stopping || !queue.empty(); });
        if (stopping) return;
        std::shared_ptr<PendingPicture> picture = std::move(queue.front());
        queue.pop_front();
        // One the GL thread is already making (it waited for it) is left to it, and one that
        // nobody wants any more is not made.
        if (picture->taken || picture.use_count() == 1) continue;
        picture->taken = true;
        lock.unlock();
        picture->Make();
        lock.lock();
        finished.notify_all();
    }
}

}  // namespace Engine
