#pragma once

#include <epoxy/gl.h>

#include <memory>

struct SDL_Surface;

namespace Engine {

// One GL texture. Textures may outlive their context (sprites keep theirs in the asset cache):
// each holds the context's liveness flag and deletes its name only while the context lives.
class GlTexture {
public:
    GlTexture() = default;
    // Uploads an RGBA copy of the surface; smooth filtering, mipmaps when `mipmaps`.
    GlTexture(std::shared_ptr<const bool> contextAlive, SDL_Surface& surface, bool mipmaps);
    // A width x height texture of 8-bit RGBA pixels, rows from the top.
    GlTexture(std::shared_ptr<const bool> contextAlive, int width, int height, const unsigned char* rgba, bool mipmaps);
    GlTexture(GlTexture&& other) noexcept;
    GlTexture& operator=(GlTexture&& other) noexcept;
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    ~GlTexture();

    GLuint Id() const { return id; }
    int Width() const { return width; }
    int Height() const { return height; }
    bool Valid() const { return id != 0; }

private:
    void Upload(int width, int height, const void* rgba, bool mipmaps);
    void Release();

    std::shared_ptr<const bool> contextAlive;
    GLuint id = 0;
    int width = 0;
    int height = 0;
};

}  // namespace Engine
