#include "ui/layout/ResourceManager.h"

#include "base/Faults.h"
#include "base/Xml.h"
#include "core/Debug.h"
#include "core/Global.h"
#include "core/R.h"
#include "platform/Files.h"
#include "ui/layout/Loaders.h"

namespace vaq {

Ref<ResourceManager> Global::resourceManager = make<ResourceManager>();

void ResourceManager::init()
{
    const auto description = Xml::parse(Files::read(R::iconXML).value_or(""));
    const auto texture = Texture::fromBytes(Files::read(R::icon).value_or(""), R::icon);
    if (description && texture)
        icons_ = make<TextureAtlas>(texture, *description);
    else
        reportUnreadable(description ? R::icon : R::iconXML);
}

Ref<Texture> ResourceManager::getIconTexture(const std::string& name) const
{
    const auto icon = icons_ ? icons_->getTexture(name) : nullptr;
    if (!icon && !name.empty()) {
        Debug::Trace("ResourceManager:" + name + "没有找到!");
        Faults::content("no icon " + name);
    }
    return icon;
}

const Ref<Texture>& ResourceManager::emptyTexture()
{
    if (!empty_)
        empty_ = Texture::empty(2, 2);
    return empty_;
}

Ref<Texture> iconOrEmpty(const std::string& name)
{
    const auto icon = Global::resourceManager->getIconTexture(name);
    return icon ? icon : Global::resourceManager->emptyTexture();
}

} // namespace vaq
