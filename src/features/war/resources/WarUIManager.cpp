/*
 * Finds a skin's textures by name, makes images and text fields for the war screens, and keeps a
 * cover image stretched over the whole stage when it is added or the stage is resized.
 */
#include "features/war/resources/WarUIManager.h"

#include "core/Config.h"
#include "display/Stage.h"

namespace vaq {

Ref<Texture> WarUIManager::getTextureNew(const std::string& group, const std::string& image)
{
    // Images are found by path: group a and name b give a/b, an empty group just b.
    const auto found = skin_->findChild<Image>(group.empty() ? image : group + "/" + image);
    return found ? found->texture() : nullptr;
}

std::vector<Ref<Texture>> WarUIManager::getOtherAtlasNew(
    const std::string& group, const std::vector<std::string>& names)
{
    // A name that is not found leaves a null, so the list matches the names index by index.
    std::vector<Ref<Texture>> textures;
    for (const std::string& name : names)
        textures.push_back(getTextureNew(group, name));
    return textures;
}

Ref<Image> warImage(const std::string& group, const std::string& name, Point place, double scale)
{
    const auto image = make<Image>(WarUIManager::getTextureNew(group, name));
    image->setName(name);
    image->setPosition(place);
    image->setScale(scale);
    return image;
}

Ref<TextField> warText(const Rect& box, double size)
{
    const auto text = make<TextField>(box.width, box.height, "", Config::fontName, size, 0xFFFFFF, true);
    text->setPosition(box.x, box.y);
    text->setHalo();
    text->setAutoScale(true);
    return text;
}

ScreenCover::ScreenCover(Ref<Texture> texture)
    : Image(std::move(texture))
{
    addedToStage.connect(this, &ScreenCover::fit);
    Stage::instance().resized.connect(this, &ScreenCover::fit);
}

void ScreenCover::cover(Ref<Texture> texture)
{
    setTexture(std::move(texture));
    fit();
}

void ScreenCover::fit()
{
    // Off the stage there is no transform to measure with; addedToStage calls this again.
    if (!isOnStage() || !texture())
        return;
    // In the parent's coordinates: under a parent scaled by 2, a stage of 960 by 640 needs only
    // 480 by 320.
    const Rect screen = parent()->stageTransform().inverted().mapRect(Stage::instance().stageBounds());
    readjustSize();
    setPosition(screen.x, screen.y);
    setSize(screen.width, screen.height);
    fitted.emit();
}

} // namespace vaq
