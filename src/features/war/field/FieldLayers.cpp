/*
 * Builds three display layers of the fight: a background that covers the screen, a container that
 * tracks the enemy cards it adds, and a cloud that crosses the scene. The background starts black
 * and changes only when a picture is there to show. The container and the cloud each exist as one
 * shared object.
 */
#include "features/war/field/FieldLayers.h"

#include "core/Config.h"
#include "display/Tween.h"
#include "features/war/resources/SkillManager.h"

namespace vaq {
namespace {
constexpr double kCloudScale = 4;
constexpr double kCrossingTime = 5;
} // namespace

WarFootWall::WarFootWall()
    : picture_(add<ScreenCover>())
{
    setBlending(false);
    picture_->setSmoothing(false);
    clear();
}

void WarFootWall::showFoot()
{
    if (const auto background = SkillManager::getWarFoll())
        picture_->cover(background);
}

void WarFootWall::clear()
{
    // Even without a background it hides what lies below the scene, and takes the touches.
    picture_->cover(Texture::fromColor(1, 1, 0x000000));
}

const Ref<WarUnitSp>& WarUnitSp::Instance()
{
    static const auto instance = make<WarUnitSp>();
    return instance;
}

void WarUnitSp::showEnemyIcon(const std::vector<Ref<HeroModel>>& units)
{
    for (const Ref<HeroModel>& unit : units) {
        cards_.push_back(add<HeroIcon>(unit->mapWzIndex));
        cards_.back()->PlayInMap(unit);
    }
}

void WarUnitSp::clearEnemyIcon()
{
    // The list is emptied before the cards are removed, so a second call finds nothing to do.
    for (const Ref<HeroIcon>& card : std::exchange(cards_, {}))
        card->removeFromParent();
}

WarCloudView::WarCloudView()
{
    setTouchable(false);
    addChild(warImage("", "could", {}, kCloudScale));
}

void WarCloudView::playCloud(Sprite& scene)
{
    static const auto cloud = make<WarCloudView>();
    scene.addChild(cloud);
    cloud->setPosition(Config::GameWidth, (Config::GameHeight - cloud->height()) / 2);
    // A tween left from an earlier crossing would go on moving the cloud and take it off the scene
    // too soon.
    removeTweens(cloud);
    tween(cloud, kCrossingTime)->x(-cloud->width()).onComplete(cloud->then(&Node::removeFromParent));
}

} // namespace vaq
