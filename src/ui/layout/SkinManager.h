// Knows each screen's layout file, loads files on first use and keeps them, and releases a file's texture pages
// while no screen of it is on show. Also holds the two skins that every screen may draw from.
//
// Callbacks always run. When a file cannot be read the player is told, and they get null or false.
#pragma once

#include "core/Screen.h"
#include "ui/layout/TextureAndXmlLoader.h"

#include <set>

namespace vaq {

class SkinManager : public Object {
public:
    using GroupCallback = std::function<void(const Ref<UIGroup>&)>;
    using UICallback = std::function<void(const Ref<UI>&)>;
    using ReadyCallback = std::function<void(bool isReady)>;

    SkinManager();

    const std::string uiPrefix;
    const std::string libraryPath;
    bool usePng = true;
    Ref<UIGroup> embedUI;
    Ref<UIGroup> library;

    /// Builds the embedded skin and loads the library. Without them the run ends, and the handler is not called.
    void initEmbed(Callback completeHandler);

    /// The screen's own instance of its group, once the pages are in memory.
    void getUI(Screen screen, UICallback callback);
    /// Loads the released pages of the screen's file again.
    void reloaderTexture(Screen screen, ReadyCallback callback);
    /// Releases the pages of the leaving screen's file, unless a screen on show uses it or it always stays.
    void disposeTexture(Screen leaving, const std::vector<Screen>& onShow = {});
    void disposeAllSkin() { releasePages(libraryPath); }
    /// Starts bringing every page of the screen's file to graphics memory, for a screen whose parts appear one after
    /// another: none of them then waits for its pictures.
    void preparePages(Screen screen) const;

    /// The parsed file, with its pages in memory.
    void getUIGroup(const std::string& path, GroupCallback callback);
    void getUIByPath(const std::string& path, const std::string& groupName, UICallback callback);
    /// The parsed file of a screen, for its other groups and textures; null until it has been loaded.
    Ref<UIGroup> fileOf(Screen screen) const;

    // Null for a name that the skin lacks. Groups are the parsed instances themselves.
    Ref<Texture> getEmbedTexture(const std::string& name) const;
    Ref<Scale9Textures> getEmbedScale9Texture(const std::string& name) const { return embedUI->getScale9Texture(name); }
    Ref<UI> getEmbedUI(const std::string& name) const { return embedUI->getUI(name); }
    Ref<Texture> getLibraryTexture(const std::string& name) const;
    Ref<Scale9Textures> getLibraryScale9Texture(const std::string& name) const
    {
        return library->getScale9Texture(name);
    }
    Ref<UI> getLibraryUI(const std::string& name) const { return library->getUI(name); }

private:
    struct File {
        Ref<UIGroup> parsed;
        PageTable pages;
        std::set<std::string> groupsTaken;
        std::vector<GroupCallback> waiting;
    };

    std::string pathOf(Screen screen) const;
    void onLoaded(const std::string& path, TextureAndXmlLoader::Result& result);
    void reloadPages(const std::string& path);
    void finish(const std::string& path, const std::string& failedPath);
    Ref<UI> takeGroup(const std::string& path, const std::string& groupName);
    void releasePages(const std::string& path);

    std::map<std::string, File> files_;
};

} // namespace vaq
