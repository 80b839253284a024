// One parsed layout file: its named groups, textures and scale-9 textures. Lookups answer null for an unknown name.
#pragma once

#include "core/Hashtable.h"
#include "display/Scale9Image.h"
#include "ui/layout/UI.h"

namespace vaq {

struct UITexture : Object {
    Ref<Texture> texture;
    double x = 0; ///< the trim frame's offset
    double y = 0;
    std::string name;
    double scale = 1; ///< at which the picture was packed
};

using UITextures = Hashtable<std::string, Ref<UITexture>>;
/// From a page's file name, as the layout writes it, to its texture.
using PageTable = std::map<std::string, Ref<Texture>>;

class UIGroup : public Object {
public:
    UITextures textures;
    Hashtable<std::string, Ref<Scale9Textures>> scale9Texutures;

    Ref<UITexture> getTexture(const std::string& name) const { return textures.at(name); }
    Ref<Scale9Textures> getScale9Texture(const std::string& name) const { return scale9Texutures.at(name); }

    /// The parsed instance itself: clone it to show it more than once.
    Ref<UI> getUI(const std::string& name) const { return groups_.at(name); }
    bool hasUI(const std::string& name) const { return groups_.containsKey(name); }
    const std::vector<std::string>& getUINames() const { return names_; }

    void addUI(const Ref<UI>& ui)
    {
        groups_.put(ui->name(), ui);
        names_.push_back(ui->name());
    }
    void removeUI(const std::string& name)
    {
        groups_.remove(name);
        if (const auto first = std::ranges::find(names_, name); first != names_.end())
            names_.erase(first);
    }

private:
    Hashtable<std::string, Ref<UI>> groups_;
    std::vector<std::string> names_;
};

} // namespace vaq
