/*
 * Lays out the feeding pop-up and keeps its bar and coin texts up to date, while a subclass
 * decides what each button does. showUI() has to run first, since the other methods use the skin,
 * the bar and the box group that it sets up.
 */
#include "features/growth/FeedView.h"

#include "data/player/Player.h"
#include "features/growth/ComponentExp.h"
#include "features/growth/LvUpBox.h"
#include "ui/widgets/Buttons.h"

#include <fmt/format.h>

namespace vaq {

void FeedView::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    boxGroup_ = skin->group("lvUpBox");
    // Taken out of the skin here; addLvUpBox() later hands the group to the box as its layout.
    boxGroup_->removeFromParent();
    centerOverDimmer();

    baseCell_ = skin->add<GridStuffQuality>();
    baseCell_->setPosition(skin->child("cell")->position());
    bar_ = make<Progress>(skin->child("img_exp"));
    needCoin_ = skin->text("txt_needCoin");
    skin->child("img_patch_1")->setVisible(false);

    addExpBtn_ = makeTextButton(skin, "txt_feed", "btn_feed");
    addExpBtn_->released.connect(this, &FeedView::onFeed);
    levelUpBtn_ = makeTextButton(skin, "txt_levelUp", "btn_levelUp");
    levelUpBtn_->released.connect(this, &FeedView::onLevelUp);
    makeTextButton(skin, "txt_reset", "btn_reset")->released.connect(this, &FeedView::onReset);
    makeTextButton(skin, "txt_back", "btn_back")->released.connect(this, &FeedView::onBack);
    // Coins can change while the pop-up is up, so the own amount follows the signal as well as
    // showCoins().
    Player::balanceChanged.connect(this, &FeedView::showOwnCoins);
}

void FeedView::addLvUpBox(const Ref<LvUpBox>& box)
{
    box->showUI(boxGroup_);
    addChild(box);
}

void FeedView::addList(const Ref<Node>& list)
{
    const auto mark = skin->child("list");
    // The list takes over the mark's name, so a lookup of "list" finds it once the mark is gone.
    list->setName(mark->name());
    list->setPosition(mark->position());
    mark->removeFromParent();
    skin->addChild(list);
}

void FeedView::showExp(int exp, int need)
{
    // Only the bar is clamped: 150 of 100 fills it, and the text reads "150/100".
    showExpShare(*bar_, exp, need);
    skin->text("txt_exp")->setText(fmt::format("{}/{}", exp, need));
}

void FeedView::showCoins(int64_t needed)
{
    needCoin_->setText(std::to_string(needed));
    showOwnCoins();
}

void FeedView::showOwnCoins()
{
    skin->text("txt_coin")->setText(std::to_string(Global::player->coin));
}

} // namespace vaq
