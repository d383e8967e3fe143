/*
 * Uploads pixels into OpenGL textures and deletes the textures again. Both uploading constructors
 * end in Upload, where the texture name is made; destruction and move assignment go through
 * Release. Uploading needs a current GL context and leaves the new texture bound to GL_TEXTURE_2D.
 */
#include "Engine/Backends/GlTexture.h"

#include <SDL2/SDL.h>

#include <utility>

namespace Engine {

GlTexture::GlTexture(std::shared_ptr<const bool> alive, SDL_Surface& surface, bool mipmaps) : contextAlive(std::move(alive)) {
    const bool converted = surface.format->format != SDL_PIXELFORMAT_RGBA32;
    SDL_Surface* rgba = converted ? SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0) : &surface;
    if (!rgba) return;
    if (SDL_LockSurface(rgba) == 0) {
        // GL wants tightly packed rows; SDL pads them to its pitch.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
        Upload(rgba->w, rgba->h, rgba->pixels, mipmaps);
        // The row length is context-wide state: left set, it would skew the next upload from
        // tightly packed pixels, since Upload itself sets only the alignment.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        SDL_UnlockSurface(rgba);
    }
    if (converted) SDL_FreeSurface(rgba);
}

GlTexture::GlTexture(std::shared_ptr<const bool> alive, int w, int h, const unsigned char* rgba, bool mipmaps)
    : contextAlive(std::move(alive)) {
    Upload(w, h, rgba, mipmaps);
}

void GlTexture::Upload(int w, int h, const void* rgba, bool mipmaps) {
    // An empty size returns before a name is made, so id stays 0 and Valid() is false.
    if (w <= 0 || h <= 0) return;
    width = w;
    height = h;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

GlTexture::GlTexture(GlTexture&& other) noexcept
    : contextAlive(std::move(other.contextAlive)),
      id(std::exchange(other.id, 0)),
      width(std::exchange(other.width, 0)),
      height(std::exchange(other.height, 0)) {}

GlTexture& GlTexture::operator=(GlTexture&& other) noexcept {
    if (this != &other) {
        // Must come before the members are replaced: it deletes the old name, judged by the old
        // context's flag.
        Release();
        contextAlive = std::move(other.contextAlive);
        id = std::exchange(other.id, 0);
        width = std::exchange(other.width, 0);
        height = std::exchange(other.height, 0);
    }
    return *this;
}

GlTexture::~GlTexture() { Release(); }

void GlTexture::Release() {
    // Once the context is gone the name is merely dropped. A moved-from texture holds id 0 and
    // deletes nothing.
    if (id != 0 && contextAlive && *contextAlive) glDeleteTextures(1, &id);
    id = 0;
}

}  // namespace Engine
