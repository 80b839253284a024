#include "features/war/field/SkillBanners.h"

#include "core/Lang.h"
#include "features/war/resources/WarUIManager.h"

namespace vaq {
namespace {
constexpr int kFrameCount = 14;
constexpr double kFps = 10;
constexpr double kClipScale = 2.4;
constexpr Point kFromCaster{80, -250}; // of the clip's top right corner
} // namespace

SkillBanner::SkillBanner(const Rect& textBox, double fontSize)
    : text_(warText(textBox, fontSize))
{
    setTouchable(false);
    std::vector<std::string> names;
    for (int frame = 0; frame < kFrameCount; ++frame)
        names.push_back("b" + std::to_string(frame));
    clip_ = add<MovieClip>(WarUIManager::getOtherAtlasNew("child_0", names), kFps);
    clip_->setScale(kClipScale);
    clip_->setLoop(false);
    addChild(text_);
}

void SkillBanner::show(Point caster, const std::string& text)
{
    setVisible(true);
    setPosition(caster + kFromCaster - Point{clip_->width(), 0});
    text_->setText(text);
    clip_->play();
}

fontFootWall::fontFootWall()
    : SkillBanner({-11, 16, 220, 46}, 30)
{
    setScale(1.2);
    clip_->completed.connect(this, [this] { setVisible(false); });
}

Ref<fontFootWall> fontFootWall::Instance()
{
    if (!instance_)
        instance_ = make<fontFootWall>();
    return instance_;
}

void fontFootWall::playSkillName(double x, double y, const std::string& name, Sprite& parent)
{
    parent.addChild(Instance());
    Instance()->show({x, y}, name);
}

void fontFootWall::Dispose()
{
    if (const auto banner = std::exchange(instance_, nullptr))
        banner->removeFromParent();
}

BuffSkillFont::BuffSkillFont()
    : SkillBanner({25, 30, 250, 46}, 36)
{
    clip_->completed.connect(this, &Node::removeFromParent);
}

void BuffSkillFont::ShowFont(double x, double y, const std::string& name)
{
    show({x, y}, name == kSubstitute ? getLang("functions.war.views.BuffSkillFont_0") : name);
}

} // namespace vaq
