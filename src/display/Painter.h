// Turns the display list into one frame: gathers quads, and draws neighbours that share their state in one call.
// A node's draw() gives it rectangles in the node's own coordinates.
#pragma once

#include "display/Geometry.h"
#include "platform/Gl.h"

#include <chrono>
#include <utility>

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
    // Of the frame last gathered, for tests.
    int batchCount() const;
    int unblendedQuads() const;

    // Draws a child of the current node, moved by `offset`.
    void paint(Node& node, Point offset = {});
    // For the rest of the current node. False when nothing is left to see.
    bool clipTo(const Rect& area);
    bool canSee(const Rect& area) const;
    // From the current node to the screen.
    const Matrix& matrix() const { return context_.matrix; }
    // Screen pixels to a unit of the current node, along the axis that it stretches most.
    double scale() const;

    // Whether the frame may still lay out or rasterise a text that it shows for the first time. Its first such text
    // always may; those that come after its time for them wait for the next frames.
    bool hasTimeForText() const { return unhurried_ || !tookOnText_ || textTime_ < textPerFrame_; }
    // For this frame: every text takes what it takes.
    void takeTimeForAllTexts() { unhurried_ = true; }
    // For one text: whether it takes what it takes; gives the former state back.
    bool setUnhurried(bool value) { return std::exchange(unhurried_, value); }
    void spendOnText(std::chrono::steady_clock::duration time)
    {
        textTime_ += time;
        tookOnText_ = true;
    }
    // For tests: none leaves one text a frame.
    static void setTextTimePerFrame(std::chrono::microseconds time = kTextPerFrame) { textPerFrame_ = time; }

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
        Rect bounds; // on the screen, of all its quads
        int firstVertex = 0;
        int vertexCount = 0;
    };
    // How far back a quad looks for a batch of its state to join.
    static constexpr int kBatchesLookedBack = 16;

    // What a frame may spend on copying new pages to graphics memory: where that is slow, a large page takes a few
    // frames to appear, and no frame is held up by it.
    static constexpr std::chrono::microseconds kStreamingPerFrame{400};
    // A screen's first frame would otherwise lay out and rasterise all its texts, which takes a few frames' time.
    // A text takes a tenth of a millisecond or so, a large one with a halo half a millisecond: a screen's texts come
    // within a few frames, and the frame that takes on the last of them still ends in time.
    static constexpr std::chrono::microseconds kTextPerFrame{1000};
    static inline std::chrono::microseconds textPerFrame_ = kTextPerFrame;

    void paintBlurred(Node& node);
    // Where every pixel of the page that a part of the picture samples is opaque, that part is drawn without blending,
    // which costs the renderer less and lets it leave out what lies beneath.
    void addPicture(const Texture& texture, const Rect& area, const Rect& uv, Color tint, Gl::State state);
    void addQuad(const Rect& area, const Rect& uv, Color tint, Gl::State state, bool opaque = false);
    // The batch that a quad with these bounds joins, or a new one.
    Batch& batchFor(const Gl::State& state, const Rect& bounds);
    size_t firstShownQuad(PixelSize size) const;
    void arrange(PixelSize size);

    Context context_;
    std::vector<Gl::Vertex> quads_; // in the order painted
    std::vector<int> quadBatches_; // the batch of each
    std::vector<Gl::Vertex> vertices_; // batch by batch
    std::vector<Batch> batches_;
    Gl::TextureId white_ = 0;
    std::chrono::steady_clock::duration textTime_{};
    bool tookOnText_ = false;
    bool unhurried_ = false;
};

} // namespace vaq
