// The GPU, as much of it as a 2D batcher needs. It draws into the window or, headless, into a buffer of its own.
// Colours are premultiplied by alpha; positions are pixels from the top left corner.
#pragma once

#include "platform/Bitmap.h"

#include <array>
#include <span>

namespace vaq {

class Gl {
public:
    using TextureId = unsigned;

    struct Vertex {
        float x, y;
        float u, v;
        std::array<std::uint8_t, 4> color;
    };
    static constexpr int kVerticesPerQuad = 6;

    struct Scissor {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
        bool operator==(const Scissor&) const = default;
    };

    struct State {
        TextureId texture = 0;
        Scissor scissor;
        bool smoothing = true;
        bool repeat = false;
        bool blending = true;
        bool grey = false;
        bool operator==(const State&) const = default;
    };

    // 0 for a bitmap that is too large.
    static TextureId createTexture(const Bitmap& bitmap);
    // Without pixels yet: `fillRows` brings them in parts, so that no frame has to copy a whole large page.
    static TextureId createTexture(PixelSize size, PixelFormat format);
    static void fillRows(TextureId texture, const Bitmap& bitmap, int firstRow, int rowCount);
    // Copies all of `bitmap` into the texture, with its corner at pixel (x, y).
    static void fillArea(TextureId texture, const Bitmap& bitmap, int x, int y);
    static void deleteTexture(TextureId texture);

    // Clears to black.
    static void beginFrame(PixelSize size);
    // Triangles, kept until the next call.
    static void setVertices(std::span<const Vertex> vertices);
    static void draw(int firstVertex, int vertexCount, const State& state);
    // Returns when everything has really been drawn.
    static void finish();
    // The frame just drawn.
    static Bitmap readPixels();

    // For the window: its context is gone, and every texture with it.
    static void forgetContext();
};

} // namespace vaq
