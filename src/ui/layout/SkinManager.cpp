#include "ui/layout/SkinManager.h"

#include "core/Debug.h"
#include "core/Global.h"
#include "core/R.h"
#include "platform/Files.h"
#include "ui/layout/UIParser.h"

namespace vaq {
namespace {
struct Row {
    std::string_view file;
    std::string_view group;
};

// Indexed by Screen.
constexpr Row kRegistry[] = {
    {},
#define VAQ_SCREEN(name, file, group) {file, group},
#include "core/Screens.def"
#undef VAQ_SCREEN
};

const Row& rowOf(Screen screen)
{
    return kRegistry[static_cast<int>(screen)];
}

Ref<Texture> plainTexture(const Ref<UIGroup>& skin, const std::string& name)
{
    const auto found = skin->getTexture(name);
    return found ? found->texture : nullptr;
}
} // namespace

SkinManager::SkinManager()
    : uiPrefix(textureFolder() + "ui/")
    , libraryPath(uiPrefix + "library/library.ui")
{
}

void SkinManager::initEmbed(Callback completeHandler)
{
    const auto document = Xml::parse(Files::read(R::xmlClass).value_or(""));
    if (!document)
        return reportUnreadable(R::xmlClass);
    const auto page = Texture::fromBytes(Files::read(R::pngClass).value_or(""), R::pngClass);
    if (!page)
        return reportUnreadable(R::pngClass);
    embedUI = UIParser::parse(PageTable{{"01.png", page}}, std::move(*document));

    getUIGroup(libraryPath, then([this, completeHandler](const Ref<UIGroup>& loaded) {
        library = loaded;
        if (loaded)
            completeHandler();
    }));
}

void SkinManager::getUI(Screen screen, UICallback callback)
{
    Debug::Trace(std::string("SkinManager.getUI ") + nameOf(screen));
    getUIGroup(pathOf(screen), then([this, screen, callback](const Ref<UIGroup>& parsed) {
        callback(parsed ? takeGroup(pathOf(screen), std::string(rowOf(screen).group)) : nullptr);
    }));
}

void SkinManager::reloaderTexture(Screen screen, ReadyCallback callback)
{
    getUIGroup(pathOf(screen), [callback](const Ref<UIGroup>& parsed) { callback(static_cast<bool>(parsed)); });
}

void SkinManager::disposeTexture(Screen leaving, const std::vector<Screen>& onShow)
{
    if (std::ranges::none_of(onShow, [&](Screen each) { return rowOf(each).file == rowOf(leaving).file; }))
        releasePages(pathOf(leaving));
}

void SkinManager::preparePages(Screen screen) const
{
    if (const auto found = files_.find(pathOf(screen)); found != files_.end()) {
        for (const auto& [name, page] : found->second.pages)
            page->prepare();
    }
}

void SkinManager::getUIGroup(const std::string& path, GroupCallback callback)
{
    File& file = files_[path];
    file.waiting.push_back(std::move(callback));
    if (file.waiting.size() > 1)
        return;
    if (file.parsed)
        return reloadPages(path);

    Debug::Trace("SkinManager.load " + path);
    Global::viewManager->showLoading();
    make<TextureAndXmlLoader>()->load(
        path, then([this, path](TextureAndXmlLoader::Result& result) { onLoaded(path, result); }), usePng);
}

void SkinManager::getUIByPath(const std::string& path, const std::string& groupName, UICallback callback)
{
    getUIGroup(path,
        [groupName, callback](const Ref<UIGroup>& parsed) { callback(parsed ? parsed->getUI(groupName) : nullptr); });
}

Ref<UIGroup> SkinManager::fileOf(Screen screen) const
{
    const auto found = files_.find(pathOf(screen));
    return found != files_.end() ? found->second.parsed : nullptr;
}

Ref<Texture> SkinManager::getEmbedTexture(const std::string& name) const
{
    return plainTexture(embedUI, name);
}

Ref<Texture> SkinManager::getLibraryTexture(const std::string& name) const
{
    return plainTexture(library, name);
}

std::string SkinManager::pathOf(Screen screen) const
{
    return uiPrefix + std::string(rowOf(screen).file);
}

void SkinManager::onLoaded(const std::string& path, TextureAndXmlLoader::Result& result)
{
    Global::viewManager->completeLoading();
    if (result.failedPath.empty()) {
        Debug::Trace("SkinManager.parse " + path);
        File& file = files_[path];
        file.pages = result.pages;
        file.parsed = UIParser::parse(result.pages, std::move(result.document), library);
    }
    finish(path, result.failedPath);
}

void SkinManager::reloadPages(const std::string& path)
{
    for (const auto& [name, page] : files_[path].pages) {
        if (page->isLoaded())
            continue;
        const std::string location = TextureAndXmlLoader::locationOfPage(path, name, usePng);
        Files::readAside(location, then([this, path, location, page = page](std::optional<std::string> bytes) {
            if (bytes && page->refill(std::move(*bytes)))
                reloadPages(path);
            else
                finish(path, location);
        }));
        return;
    }
    finish(path, "");
}

void SkinManager::finish(const std::string& path, const std::string& failedPath)
{
    File& file = files_[path];
    const auto waiting = std::exchange(file.waiting, {});
    if (!failedPath.empty())
        reportUnreadable(failedPath);
    for (const GroupCallback& callback : waiting)
        callback(failedPath.empty() ? file.parsed : nullptr);
}

Ref<UI> SkinManager::takeGroup(const std::string& path, const std::string& groupName)
{
    File& file = files_[path];
    const bool isFirst = file.groupsTaken.insert(groupName).second;
    const auto group = isFirst ? file.parsed->getUI(groupName) : file.parsed->newUI(groupName);
    if (!group)
        reportUnreadable(path + " (" + groupName + ")");
    return group;
}

void SkinManager::releasePages(const std::string& path)
{
    const auto found = files_.find(path);
    const bool alwaysStays =
        path == libraryPath || path == pathOf(Screen::HeroList) || path == pathOf(Screen::HomeView);
    if (found == files_.end() || alwaysStays)
        return;
    for (const auto& [name, page] : found->second.pages)
        page->release();
}

} // namespace vaq
