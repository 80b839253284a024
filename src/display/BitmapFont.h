// A font whose letters are regions of a texture, described in BMFont XML. Once registered, a TextField uses it by name:
// scaled from the font's own size to the field's, and tinted with the field's colour (white leaves it as drawn).
#pragma once

#include "display/Texture.h"

#include <map>

namespace vaq {

struct Xml;

class BitmapFont : public Object {
public:
    struct Glyph {
        Ref<Texture> texture;
        Point offset;
        double advance = 0;
        std::map<char32_t, double> kerning; // by the letter before
    };

    // `description` is the root element, `font`.
    BitmapFont(const Ref<Texture>& texture, const Xml& description);

    static void registerFont(const std::string& name, Ref<BitmapFont> font);
    // Null for a name that is not registered.
    static Ref<BitmapFont> find(const std::string& name);

    double size() const { return size_; }
    double lineHeight() const { return lineHeight_; }
    const Glyph* glyph(char32_t letter) const;

private:
    std::map<char32_t, Glyph> glyphs_;
    double size_;
    double lineHeight_;
};

} // namespace vaq
