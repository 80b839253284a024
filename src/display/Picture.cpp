/*
 * Shows a texture that is either read from a file or handed over directly. Both ways pass through
 * setTexture(), whose new request number makes onRead() drop the answer to an earlier request. The
 * box and the fit are worked out from the present texture whenever they are asked for.
 */
#include "display/Picture.h"

#include "base/Faults.h"
#include "display/Painter.h"
#include "platform/Files.h"

#include <algorithm>

namespace vaq {

void Picture::setSource(std::string location)
{
    // An empty location goes on, since a texture given directly also leaves source_ empty and must
    // still be cleared.
    if (location == source_ && !location.empty())
        return;
    setTexture({});
    source_ = std::move(location);
    if (!source_.empty())
        Files::readAside(source_,
            then([this, request = request_](std::optional<std::string> bytes) { onRead(request, std::move(bytes)); }));
}

void Picture::setTexture(Ref<Texture> texture)
{
    ++request_;
    source_.clear();
    change(texture_, texture);
}

void Picture::onRead(int request, std::optional<std::string> bytes)
{
    if (request != request_)
        return;
    if (bytes)
        change(texture_, Texture::fromBytes(std::move(*bytes), source_));
    else
        Faults::content("missing picture " + source_);
    (texture_ ? loaded : failed).emit();
}

Rect Picture::box() const
{
    Point natural = texture_ ? Point{texture_->width(), texture_->height()} : Point{};
    // With one side given, the other follows it.
    if (keepsAspect_ && natural.x > 0 && natural.y > 0)
        natural = natural * (width_ ? *width_ / natural.x : height_ ? *height_ / natural.y : 1);
    return {0, 0, width_.value_or(natural.x), height_.value_or(natural.y)};
}

void Picture::draw(Painter& painter)
{
    if (!texture_)
        return;
    Rect area = box();
    if (keepsAspect_) {
        // A 200 by 100 texture in a 100 by 100 box: fit is 0.5, so it is drawn 100 by 50 at y 25.
        const double fit = std::min(area.width / texture_->width(), area.height / texture_->height());
        const Point size{texture_->width() * fit, texture_->height() * fit};
        area = {(area.width - size.x) / 2, (area.height - size.y) / 2, size.x, size.y};
    }
    painter.drawTexture(*texture_, area);
}

} // namespace vaq
