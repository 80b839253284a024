// Turns the display list into one frame: gathers quads, and draws neighbours that share their state in one call.
// A node's draw() gives it rectangles in the node's own coordinates.
#pragma once

#include "display/Geometry.h"
#include "platform/Gl.h"

#include <chrono>

namespace vaq {

class Node;
class Texture;

class Painter {
public:
    void renderFrame(Node& root, PixelSize size);
    // The parts of a frame, apart so that each can be measured: gathering the quads, handing them to the GPU, and
    // drawing them from there.
    void gather(Node& root, PixelSize size);
    void upload() const;
    void drawBatches(PixelSize size) const;

    // Draws a child of the current node, moved by `offset`.
    void paint(Node& node, Point offset = {});
    // For the rest of the current node. False when nothing is left to see.
    bool clipTo(const Rect& area);
    bool canSee(const Rect& area) const;
    // From the current node to the screen.
    const Matrix& matrix() const { return context_.matrix; }

    void fill(const Rect& area, Color color);
    void drawTexture(const Texture& texture, const Rect& area, Color tint = 0xFFFFFF, bool smoothing = true);
    // `part` is in the texture's coordinates.
    void drawPart(
        const Texture& texture, const Rect& part, const Rect& area, Color tint = 0xFFFFFF, bool smoothing = true);

private:
    struct Context {
        Matrix matrix;
        Rect clip; // whole screen pixels
        double alpha = 1;
        bool blending = true;
        bool grey = false;
    };
    struct Batch {
        Gl::State state;
        int firstVertex = 0;
        int vertexCount = 0;
    };

    // What a frame may spend on copying new pages to graphics memory: where that is slow, a large page takes a few
    // frames to appear, and no frame is held up by it.
    static constexpr std::chrono::microseconds kStreamingPerFrame{400};

    void paintBlurred(Node& node);
    void addQuad(const Rect& area, const Rect& uv, Color tint, Gl::State state);

    Context context_;
    std::vector<Gl::Vertex> vertices_;
    std::vector<Batch> batches_;
    Gl::TextureId white_ = 0;
};

} // namespace vaq
