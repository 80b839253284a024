/*
 * Puts a full-screen skill's missile and optional caption on one shared layer, over a black
 * backdrop made on first use. The layer must be in a scene before showMaxSkill, which reads its
 * parent's y.
 */
#include "features/war/field/SkillsLayer.h"

#include "features/war/resources/WarUIManager.h"
#include "ui/ViewBase.h"

namespace vaq {

const Ref<SkillsLayer>& SkillsLayer::Instance()
{
    static const auto instance = make<SkillsLayer>();
    return instance;
}

void SkillsLayer::showMaxSkill(const Ref<MovieClip>& missile, const Ref<MovieClip>& caption)
{
    SkillsLayer& layer = *Instance();
    if (!layer.backdrop_)
        layer.backdrop_ = layer.add<ScreenCover>(Texture::fromColor(1, 1, 0x000000));
    layer.setTouchable(false);
    layer.setVisible(true);
    layer.addChild(missile);
    // Subtracting the parent's y centres the missile in the view: heights of 1000 and 400 with a
    // parent at 50 give 250.
    missile->setY((Global::viewManager->viewHeight - missile->height()) / 2 - layer.parent()->y());
    if (!caption)
        return;

    isShowMaxFont = true;
    layer.addChild(caption);
    caption->setPosition(0, missile->y());
    caption->setLoop(false);
    caption->play();
    // The raw pointer avoids a cycle: a counted reference stored in the caption's own signal would
    // keep the caption alive.
    caption->completed.connect(caption, [shown = caption.get()] { releaseCaption(shown); });
}

void SkillsLayer::releaseCaption(const Ref<MovieClip>& caption)
{
    isShowMaxFont = false;
    caption->stop();
    caption->removeFromParent();
}

void SkillsLayer::hidenMaxSkill()
{
    if (const auto& backdrop = Instance()->backdrop_)
        backdrop->setVisible(false);
}

SkillMaxLayer::SkillMaxLayer()
{
    setTouchable(false);
    addChild(makeDimmer());
    childAt(0)->setVisible(false);
    add<Sprite>()->setName("letters");
}

const Ref<SkillMaxLayer>& SkillMaxLayer::Instance()
{
    static const auto instance = make<SkillMaxLayer>();
    return instance;
}

} // namespace vaq
