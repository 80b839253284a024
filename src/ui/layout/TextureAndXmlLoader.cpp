#include "ui/layout/TextureAndXmlLoader.h"

#include "base/WorkerPool.h"
#include "core/Debug.h"
#include "core/FilePathHelper.h"
#include "platform/Files.h"
#include "platform/Loop.h"

namespace vaq {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Reading a layout takes milliseconds at most; beyond this its thread is taken to be stuck and the file as unreadable.
constexpr auto kParsePatience = std::chrono::seconds(20);

using Parsing = Pending<std::optional<Xml>>;

// A layout runs to 90 KB, which took a screen's first frame more than a millisecond to parse.
Parsing parseAside(std::optional<std::string> path)
{
    static WorkerPool parsers(1);
    return Parsing::run(parsers, [path = std::move(path)]() -> std::optional<Xml> {
        const auto text = path ? Files::readPath(*path) : std::nullopt;
        if (!text)
            return std::nullopt;
        std::string_view document = *text;
        if (document.starts_with(kByteOrderMark))
            document.remove_prefix(kByteOrderMark.size());
        return Xml::parse(document);
    });
}

} // namespace

void TextureAndXmlLoader::load(const std::string& uiPath, Done callback, bool usePng)
{
    uiPath_ = uiPath;
    callback_ = std::move(callback);
    usePng_ = usePng;
    // Read and parsed beside the frame, and taken in the next turn, where a read of the loop's own would come: the
    // order of events stays as it was.
    auto parsing = std::make_shared<Parsing>(parseAside(Files::resolve(FilePathHelper::getPath(uiPath))));
    Loop::post(then([this, parsing] {
        std::optional<Xml> document;
        try {
            if (parsing->waitUntil(std::chrono::steady_clock::now() + kParsePatience))
                document = parsing->take();
        } catch (const std::exception&) {
            // Out of memory, say: the layout reads as missing, as a failed read does.
        }
        onDocument(std::move(document));
    }));
}

std::string TextureAndXmlLoader::locationOfPage(const std::string& uiPath, const std::string& page, bool usePng)
{
    return pageLocation(uiPath.substr(0, uiPath.rfind('/') + 1) + page, usePng);
}

void TextureAndXmlLoader::onDocument(std::optional<Xml> document)
{
    if (!document) {
        result_.failedPath = uiPath_;
        return call(callback_, result_);
    }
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
