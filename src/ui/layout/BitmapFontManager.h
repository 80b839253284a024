// Loads the bitmap fonts at start and registers them, so that any text can name them as its font.
#pragma once

#include "ui/layout/Loaders.h"

namespace vaq {

class BitmapFontManager : public Object {
public:
    static constexpr const char* VIP_FONT = "vipFont";
    static constexpr const char* NUM_FONT = "numFont";
    static constexpr const char* BUTTON_FONT = "PSL-Kittithada";
    static constexpr const char* SKILL_FONT = BUTTON_FONT;

    static BitmapFontManager& Instance();

    /// Throws when the name is taken.
    void registFont(const std::string& name, const std::string& xmlPath, const std::string& pngPath);
    void init(Callback callBack);

private:
    struct Font {
        std::string name;
        std::string description;
        std::string picture;
    };

    BitmapFontManager();
    void registerAll(const SequenceLoader::Results& results) const;

    std::vector<Font> fonts_;
};

} // namespace vaq
