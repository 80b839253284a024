// One parsed layout file: its named groups, textures and scale-9 textures. Lookups answer null for an unknown name.
#pragma once

#include "core/Hashtable.h"
#include "display/Scale9Image.h"
#include "ui/layout/UI.h"

#include <map>
#include <memory>

namespace vaq {

struct UITexture : Object {
    Ref<Texture> texture;
    double x = 0; ///< the trim frame's offset
    double y = 0;
    std::string name;
    double scale = 1; ///< at which the picture was packed
};

/// From a page's file name, as the layout writes it, to its texture.
using PageTable = std::map<std::string, Ref<Texture>>;

struct UISource;
struct Xml;

class UIGroup : public Object {
public:
    UIGroup();
    explicit UIGroup(std::shared_ptr<const UISource> source);
    ~UIGroup() override;

    Ref<UITexture> getTexture(const std::string& name) const;
    Ref<Scale9Textures> getScale9Texture(const std::string& name) const;

    /// The file's own instance, made when first asked for; its parts are made when first needed, and a part
    /// that cannot be made is reported then. Clone it to show it more than once.
    Ref<UI> getUI(const std::string& name) const;
    bool hasUI(const std::string& name) const;
    const std::vector<std::string>& getUINames() const { return names_; }
    /// Another instance of a group of the file, as parsing it again would give; null for a name it lacks.
    Ref<UI> newUI(const std::string& name) const;

    void addUI(const Ref<UI>& ui);
    void removeUI(const std::string& name);

private:
    std::shared_ptr<const UISource> source_;
    std::map<std::string, const Xml*, std::less<>> definitions_; // the last of each name
    mutable Hashtable<std::string, Ref<UI>> groups_; // those asked for or added
    std::vector<std::string> names_;
};

} // namespace vaq
