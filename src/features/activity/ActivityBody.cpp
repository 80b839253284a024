/*
 * Builds a page's clipped background and holds the list in which page classes register themselves.
 * The constructor makes the clip and an empty picture once; showBg and loadBg then only change the
 * picture's source, and onResize only the clip. Without a background node neither is made, and
 * those methods return at once.
 */
#include "features/activity/ActivityBody.h"

#include "core/Config.h"
#include "core/FilePathHelper.h"
#include "data/manager/ManagerActivity.h"

namespace vaq {
namespace {
constexpr double kClipInset = 12; // off the top and off the bottom of the background node
constexpr double kBgScaleX = 2;
constexpr double kBgScaleY = 2.5;

std::vector<ActivityPageEntry>& pages()
{
    // Pages register from constants in other files, whose construction order is not fixed; a local
    // static exists by its first use.
    static std::vector<ActivityPageEntry> all;
    return all;
}
} // namespace

const std::vector<ActivityPageEntry>& activityPages()
{
    return pages();
}

void registerActivityPage(ActivityPageEntry entry)
{
    pages().push_back(std::move(entry));
}

ActivityBody::ActivityBody(
    const Ref<UI>& view, std::string pageIndex, std::string_view bgName, std::string_view bgImageName)
    : pageIndex(std::move(pageIndex))
    , view(view)
{
    addChild(view);
    if (!bgName.empty())
        bg = view->child(bgName);
    if (!bgImageName.empty())
        bgImage = bg ? bg->asSprite()->child(bgImageName) : view->child(bgImageName);
    if (!bg)
        return;
    const Rect box = bg->localBounds();
    // A box 600 high gives a clip that starts at 12 and is 576 high.
    maskRect = Rect{0, kClipInset, box.width, box.height - 2 * kClipInset};
    bgContainer = make<ClipRect>(maskRect);
    bgLoader = bgContainer->add<Picture>();
    bgLoader->setScale(kBgScaleX, kBgScaleY);
    bgLoader->setTouchable(false);
    // Over the node's own frame picture, beneath its other parts.
    const Ref<Sprite> holder(bg->asSprite());
    const bool framed = bgImage && bgImage->parent() == holder.get();
    holder->addChildAt(bgContainer, framed ? holder->childIndex(bgImage) + 1 : 0);
}

void ActivityBody::onResize(double, double height)
{
    if (!bgContainer)
        return;
    // Starting from the designed rectangle keeps repeated fittings from adding up: a view 60
    // higher than GameHeight turns 576 into 636 each time.
    Rect clip = maskRect;
    clip.height += height - Config::GameHeight;
    bgContainer->setClipRect(clip);
}

void ActivityBody::loadBg(std::string_view page)
{
    if (!bgLoader)
        return;
    const std::string file = ManagerActivity::getActivityBgImage(page);
    bgLoader->setSource(file.empty() ? std::string() : FilePathHelper::getPath("assets/image/activity/" + file));
}

void ActivityBody::showBg(bool value)
{
    if (!bgLoader)
        return;
    if (value)
        loadBg(pageIndex);
    else
        bgLoader->setSource({});
}

} // namespace vaq
