#include "ui/layout/Loaders.h"

#include "base/Faults.h"
#include "base/Text.h"
#include "core/Config.h"
#include "core/Debug.h"
#include "core/FileLoader.h"
#include "core/FilePathHelper.h"
#include "core/Global.h"
#include "core/Lang.h"
#include "core/Shell.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Loop.h"

#include <fmt/format.h>

namespace vaq {

void ImageLoader::load(const std::string& path, Done callBack)
{
    Files::readAside(path, then([this, path, callBack, ticket = ++latest_](std::optional<std::string> bytes) {
        if (ticket != latest_)
            return;
        if (!bytes)
            Debug::Trace("[ImageLoader] 加载[" + path + "]io错误");
        callBack(bytes ? Texture::fromBytes(std::move(*bytes), path) : nullptr);
    }));
}

Ref<Texture> SequenceLoader::Content::texture(const std::string& path) const
{
    return bytes ? Texture::fromBytes(*bytes, path) : picture;
}

Ref<Texture> SequenceLoader::Content::takeTexture(const std::string& path)
{
    return bytes ? Texture::fromBytes(*std::exchange(bytes, std::nullopt), path) : picture;
}

void SequenceLoader::load(std::vector<std::string> urlArray, Done callback, std::string prefix)
{
    paths_ = std::move(urlArray);
    callback_ = std::move(callback);
    prefix_ = std::move(prefix);
    waiting_ = paths_.size();
    const int round = ++round_;
    if (paths_.empty())
        return call(std::exchange(callback_, {}), results_);
    // All asked for at once, so that the files are read side by side rather than a turn's wait after each other.
    for (const std::string& path : std::vector(paths_))
        start(round, path);
}

void SequenceLoader::start(int round, const std::string& path)
{
    switch (kindOf(path)) {
    case Kind::Picture:
        make<ImageLoader>()->load(prefix_ + path,
            then([this, round, path](const Ref<Texture>& picture) { keep(round, path, {.picture = picture}); }));
        break;
    case Kind::Bytes:
        // Pages of pictures run to megabytes.
        Files::readAside(prefix_ + path, then([this, round, path](std::optional<std::string> bytes) {
            keep(round, path, {.bytes = std::move(bytes)});
        }));
        break;
    case Kind::Unknown: keep(round, path, {}); break;
    }
}

void SequenceLoader::keep(int round, const std::string& path, Content content)
{
    if (round != round_)
        return; // of a list that a later load replaced
    results_[path] = std::move(content);
    if (--waiting_ == 0)
        call(std::exchange(callback_, {}), results_);
}

SequenceLoader::Kind MixLoadLite::kindOf(const std::string& path) const
{
    if (path.ends_with(".png"))
        return Kind::Picture;
    return path.ends_with(".xml") || path.ends_with(".atf") ? Kind::Bytes : Kind::Unknown;
}

std::string pageLocation(const std::string& pngPath, bool usePng)
{
    return FilePathHelper::getPath(usePng ? pngPath : replaceFirst(pngPath, ".png", ".atf"));
}

std::string textureFolder()
{
    constexpr const char* kFolders[] = {"atfAll/", "atfETC/", "atfPVRTC/"};
    return Config::atfType >= 0 && Config::atfType < std::ssize(kFolders) ? kFolders[Config::atfType] : "";
}

namespace {
// Said in the desktop's box before the first screen, when the pack's language table may be the file that is damaged.
constexpr const char* kCannotStartForAFile = "เกมเริ่มไม่ได้ เพราะอ่านไฟล์ของเกมไม่ได้ ลองติดตั้งเกมใหม่ หรือตรวจดูโฟลเดอร์ข้อมูลของเกม";

struct Unreadables {
    std::string last;
    int boxesOpen = 0;
    std::vector<Callback> afterBoxes;
};

Unreadables& unreadables()
{
    static Unreadables state;
    return state;
}

void onUnreadableBoxClosed()
{
    Unreadables& state = unreadables();
    if (--state.boxesOpen > 0)
        return;
    for (const Callback& next : std::exchange(state.afterBoxes, {}))
        call(next);
}
} // namespace

void reportUnreadable(const std::string& path)
{
    Faults::content("the content pack's " + path + " is missing or damaged"); // the client prints faults
    unreadables().last = path;
    if (Global::alertContainer) {
        ++unreadables().boxesOpen;
        // The start pictures, in front of every layer, leave once the first screen is up; should that be the one
        // that cannot be read, they would cover its box.
        EventLanch::lanchEventInitOver.emit();
        Global::viewManager->alert(replaceFirst(getLang("utils.Loaders_0"), "%s", path), false, &onUnreadableBoxClosed);
    } else {
        Application::instance().fail({kCannotStartForAFile,
            fmt::format("the content pack's {} is missing or damaged, so the game cannot start: install the game "
                        "again, or check the pack's folder {}",
                path, Files::folders().application)});
    }
}

void afterUnreadableSaid(Callback next)
{
    if (unreadables().boxesOpen > 0)
        unreadables().afterBoxes.push_back(std::move(next));
    else
        Loop::post(std::move(next));
}

const std::string& lastUnreadable()
{
    return unreadables().last;
}

} // namespace vaq
