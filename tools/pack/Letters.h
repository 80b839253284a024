// Text baked into pictures. Pango shapes it and the SVG gets outlines, as librsvg can misplace Thai marks.
#pragma once

#include "tools/pack/Element.h"

namespace vaq::pack {

// The SVG paths of a <letters x y size w anchor fill halo haloWidth> element; y is the middle of the text.
Element outlineLetters(const Element& letters);
double lettersWidth(const std::string& text, double size);

} // namespace vaq::pack
