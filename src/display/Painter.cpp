#include "display/Painter.h"

#include "display/Node.h"
#include "display/TextField.h"
#include "display/Texture.h"

#include <algorithm>
#include <cmath>

namespace vaq {
namespace {

// In screen pixels: an opaque piece smaller than a tile of the software renderer saves less than the batch it may
// start costs.
constexpr double kSmallestOpaqueSide = 64;

// The pixels of a page of `side` that linear sampling reads for positions from `from` to `to`: it reaches half a pixel
// beyond each sampled position, and stops at the page's edge.
std::pair<int, int> sampledPixels(double from, double to, int side)
{
    return {std::max(0, static_cast<int>(std::floor(from - 0.5))),
        std::min(side, static_cast<int>(std::floor(to - 0.5)) + 2)};
}

} // namespace

void Painter::renderFrame(Node& root, PixelSize size)
{
    gather(root, size);
    upload();
    drawBatches(size);
}

void Painter::gather(Node& root, PixelSize size)
{
    context_ = {.clip = {0, 0, static_cast<double>(size.width), static_cast<double>(size.height)}};
    quads_.clear();
    quadBatches_.clear();
    batches_.clear();
    Texture::streamPages(kStreamingPerFrame);
    textTime_ = {};
    tookOnText_ = false;
    unhurried_ = false;
    TextField::prepareWaiting(*this);
    paint(root);
    arrange(size);
}

// Each draw call costs the software renderer tens of microseconds. A quad joins an earlier batch of its state when no
// quad drawn after that batch overlaps it, since it then looks the same drawn before them.
Painter::Batch& Painter::batchFor(const Gl::State& state, const Rect& bounds)
{
    const int last = static_cast<int>(batches_.size()) - 1;
    for (int at = last; at >= 0 && at > last - kBatchesLookedBack; --at) {
        Batch& batch = batches_[static_cast<size_t>(at)];
        if (batch.state == state) {
            batch.bounds = batch.bounds.united(bounds);
            quadBatches_.push_back(at);
            return batch;
        }
        if (!batch.bounds.intersected(bounds).isEmpty())
            break;
    }
    quadBatches_.push_back(last + 1);
    return batches_.emplace_back(Batch{state, bounds});
}

// The last quad that hides all before it: drawn without blending, upright, over the whole screen.
size_t Painter::firstShownQuad(PixelSize size) const
{
    const auto width = static_cast<float>(size.width);
    const auto height = static_cast<float>(size.height);
    for (size_t quad = quadBatches_.size(); quad-- > 0;) {
        const Gl::State& state = batches_[static_cast<size_t>(quadBatches_[quad])].state;
        if (state.blending || state.scissor != Gl::Scissor{0, 0, size.width, size.height})
            continue;
        const Gl::Vertex* corners = &quads_[quad * Gl::kVerticesPerQuad];
        const auto across = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[4].x});
        const auto down = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[4].y});
        const float left = across.first;
        const float right = across.second;
        const float top = down.first;
        const float bottom = down.second;
        const bool upright = std::all_of(corners, corners + Gl::kVerticesPerQuad, [&](const Gl::Vertex& corner) {
            return (corner.x == left || corner.x == right) && (corner.y == top || corner.y == bottom);
        });
        if (upright && left <= 0 && top <= 0 && right >= width && bottom >= height)
            return quad;
    }
    return 0;
}

// Batch by batch, leaving out what an opaque quad over the whole screen hides: the screen beneath a full-screen one,
// which would still cost the renderer its draw calls.
void Painter::arrange(PixelSize size)
{
    const size_t shown = firstShownQuad(size);
    for (Batch& batch : batches_)
        batch.vertexCount = 0;
    for (size_t quad = shown; quad < quadBatches_.size(); ++quad)
        batches_[static_cast<size_t>(quadBatches_[quad])].vertexCount += Gl::kVerticesPerQuad;
    int first = 0;
    for (Batch& batch : batches_) {
        batch.firstVertex = first;
        first += batch.vertexCount;
        batch.vertexCount = 0;
    }
    vertices_.resize(static_cast<size_t>(first));
    for (size_t quad = shown; quad < quadBatches_.size(); ++quad) {
        Batch& batch = batches_[static_cast<size_t>(quadBatches_[quad])];
        std::copy_n(&quads_[quad * Gl::kVerticesPerQuad], Gl::kVerticesPerQuad,
            &vertices_[static_cast<size_t>(batch.firstVertex + batch.vertexCount)]);
        batch.vertexCount += Gl::kVerticesPerQuad;
    }
}

int Painter::batchCount() const
{
    return static_cast<int>(std::ranges::count_if(batches_, [](const Batch& batch) { return batch.vertexCount > 0; }));
}

int Painter::unblendedQuads() const
{
    int quads = 0;
    for (const Batch& batch : batches_)
        quads += batch.state.blending ? 0 : batch.vertexCount / Gl::kVerticesPerQuad;
    return quads;
}

void Painter::upload() const
{
    Gl::setVertices(vertices_);
}

void Painter::drawBatches(PixelSize size) const
{
    Gl::beginFrame(size);
    for (const Batch& batch : batches_) {
        if (batch.vertexCount > 0)
            Gl::draw(batch.firstVertex, batch.vertexCount, batch.state);
    }
}

void Painter::paint(Node& node, Point offset)
{
    if (!node.visible_ || node.alpha_ == 0)
        return;
    const Context outer = context_;
    context_.matrix = outer.matrix.shifted(offset) * node.transform();
    context_.alpha *= node.alpha_;
    context_.blending &= node.blending_;
    context_.grey |= node.filter_ == Filter::Grey;
    if (node.filter_ == Filter::VerticalBlur)
        paintBlurred(node);
    else
        node.draw(*this);
    context_ = outer;
}

// Copy n is laid on with 1/n of the opacity, which leaves the average of all copies.
void Painter::paintBlurred(Node& node)
{
    const Context sharp = context_;
    int copies = 0;
    for (const double offset : {0, -3, 3, -6, 6}) {
        context_ = sharp;
        context_.matrix = sharp.matrix.shifted({0, offset});
        context_.alpha /= ++copies;
        node.draw(*this);
    }
}

bool Painter::clipTo(const Rect& area)
{
    const Rect exact = context_.matrix.mapRect(area);
    const double left = std::round(exact.x);
    const double top = std::round(exact.y);
    context_.clip =
        context_.clip.intersected({left, top, std::round(exact.right()) - left, std::round(exact.bottom()) - top});
    return !context_.clip.isEmpty();
}

double Painter::scale() const
{
    const Matrix& m = context_.matrix;
    return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
}

bool Painter::canSee(const Rect& area) const
{
    return !context_.matrix.mapRect(area).intersected(context_.clip).isEmpty();
}

void Painter::fill(const Rect& area, Color color)
{
    if (!white_) {
        Bitmap dot({1, 1});
        dot.pixels.assign(4, 255);
        white_ = Gl::createTexture(dot);
    }
    if (!canSee(area))
        return;
    const Rect box = context_.matrix.mapRect(area);
    addQuad(area, {0, 0, 1, 1}, color, {.texture = white_},
        !context_.grey && box.width >= kSmallestOpaqueSide && box.height >= kSmallestOpaqueSide);
}

void Painter::drawTexture(const Texture& texture, const Rect& area, Color tint, bool smoothing)
{
    if (!(texture.width() > 0 && texture.height() > 0))
        return;
    // The whole region is drawn, also what a frame shifts out of its box: so a figure stands on its origin.
    const Rect region{-texture.frame_.x, -texture.frame_.y, texture.area_.width, texture.area_.height};
    const Point stretch{area.width / texture.width(), area.height / texture.height()};
    const Rect target{area.x + region.x * stretch.x, area.y + region.y * stretch.y, region.width * stretch.x,
        region.height * stretch.y};
    drawPart(texture, region, target, tint, smoothing);
}

void Painter::drawPart(const Texture& texture, const Rect& part, const Rect& area, Color tint, bool smoothing)
{
    // What the packer trimmed away is not on the page.
    const Rect& frame = texture.frame_;
    const Rect& region = texture.area_;
    const Rect kept = part.intersected({-frame.x, -frame.y, region.width, region.height});
    if (kept.isEmpty())
        return;
    const Point stretch{area.width / part.width, area.height / part.height};
    const Rect target{area.x + (kept.x - part.x) * stretch.x, area.y + (kept.y - part.y) * stretch.y,
        kept.width * stretch.x, kept.height * stretch.y};
    if (!canSee(target))
        return;
    const Gl::TextureId page = texture.drawable();
    if (!page)
        return;

    const Point unit = texture.unit_;
    const Rect uv{(region.x + frame.x + kept.x) * unit.x, (region.y + frame.y + kept.y) * unit.y, kept.width * unit.x,
        kept.height * unit.y};
    addPicture(texture, target, uv, tint, {.texture = page, .smoothing = smoothing, .repeat = texture.repeats()});
}

void Painter::addPicture(const Texture& texture, const Rect& area, const Rect& uv, Color tint, Gl::State state)
{
    const Matrix& m = context_.matrix;
    const bool upright = m.b == 0 && m.c == 0 && m.a != 0 && m.d != 0;
    if (!upright || !context_.blending || context_.alpha < 1 || context_.grey)
        return addQuad(area, uv, tint, state);
    const Rect outer = m.mapRect(area);
    if (!(outer.width >= kSmallestOpaqueSide && outer.height >= kSmallestOpaqueSide))
        return addQuad(area, uv, tint, state);

    const PixelSize page = texture.pagePixels();
    const Rect pixels{uv.x * page.width, uv.y * page.height, uv.width * page.width, uv.height * page.height};
    if (state.repeat)
        return addQuad(area, uv, tint, state, texture.isOpaque(0, 0, page.width, page.height));
    const auto [fromX, toX] = sampledPixels(pixels.x, pixels.right(), page.width);
    const auto [fromY, toY] = sampledPixels(pixels.y, pixels.bottom(), page.height);
    if (texture.isOpaque(fromX, fromY, toX, toY))
        return addQuad(area, uv, tint, state, true);

    // Else the pixels within the part may be opaque, while those just beyond its edge are not: sampling reads only the
    // former from half a pixel inside the edge on. That core, widened to whole screen pixels, is drawn opaque, and
    // the rim round it as before.
    const int first[] = {static_cast<int>(std::ceil(pixels.x)), static_cast<int>(std::ceil(pixels.y))};
    const int end[] = {static_cast<int>(std::floor(pixels.right())), static_cast<int>(std::floor(pixels.bottom()))};
    if (!texture.isOpaque(first[0], first[1], end[0], end[1]))
        return addQuad(area, uv, tint, state);
    // From a position on the page to the screen, along one axis.
    const auto toScreen = [&](double onPage, int axis) {
        const double share =
            axis == 0 ? (onPage / page.width - uv.x) / uv.width : (onPage / page.height - uv.y) / uv.height;
        return axis == 0 ? m.a * (area.x + share * area.width) + m.tx : m.d * (area.y + share * area.height) + m.ty;
    };
    double core[2][2];
    for (const int axis : {0, 1}) {
        const double a = toScreen(first[axis] + 0.5, axis);
        const double b = toScreen(end[axis] - 0.5, axis);
        core[axis][0] = std::ceil(std::min(a, b));
        core[axis][1] = std::floor(std::max(a, b));
    }
    if (!(core[0][1] - core[0][0] >= kSmallestOpaqueSide && core[1][1] - core[1][0] >= kSmallestOpaqueSide))
        return addQuad(area, uv, tint, state);

    // The core in the node's units; the rim keeps the quad's own edges, so that it covers the same pixels as before.
    const auto toLocal = [&](double from, double to, int axis) {
        const double a = axis == 0 ? (from - m.tx) / m.a : (from - m.ty) / m.d;
        const double b = axis == 0 ? (to - m.tx) / m.a : (to - m.ty) / m.d;
        return std::pair{std::min(a, b), std::max(a, b)};
    };
    const auto [coreLeft, coreRight] = toLocal(core[0][0], core[0][1], 0);
    const auto [coreTop, coreBottom] = toLocal(core[1][0], core[1][1], 1);
    const double left = std::min(area.x, area.right());
    const double right = std::max(area.x, area.right());
    const double top = std::min(area.y, area.bottom());
    const double bottom = std::max(area.y, area.bottom());
    const auto piece = [&](double x0, double y0, double x1, double y1, bool opaque) {
        if (!(x1 > x0 && y1 > y0))
            return;
        const Rect part{uv.x + (x0 - area.x) / area.width * uv.width, uv.y + (y0 - area.y) / area.height * uv.height,
            (x1 - x0) / area.width * uv.width, (y1 - y0) / area.height * uv.height};
        addQuad({x0, y0, x1 - x0, y1 - y0}, part, tint, state, opaque);
    };
    piece(left, top, right, coreTop, false);
    piece(left, coreBottom, right, bottom, false);
    piece(left, coreTop, coreLeft, coreBottom, false);
    piece(coreRight, coreTop, right, coreBottom, false);
    piece(coreLeft, coreTop, coreRight, coreBottom, true);
}

void Painter::addQuad(const Rect& area, const Rect& uv, Color tint, Gl::State state, bool opaque)
{
    const Rect& clip = context_.clip;
    state.scissor = {static_cast<int>(clip.x), static_cast<int>(clip.y), static_cast<int>(clip.right()),
        static_cast<int>(clip.bottom())};
    state.blending = (context_.blending && !opaque) || context_.alpha < 1;
    state.grey = context_.grey;
    batchFor(state, context_.matrix.mapRect(area).intersected(clip)).vertexCount += Gl::kVerticesPerQuad;

    const auto faded = [&](Color channel) { return static_cast<std::uint8_t>((channel & 255) * context_.alpha + 0.5); };
    const std::array color{faded(tint >> 16), faded(tint >> 8), faded(tint), faded(255)};
    const auto corner = [&](double right, double down) {
        const Point p = context_.matrix.map({area.x + right * area.width, area.y + down * area.height});
        return Gl::Vertex{static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(uv.x + right * uv.width),
            static_cast<float>(uv.y + down * uv.height), color};
    };
    const Gl::Vertex topRight = corner(1, 0);
    const Gl::Vertex bottomLeft = corner(0, 1);
    quads_.insert(quads_.end(), {corner(0, 0), topRight, bottomLeft, topRight, corner(1, 1), bottomLeft});
}

} // namespace vaq
