/*
 * Runs the strip of event icons: setData rebuilds it from a list of events, while refreshHeadTag
 * changes only the tags on the icons already there. The selection is held twice, as currentGrid_
 * for the frame and as index_ for stepping through the strip, and select sets both. A tap selects
 * its icon and then reports the page id through the callback; the other ways of selecting report
 * nothing. Tags are stored by page id, apart from the icons, and outlive a rebuild.
 */
#include "features/activity/ActivityHead.h"

#include "core/FilePathHelper.h"
#include "core/TapTests.h"
#include "features/activity/ActivityView.h"
#include "features/lobby/MenuBar.h"
#include "ui/layout/SkinManager.h"

namespace vaq {
namespace {
constexpr double kIconSize = 114;
constexpr double kFrameMargin = 4;
constexpr double kIconTop = 3; // so that the selection frame stays within the strip
constexpr double kTagX = 85;
constexpr Point kHighlightAt{-10, -20};
constexpr double kHighlightScaleX = 1.8;
constexpr double kHighlightScaleY = 1.6;
constexpr double kScrollSeconds = 0.5;
constexpr const char* kIconFolder = "assets/icon/activity/";
} // namespace

IconLoader::IconLoader()
{
    picture_ = add<Picture>();
    picture_->setSize(kIconSize, kIconSize);
    // The frame is 122 square and set back by 4, so it shows 4 beyond the icon on every side.
    frame_ = add<Scale9Image>(Global::skinManager->getLibraryScale9Texture("b-6a"), kIconSize + 2 * kFrameMargin,
        kIconSize + 2 * kFrameMargin);
    frame_->setPosition(-kFrameMargin, -kFrameMargin);
    frame_->setTouchable(false);
    frame_->setVisible(false);
}

void IconLoader::initHightLight()
{
    if (!highlight_) {
        highlight_ = MenuBar::getCloneMc();
        highlight_->setScale(kHighlightScaleX, kHighlightScaleY);
        highlight_->setTouchable(false);
        highlight_->setVisible(false);
    }
    addChild(highlight_);
}

void IconLoader::setHighlight(bool highlight)
{
    if (!highlight) {
        hideMVC();
        return;
    }
    initHightLight();
    highlight_->setPosition(kHighlightAt);
    highlight_->setVisible(true);
    highlight_->setLoop(true);
    highlight_->play();
}

void IconLoader::hideMVC()
{
    // The clip is made on demand, so there may be nothing to stop yet.
    if (!highlight_)
        return;
    highlight_->setVisible(false);
    highlight_->stop();
}

ActivityHead::ActivityHead(const Ref<UI>& view, Callback callback)
    : view_(view)
    , callback_(std::move(callback))
{
    // The template stays hidden in the layout; tagFor clones it for each page id.
    tagTemplate_ = view->group("child_0");
    tagTemplate_->setVisible(false);
    addChild(view);
    scroller_ = view->add<Scroller>(kWidth, kHeight, Axes::Horizontal);
    scroller_->setName("strip");
    if (const auto place = view->findChild<Node>("iconPlace"))
        scroller_->setPosition(place->position());
}

void ActivityHead::setData(const std::vector<Ref<ActivityTemplate>>& actList)
{
    for (const auto& icon : gridList_)
        icon->touched.disconnect(this);
    // The tags are used again on the new icons, so they are taken off the old ones before those
    // are dropped.
    for (const auto& tag : tagIconList_.values())
        tag->removeFromParent();
    scroller_->removeChildren();
    scroller_->setScrollX(0);
    gridList_.clear();
    // Forgetting the old icon keeps select from unframing one that is no longer in the strip.
    currentGrid_ = nullptr;
    index_ = 0;
    iconList_ = actList;

    for (size_t i = 0; i < actList.size(); ++i) {
        const auto& row = actList[i];
        const auto icon = make<IconLoader>();
        icon->initHightLight();
        icon->id = row->index;
        icon->setName("icon_" + row->index);
        icon->setSource(FilePathHelper::getPath(kIconFolder + row->icon));
        // Icons start at 0, 130, 260 and so on, which leaves a gap of 16 between pictures 114
        // wide.
        icon->setPosition(kIconSpacing * static_cast<double>(i), kIconTop);
        scroller_->addChild(icon);
        gridList_.push_back(icon);
        icon->touched.connect(this, &ActivityHead::onIconTouch);
        icon->tagValue = row->tagValue;
        const auto tag = tagFor(row->index);
        tag->removeFromParent();
        tag->setX(kTagX);
        icon->addChild(tag);
        // applyTag finds the icon in gridList_ and the tag in tagIconList_, so both must have been
        // stored by now.
        applyTag(row->index, row->tagValue);
    }
    if (gridList_.empty())
        return;
    const auto& first = gridList_.front();
    // The first icon starts out selected, so a later tap on it asks for no new list. Its tag is
    // hidden if the value is -1; a count such as 3 stays.
    first->isRefresh = true;
    if (first->tagValue == -1) {
        const auto tag = tagFor(first->id);
        tag->setVisible(false);
        tag->text("child_4")->setText("");
    }
    select(first);
}

void ActivityHead::refreshHeadTag(const std::vector<Ref<ActivityTemplate>>& actList)
{
    for (const auto& row : actList)
        applyTag(row->index, row->tagValue);
}

void ActivityHead::applyTag(const std::string& page, int value)
{
    const auto tag = tagIconList_.at(page);
    const auto found = std::ranges::find(gridList_, page, &IconLoader::id);
    // A refreshed list may hold a row with no icon in the strip; such a row is passed over.
    if (!tag || found == gridList_.end())
        return;
    const auto& icon = *found;
    tag->setVisible(true);
    // A negative value shows "!", 0 hides the tag, and 5 shows "5". Zero also sets isRefresh,
    // which is not reset here, so later taps on that icon skip the request.
    if (value < 0) {
        tag->text("child_4")->setText("!");
    } else if (value == 0) {
        icon->isRefresh = true;
        tag->setVisible(false);
    } else {
        tag->text("child_4")->setText(std::to_string(value));
    }
    icon->setHighlight(tag->visible());
}

Ref<UI> ActivityHead::tagFor(const std::string& page)
{
    // One clone is made per page id and kept through later rebuilds.
    if (!tagIconList_.containsKey(page)) {
        const auto tag = tagTemplate_->clone();
        tag->setName("tag");
        tag->setTouchable(false);
        const auto text = tag->text("child_4");
        text->setHAlign(HAlign::Center);
        tagIconList_.put(page, tag);
    }
    return tagIconList_.at(page);
}

Ref<UI> ActivityHead::tagOf(const std::string& page) const
{
    return tagIconList_.at(page);
}

void ActivityHead::select(const Ref<IconLoader>& icon)
{
    if (currentGrid_)
        currentGrid_->setSelected(false);
    currentGrid_ = icon;
    icon->setSelected(true);
    // The icon must be in gridList_; otherwise index_ would end up one past the last icon.
    index_ = static_cast<int>(std::ranges::find(gridList_, icon) - gridList_.begin());
}

void ActivityHead::selectPage(const std::string& page)
{
    const auto found = std::ranges::find(gridList_, page, &IconLoader::id);
    if (found == gridList_.end())
        return;
    const auto& icon = *found;
    const double scroll = scroller_->scrollX();
    std::optional<double> target;
    // An icon cut off on the left is aligned to the left edge, one cut off on the right to the
    // right edge. With no scroll, the icon at 520 ends at 634, beyond the 500 in view, so the
    // target is 134. An icon fully in view causes no scrolling.
    if (icon->x() < scroll)
        target = icon->x();
    if (icon->x() + kIconSize > kWidth + scroll)
        target = icon->x() + kIconSize - kWidth;
    if (target)
        scroller_->scrollTo(*target, 0, kScrollSeconds);
    select(icon);
}

void ActivityHead::setIndex(int index)
{
    // The inner max covers an empty strip, where the upper bound would be -1 and lie below the
    // lower one, which std::clamp does not allow. With five icons, 5 becomes 4 and -1 becomes 0.
    index_ = std::clamp(index, 0, std::max(0, static_cast<int>(gridList_.size()) - 1));
}

std::string ActivityHead::page() const
{
    return index_ < static_cast<int>(gridList_.size()) ? gridList_[index_]->id : std::string();
}

void ActivityHead::onIconTouch(TouchEvent& event)
{
    // The start is kept for the check at the end of the touch; all icons share this one point.
    if (event.began())
        touchBegin_ = event.position;
    if (!event.ended() || event.scroller || !CheckClick::check(touchBegin_, event.position))
        return;
    const Ref<IconLoader> icon = event.currentTarget.as<IconLoader>();
    // A tap on the current icon is dropped, so its page is not brought up a second time.
    if (!icon || icon == currentGrid_)
        return;
    select(icon);
    callback_(icon->id);
    // An icon whose tag has not yet reached 0 asks for the list on each switch to it by tap, so
    // its tag can catch up.
    if (!icon->isRefresh)
        ActivityView::instance()->refreshHeadTag();
}

} // namespace vaq
