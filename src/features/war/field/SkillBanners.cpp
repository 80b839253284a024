/*
 * Shows a skill's name on a short clip near its caster, and lays out names before they are needed.
 * Both banner classes build on SkillBanner, which keeps a text field for each name and shows the
 * one asked for. fontFootWall is a shared banner that hides when its clip ends, while
 * BuffSkillFont leaves its parent. SkillNamesAhead feeds names to the shared banner, so that
 * playSkillName later finds their fields made.
 */
#include "features/war/field/SkillBanners.h"

#include "core/Lang.h"
#include "display/Painter.h"
#include "display/Stage.h"
#include "features/war/resources/WarUIManager.h"

#include <chrono>
#include <cmath>

namespace vaq {
namespace {
// At 10 frames a second the clip runs for 1.4 s.
constexpr int kFrameCount = 14;
constexpr double kFps = 10;
constexpr double kClipScale = 2.4;
constexpr Point kFromCaster{80, -250}; // of the clip's top right corner
} // namespace

SkillBanner::SkillBanner(const Rect& textBox, double fontSize)
    : textBox_(textBox)
    , fontSize_(fontSize)
{
    setTouchable(false);
    std::vector<std::string> names;
    for (int frame = 0; frame < kFrameCount; ++frame)
        names.push_back("b" + std::to_string(frame));
    clip_ = add<MovieClip>(WarUIManager::getOtherAtlasNew("child_0", names), kFps);
    clip_->setScale(kClipScale);
    clip_->setLoop(false);
}

void SkillBanner::show(Point caster, const std::string& text)
{
    setVisible(true);
    // For a caster at (300, 600) and a clip 200 wide, the banner stands at (180, 350).
    setPosition(caster + kFromCaster - Point{clip_->width(), 0});
    const Ref<TextField>& shown = textFor(text);
    for (const auto& [_, field] : texts_)
        field->setVisible(field == shown);
    clip_->play();
}

void SkillBanner::prepare(const std::string& text, const Node& parent)
{
    const Ref<TextField>& field = textFor(text);
    // The banner need not be in the parent yet, so the chain to the stage is multiplied by hand,
    // outermost first. The lengths of the matrix's two axes give the scale whatever the rotation,
    // and the larger one is used.
    const Matrix matrix = parent.stageTransform() * transform() * field->transform();
    field->prepare(std::max(std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d)));
}

const Ref<TextField>& SkillBanner::textFor(const std::string& text)
{
    // A new name gets an empty entry, filled below. Adding entries to a map leaves references to
    // the others valid, so the result can be returned by reference.
    Ref<TextField>& field = texts_[text];
    if (!field) {
        field = warText(textBox_, fontSize_);
        field->setText(text);
        // prepare may add a field while another name is showing, so it stays hidden until show
        // picks it.
        field->setVisible(false);
        addChild(field);
    }
    return field;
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

void fontFootWall::prepareSkillName(const std::string& name, const Node& parent)
{
    Instance()->prepare(name, parent);
}

void fontFootWall::Dispose()
{
    if (const auto banner = std::exchange(instance_, nullptr))
        banner->removeFromParent();
}

SkillNamesAhead::SkillNamesAhead(std::deque<std::string> names, const Node& scene, Ref<Texture> cover)
    : names_(std::move(names))
    , scene_(&scene)
    , cover_(std::move(cover))
{
    setTouchable(false);
}

void SkillNamesAhead::draw(Painter& painter)
{
    const auto scene = scene_.lock();
    // This return comes before the redraw request, so a finished list or a vanished scene asks for
    // no more frames.
    if (!scene || isDone())
        return;
    // The frames go on until all are made, as they do for the texts that wait.
    Stage::requestRedraw();
    if ((cover_ && !cover_->isReady()) || !painter.hasTimeForText())
        return;
    const auto start = std::chrono::steady_clock::now();
    fontFootWall::prepareSkillName(names_.front(), *scene);
    names_.pop_front();
    // The time spent is charged to the painter's time for texts, which is checked before the next
    // name.
    painter.spendOnText(std::chrono::steady_clock::now() - start);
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
