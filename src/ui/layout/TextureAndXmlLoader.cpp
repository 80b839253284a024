#include "ui/layout/TextureAndXmlLoader.h"

#include "core/Debug.h"
#include "core/FileLoader.h"
#include "core/FilePathHelper.h"

namespace vaq {

void TextureAndXmlLoader::load(const std::string& uiPath, Done callback, bool usePng)
{
    uiPath_ = uiPath;
    callback_ = std::move(callback);
    usePng_ = usePng;
    FileLoader().load(FilePathHelper::getPath(uiPath), then(&TextureAndXmlLoader::onDocument));
}

std::string TextureAndXmlLoader::locationOfPage(const std::string& uiPath, const std::string& page, bool usePng)
{
    return pageLocation(uiPath.substr(0, uiPath.rfind('/') + 1) + page, usePng);
}

void TextureAndXmlLoader::onDocument(const std::optional<std::string>& text)
{
    auto document = Xml::parse(text.value_or(""));
    if (!document)
        return call(callback_, Result{.failedPath = uiPath_});
    result_.document = std::move(*document);

    std::vector<std::string> locations;
    for (const Xml& atlas : result_.document.child("textures").children)
        locations.push_back(locationOfPage(uiPath_, atlas.text("page"), usePng_));
    const Ref<SequenceLoader> loader = usePng_ ? Ref<SequenceLoader>(make<LoaderLite>()) : make<FileLoadLite>();
    loader->load(locations, then(&TextureAndXmlLoader::onPages));
}

void TextureAndXmlLoader::onPages(SequenceLoader::Results& results)
{
    const std::string step = usePng_ ? "TextureAndXmlLoader.onGetImages" : "TextureAndXmlLoader.onGetAtfs";
    Debug::Trace(step + "1");
    for (const Xml& atlas : result_.document.child("textures").children) {
        const std::string location = locationOfPage(uiPath_, atlas.text("page"), usePng_);
        if (const auto texture = results.at(location).takeTexture(location))
            result_.pages[atlas.text("page")] = texture;
        else if (result_.failedPath.empty())
            result_.failedPath = location;
    }
    Debug::Trace(step + "end");
    call(callback_, result_);
}

} // namespace vaq
