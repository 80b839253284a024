// One SVG drawing with its size, ready to be rendered on any thread.
#pragma once

#include "tools/pack/Bitmap.h"
#include "tools/pack/Element.h"

#include <memory>

namespace vaq::pack {

class Templates;

// Pixels per unit: the 768-unit design stays sharp on a screen 1080 pixels wide.
constexpr double kDefaultDensity = 1.5;

class Picture {
public:
    // The children of `source` are the drawing; its w, h and density give the size.
    Picture(const Element& source, const Templates& templates, double defaultDensity = kDefaultDensity);

    Bitmap render() const;

    int width; // in units
    int height;
    double density;
    std::string hash; // of everything that decides the pixels

private:
    std::shared_ptr<const Element> svg_;
};

} // namespace vaq::pack
