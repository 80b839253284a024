// An image that loads its own file.
#pragma once

#include "display/Node.h"
#include "display/Texture.h"

#include <optional>

namespace vaq {

class Picture : public Node {
public:
    Picture() = default;
    explicit Picture(std::string location) { setSource(std::move(location)); }

    Signal<> loaded;
    // The file is missing or no picture, which is also reported as a content fault.
    Signal<> failed;

    // A location as Files takes it; empty shows nothing. The former picture goes at once.
    const std::string& source() const { return source_; }
    void setSource(std::string location);
    // Shows a texture that is at hand, in place of a file.
    void setTexture(Ref<Texture> texture);
    const Ref<Texture>& texture() const { return texture_; }
    bool isLoaded() const { return static_cast<bool>(texture_); }

    // Without a size it is as large as its picture. With one (which may be set before the picture arrives) the
    // picture is fitted into it and centred, or stretched over it.
    void setWidth(double width) override { change(width_, std::optional(width)); }
    void setHeight(double height) override { change(height_, std::optional(height)); }
    void setKeepsAspect(bool keeps) { change(keepsAspect_, keeps); }

    Rect boundsUnder(const Matrix& matrix) const override { return matrix.mapRect(box()); }

protected:
    void draw(Painter& painter) override;

private:
    Rect box() const;
    void onRead(int request, std::optional<std::string> bytes);

    std::string source_;
    Ref<Texture> texture_;
    std::optional<double> width_;
    std::optional<double> height_;
    int request_ = 0; // only the latest read counts
    bool keepsAspect_ = true;
};

} // namespace vaq
