#include "tools/lab/Bench.h"

#include "display/Image.h"
#include "display/MainLoop.h"
#include "display/Stage.h"
#include "display/TextField.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Gl.h"
#include "platform/Loop.h"

#include <algorithm>
#include <chrono>
#include <fmt/format.h>

namespace vaq::test {
namespace {

constexpr PixelSize kScreen{768, 1024};
constexpr int kPageSide = 512;
constexpr int kSpriteSide = 64;
constexpr int kSprites = 300;
constexpr int kRounds = 200;
constexpr int kIdleMs = 1000;

struct Placement {
    Rect source; // on the page
    Rect target; // on the screen
};

// A background, then the sprites.
std::vector<Placement> scene()
{
    constexpr int kPerRow = kPageSide / kSpriteSide;
    std::vector<Placement> quads{{{0, 0, kPageSide, kPageSide}, {0, 0, kScreen.width, kScreen.height}}};
    const auto square = [](int x, int y) { return Rect{1.0 * x, 1.0 * y, kSpriteSide, kSpriteSide}; };
    for (int index = 0; index < kSprites; ++index) {
        quads.push_back({square(index % kPerRow * kSpriteSide, index / kPerRow % kPerRow * kSpriteSide),
            square(index * 97 % (kScreen.width - kSpriteSide), index * 61 % (kScreen.height - kSpriteSide))});
    }
    return quads;
}

Bitmap patternedPage()
{
    Bitmap page({kPageSide, kPageSide});
    for (size_t at = 0; at < page.pixels.size(); ++at)
        page.pixels[at] = static_cast<std::uint8_t>(at % 4 == 3 ? 200 : at * 7 % 199);
    return page;
}

std::vector<Gl::Vertex> prepare(const std::vector<Placement>& quads)
{
    std::vector<Gl::Vertex> vertices;
    for (const auto& [source, target] : quads) {
        for (const Point corner : {Point{0, 0}, {1, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 1}}) {
            vertices.push_back({static_cast<float>(target.x + corner.x * target.width),
                static_cast<float>(target.y + corner.y * target.height),
                static_cast<float>((source.x + corner.x * source.width) / kPageSide),
                static_cast<float>((source.y + corner.y * source.height) / kPageSide), {255, 255, 255, 255}});
        }
    }
    return vertices;
}

double millisecondsToDraw(const Callback& draw)
{
    const auto start = std::chrono::steady_clock::now();
    draw();
    Gl::finish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// Through the real main loop.
int framesDrawnWhileStill()
{
    Stage& stage = Stage::instance();
    stage.add<TextField>(300, 50, "ยุทธภพ");
    stage.render();
    const int before = stage.framesDrawn();
    Loop::setTimeout(kIdleMs, [] { Application::instance().exit(0); });
    if (Clock::isManual())
        Loop::polled().connect([] { Clock::advance(1000 / Stage::kFramesPerSecond); });
    runMainLoop();
    return stage.framesDrawn() - before;
}

} // namespace

int runBench()
{
    Stage& stage = Stage::instance();
    stage.resize(kScreen.width, kScreen.height);
    const auto quads = scene();
    const auto page = Texture::fromBitmap(patternedPage());
    for (const auto& [source, target] : quads) {
        const auto image = stage.add<Image>(page->region(source));
        image->setPosition(target.x, target.y);
        image->setSize(target.width, target.height);
    }
    const auto vertices = prepare(quads);
    const Gl::State state{Gl::createTexture(patternedPage()), {0, 0, kScreen.width, kScreen.height}};

    // In turns, so that both feel the same load of the machine.
    std::vector<double> frames;
    std::vector<double> floors;
    for (int round = 0; round < kRounds; ++round) {
        frames.push_back(millisecondsToDraw([&] { stage.render(); }));
        Gl::setVertices(vertices);
        floors.push_back(millisecondsToDraw([&] {
            Gl::beginFrame(kScreen);
            Gl::draw(0, static_cast<int>(vertices.size()), state);
        }));
    }
    Gl::deleteTexture(state.texture);

    fmt::print("frame_ms {:.2f}\nfloor_ms {:.2f}\n", median(frames), median(floors));
    fmt::print("frame_over_floor {:.3f}\n", median(frames) / median(floors));
    fmt::print("idle_frames {}\n", framesDrawnWhileStill());
    return 0;
}

} // namespace vaq::test
