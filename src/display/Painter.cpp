#include "display/Painter.h"

#include "display/Node.h"
#include "display/TextField.h"
#include "display/Texture.h"

#include <algorithm>
#include <cmath>

namespace vaq {

void Painter::renderFrame(Node& root, PixelSize size)
{
    gather(root, size);
    upload();
    drawBatches(size);
}

void Painter::gather(Node& root, PixelSize size)
{
    context_ = {.clip = {0, 0, static_cast<double>(size.width), static_cast<double>(size.height)}};
    vertices_.clear();
    batches_.clear();
    Texture::streamPages(kStreamingPerFrame);
    textTime_ = {};
    tookOnText_ = false;
    unhurried_ = false;
    TextField::prepareWaiting(*this);
    paint(root);
}

void Painter::upload() const
{
    Gl::setVertices(vertices_);
}

void Painter::drawBatches(PixelSize size) const
{
    Gl::beginFrame(size);
    for (const Batch& batch : batches_)
        Gl::draw(batch.firstVertex, batch.vertexCount, batch.state);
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
    if (canSee(area))
        addQuad(area, {0, 0, 1, 1}, color, {.texture = white_});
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
    addQuad(target, uv, tint, {.texture = page, .smoothing = smoothing, .repeat = texture.repeats()});
}

void Painter::addQuad(const Rect& area, const Rect& uv, Color tint, Gl::State state)
{
    const Rect& clip = context_.clip;
    state.scissor = {static_cast<int>(clip.x), static_cast<int>(clip.y), static_cast<int>(clip.right()),
        static_cast<int>(clip.bottom())};
    state.blending = context_.blending || context_.alpha < 1;
    state.grey = context_.grey;
    if (batches_.empty() || batches_.back().state != state)
        batches_.push_back({state, static_cast<int>(vertices_.size())});
    batches_.back().vertexCount += Gl::kVerticesPerQuad;

    const auto faded = [&](Color channel) { return static_cast<std::uint8_t>((channel & 255) * context_.alpha + 0.5); };
    const std::array color{faded(tint >> 16), faded(tint >> 8), faded(tint), faded(255)};
    const auto corner = [&](double right, double down) {
        const Point p = context_.matrix.map({area.x + right * area.width, area.y + down * area.height});
        return Gl::Vertex{static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(uv.x + right * uv.width),
            static_cast<float>(uv.y + down * uv.height), color};
    };
    const Gl::Vertex topRight = corner(1, 0);
    const Gl::Vertex bottomLeft = corner(0, 1);
    vertices_.insert(vertices_.end(), {corner(0, 0), topRight, bottomLeft, topRight, corner(1, 1), bottomLeft});
}

} // namespace vaq
