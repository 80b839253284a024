/*
 * Switches between two pages of one skin: the topics, rebuilt at each show, and the entries of the
 * tapped topic, rebuilt at each gotoSubView. An entry folds by attaching or detaching its text and
 * plate, and its shownHeight follows from that. Each fold therefore has to be followed by
 * layoutList, which places the entries below one another again.
 */
#include "features/strategy/StrategyView.h"

#include "base/Text.h"
#include "data/manager/ManagerStrategy.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr Rect kTopics{111, 118, 644, 820};
constexpr Rect kEntries{160, 228, 548, 698};
constexpr double kTopicPitch = 120;
constexpr double kClosedHeight = 60;
constexpr double kEntryGap = 16;
constexpr double kTextPadding = 34;
constexpr double kOverlap = 10; // of the title bar over the text's plate

class StrategySubItem : public Sprite {
public:
    StrategySubItem(const Ref<UI>& pattern, const StrategySubTemplate& article)
        : view_(addCopy(this, pattern))
        , plate_(view_->child("img_bg"))
        , body_(view_->text("txt_content"))
    {
        view_->text("txt_title")->setText(article.subTitle);
        // The caption takes no touches, so a tap on it is left to the title bar, which does the
        // folding.
        view_->child("txt_title")->setTouchable(false);
        body_->setAutoHeight(true);
        body_->setText(Global::isAppStore ? replaceFirst(article.content, "VIP", "") : article.content);
        // The plate is sized from the laid-out text, so this comes after setText: a text 200 high
        // gives a plate of 234.
        plate_->setHeight(body_->textHeight() + kTextPadding);
        setOpen(false);
    }

    Ref<Node> titleBar() const { return view_->child("img_title"); }
    bool isOpen() const { return plate_->parent() != nullptr; }

    // What is folded away is taken off, since the list would scroll as far as hidden parts reach.
    void setOpen(bool isOpen)
    {
        // Both go in at index 0, the text first, so the plate ends up behind the text and both lie
        // behind the title bar.
        for (const Ref<Node>& part : {Ref<Node>(body_), plate_})
            isOpen ? view_->addChildAt(part, 0) : part->removeFromParent();
    }

    // The plate starts under the title bar, so the overlap is counted once: a bar of 60 and a
    // plate of 234 take up 284.
    double shownHeight() const { return isOpen() ? titleBar()->height() + plate_->height() - kOverlap : kClosedHeight; }

private:
    Ref<UI> view_;
    Ref<Node> plate_;
    Ref<TextField> body_;
};
} // namespace

void StrategyView::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    topicPage_ = skin->group("child_1");
    topicTemplate_ = takeTemplate(topicPage_, "child_2");
    topics_ = addScroller(topicPage_, kTopics);

    entryPage_ = skin->group("child_0");
    entryTemplate_ = takeTemplate(entryPage_, "child_4");
    entries_ = addScroller(entryPage_, kEntries);
    onTouchEnd(entryPage_->child("child_3"), this, &StrategyView::gotoMainView);
}

void StrategyView::onResize(double, double)
{
    lengthen(skin, {"child_2", "child_1/list", "child_0/list", "child_0/child_0"}, extraHeight());
}

void StrategyView::show(const ViewData&)
{
    gotoMainView();
    topics_->removeChildren();
    for (const auto& topic : ManagerStrategy::strategyMainTable.values()) {
        // The child count is taken before the copy is added, so the first row lies at 0 and the
        // third at 240.
        const auto row = addCopy(topics_, topicTemplate_, {0, topics_->numChildren() * kTopicPitch});
        row->text("txt_title")->setText(topic->mainTitle);
        row->tapped.connect(this, [this, id = topic->id] { gotoSubView(id); });
    }
    topics_->setScrollY(0);
}

// Expects the id of a topic in the main table, since the title is read from its row without a
// check.
void StrategyView::gotoSubView(int mainID)
{
    showTopics(false);
    entryPage_->text("child_3/txt_title")->setText(ManagerStrategy::strategyMainTable.at(mainID)->mainTitle);
    entries_->removeChildren();
    for (const auto& article : ManagerStrategy::getSubList(mainID)) {
        const auto entry = entries_->add<StrategySubItem>(entryTemplate_, *article);
        entry->titleBar()->tapped.connect(entry, [this, entry = entry.get()] {
            entry->setOpen(!entry->isOpen());
            layoutList();
        });
    }
    layoutList();
    entries_->setScrollY(0);
}

void StrategyView::showTopics(bool areTopicsShown)
{
    topicPage_->setVisible(areTopicsShown);
    entryPage_->setVisible(!areTopicsShown);
}

void StrategyView::layoutList()
{
    double y = 0;
    // Expects StrategySubItem children alone in this scroller. With the first entry closed, the
    // second starts at 60 + 16 = 76.
    for (const Ref<Node>& entry : entries_->children()) {
        entry->setY(y);
        y += entry.as<StrategySubItem>()->shownHeight() + kEntryGap;
    }
    entries_->setScrollY(entries_->scrollY()); // back into range after a fold
}

} // namespace vaq
