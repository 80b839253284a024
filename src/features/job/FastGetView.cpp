/*
 * Shows what a collect-all reply has paid in two scrolling lists, one of hero experience and one
 * of rewards. showUI builds a fixed set of hero rows in advance, while reward cells are made on
 * demand and reused through a pool. Each show first takes the former rows and cells off the lists
 * and then fills them from the new reply. The OK button closes the pop-up and has JobView refresh
 * itself.
 */
#include "features/job/FastGetView.h"

#include "core/Lang.h"
#include "data/IncomeManager.h"
#include "data/manager/ManagerHero.h"
#include "features/job/JobView.h"
#include "ui/cells/CornerManager.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr Rect kHeroArea{50, 160, 460, 210};
constexpr Rect kRewardArea{50, 408, 460, 176};
constexpr double kRowHeight = 42;
constexpr double kCellHeight = 124;
constexpr double kNameX = 124;

// A kind of reward with a picture of its own. A null nameKey means that it is shown without a
// name.
struct Look {
    const char* type;
    const char* picture;
    const char* nameKey;
};
constexpr Look kLooks[] = {
    {"coin", "coin.png", nullptr},
    {"cash", "coin.png", nullptr}, // gold has always shown the coin picture here
    {"card", "card.png", "functions.job.GetItemGrid_0"},
    {"dice", "dice.png", "functions.job.GetItemGrid_2"},
    {"reddice", "reddice.png", "functions.job.GetItemGrid_1"},
};
} // namespace

GetExpShowBar::GetExpShowBar(Ref<UI> view)
    : view_(std::move(view))
{
    view_->text("txt_name")->setHAlign(HAlign::Right);
}

void GetExpShowBar::show(const Value& entry)
{
    // If the hero or its template is not found, the name stays empty and the experience is still
    // shown.
    const auto hero = ManagerHero::getHeroBySkinID(entry["skinId"].toInt());
    const auto row = hero ? hero->getTemplate() : nullptr;
    view_->text("txt_name")->setText(row ? row->name : "");
    view_->text("txt_exp")->setText("Exp:" + entry["exp"].toText());
}

void GetExpShowBar::clear()
{
    view_->text("txt_name")->setText("");
    view_->text("txt_exp")->setText("");
}

void GetItemGrid::show(const Value& entry)
{
    const std::string type = entry["Type"].toText();
    const std::string corner = CornerManager::num(entry["num"]);
    const auto* look = std::ranges::find(kLooks, type, &Look::type);
    // Types in the table need no id. Any other type is treated as an item and looked up by "id",
    // which also supplies its quality.
    if (look != std::end(kLooks)) {
        showStuffQuality(look->picture, look->nameKey ? getLang(look->nameKey) : "", corner);
    } else {
        const ItemInfo item = IncomeManager::getInfoById(entry["id"].toInt());
        showStuffQuality(item.url, item.name, corner, item.quality);
    }
    placeName({kNameX, 36, 300, 40});
    nameText_->setHAlign(HAlign::Left);
}

void FastGetView::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    centerOverDimmer();
    const auto pattern = takeTemplate(skin, "row");
    heroList_ = addScroller(skin, kHeroArea);
    // These rows are not on the list yet; show attaches only as many as it needs.
    heroList_->setName("heroes");
    for (int index = 0; index < kHeroRows; ++index)
        rows_.push_back(make<GetExpShowBar>(pattern->clone()));
    rewardList_ = addScroller(skin, kRewardArea);
    rewardList_->setName("rewards");
    makeTextButton(skin, "txt_ok", "btn_ok")->released.connect(this, [this] {
        removePopUp();
        JobView::RefShow();
    });
}

// A reply that lists more than ten heroes shows the first ten.
void FastGetView::show(const ViewData& data)
{
    const Value& reply = data.value();
    skin->text("txt_coin")->setText(std::to_string(reply["coinInc"].toInt()));
    size_t used = 0;
    for (const Ref<GetExpShowBar>& row : rows_) {
        // The view may be shown again with fewer heroes, so each row is emptied and taken off
        // before any is reused.
        row->clear();
        row->view()->removeFromParent();
    }
    for (const Value& entry : reply["expInc"].items()) {
        // used counts the rows filled, not the entries read, so a hero without experience leaves
        // no gap: gains of 5, 0 and 8 put two rows at y 0 and 42.
        if (entry["exp"].toInt() <= 0 || used == rows_.size())
            continue;
        const auto& row = rows_[used];
        row->show(entry);
        heroList_->addChild(row->view());
        row->view()->setPosition(0, kRowHeight * static_cast<double>(used++));
    }
    // The former cells go back to the pool before new ones are drawn. After a reply with three
    // rewards, one with five reuses those three and makes only what the pool cannot supply.
    for (const Ref<GetItemGrid>& cell : cells_) {
        cell->removeFromParent();
        pool_.push_back(cell);
    }
    cells_.clear();
    for (const Value& entry : reply["objInc"].items()) {
        Ref<GetItemGrid> cell = pool_.empty() ? make<GetItemGrid>() : pool_.back();
        if (!pool_.empty())
            pool_.pop_back();
        cell->clear();
        rewardList_->addChild(cell);
        // The cell joins cells_ only at the end of the step, so the size here is its index: the
        // third cell gets 2 * 124 = 248.
        cell->setPosition(0, kCellHeight * static_cast<double>(cells_.size()));
        cell->show(entry);
        cells_.push_back(cell);
    }
    // Otherwise a list scrolled down last time would open part of the way down.
    heroList_->setScrollY(0);
    rewardList_->setScrollY(0);
}

} // namespace vaq
