#include "ui/layout/BitmapFontManager.h"

#include "base/Xml.h"
#include "core/Config.h"
#include "core/FilePathHelper.h"
#include "core/IOManager.h"
#include "core/Lang.h"
#include "display/BitmapFont.h"

namespace vaq {

BitmapFontManager& BitmapFontManager::Instance()
{
    static BitmapFontManager instance;
    return instance;
}

BitmapFontManager::BitmapFontManager()
{
    const std::string folder = textureFolder() + "bitmapFont/";
    for (const std::string name : {VIP_FONT, NUM_FONT})
        registFont(name, folder + name + ".xml", folder + name + ".png");
}

void BitmapFontManager::registFont(const std::string& name, const std::string& xmlPath, const std::string& pngPath)
{
    if (std::ranges::count(fonts_, name, &Font::name) > 0)
        throw std::logic_error(getLang("manager.BitmapFontManager_1") + name + getLang("manager.BitmapFontManager_2"));
    fonts_.push_back({name, FilePathHelper::getPath(xmlPath), pageLocation(pngPath, Config::usePng)});
    IOManager::addLog("BitmapFontManager.newPng:" + fonts_.back().picture);
}

void BitmapFontManager::init(Callback callBack)
{
    std::vector<std::string> paths;
    for (const Font& font : fonts_)
        paths.insert(paths.end(), {font.description, font.picture});
    make<MixLoadLite>()->load(paths, then([this, callBack](const SequenceLoader::Results& results) {
        registerAll(results);
        callBack();
    }));
}

void BitmapFontManager::registerAll(const SequenceLoader::Results& results) const
{
    IOManager::addLog(getLang("manager.BitmapFontManager_0"));
    for (const Font& font : fonts_) {
        const auto description = Xml::parse(results.at(font.description).bytes.value_or(""));
        const auto texture = results.at(font.picture).texture(font.picture);
        if (description && texture)
            BitmapFont::registerFont(font.name, make<BitmapFont>(texture, *description));
        else
            reportUnreadable(description ? font.picture : font.description);
    }
}

} // namespace vaq
