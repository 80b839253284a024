/*
 * Offers to send heroes to practice before the player moves on. show() stores the offer, fill()
 * draws up to three of its heroes and select() marks one for practise() to send. A hero whose
 * practice starts is taken out of the offer and the cells are redrawn. Both ways out go through
 * leave(), which runs one of the offer's two callbacks, and the check mark flips unShow, which the
 * fight screen tests before opening this box.
 */
#include "features/adventure/task/PracticeBox.h"

#include "base/Saturating.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/manager/ManagerHero.h"
#include "data/player/Player.h"
#include "features/quickBuy/QuickBuyManager.h"
#include "ui/cells/HeroItem.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr size_t kCells = 3;
constexpr Point kFirstCell{77, 184};
constexpr double kCellPitch = 162;
constexpr int kPracticeStarted = 407;
constexpr int kNoFreeRoom = 408;

// A hero counts once, whether practising a level or a skill; the result is shown against
// championRoom.
auto countPractising()
{
    return std::ranges::count_if(ManagerHero::playerHero.values(),
        [](const Ref<HeroData>& hero) { return hero->isPracticing() || hero->isPracticSkill(); });
}
} // namespace

void PracticeBox::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    centerOverDimmer();
    cells_ = skin->add<Sprite>();
    cells_->setPosition(kFirstCell);
    makeTextButton(skin, "txt_continue", "btn_continue")->tapped.connect(this, [this] { leave(offer_.callback); });
    makeTextButton(skin, "txt_back", "btn_back")->tapped.connect(this, [this] { leave(offer_.returnCallback); });
    practiseButton_ = makeTextButton(skin, "txt_practice", "btn_practice");
    practiseButton_->tapped.connect(this, &PracticeBox::practise);

    const auto mark = skin->child("img_check");
    // Lets taps pass the mark by, so that it does not block the parts that toggle it.
    mark->setTouchable(false);
    mark->setVisible(unShow);
    for (const char* part : {"btn_check", "txt_check"})
        skin->child(part)->tapped.connect(this, [this] { skin->child("img_check")->setVisible(unShow = !unShow); });
}

void PracticeBox::show(const ViewData& data)
{
    offer_ = data.get<PracticeOffer>();
    fill();
}

void PracticeBox::fill()
{
    skin->text("txt_room")
        ->setText(fmt::format(
            "{}{}/{}", getLang("functions.adventure.PracticeBox_2"), countPractising(), Global::player->championRoom));
    // Must be cleared before select() runs below, as the old selection belongs to a cell that is
    // being removed.
    selected_ = nullptr;
    cells_->removeChildren();
    for (size_t i = 0; i < kCells; ++i) {
        const auto cell = cells_->add<HeroItem>();
        cell->setX(i * kCellPitch);
        // With five heroes on offer the first three show, and the fourth moves up once one of them
        // starts.
        if (i < offer_.arr.size())
            cell->showData(offer_.arr[i]);
        cell->tapped.connect(this, [this, tapped = cell.get()] { select(tapped); });
    }
    // When the offer has run out the first cell is empty, so nothing is selected and the button
    // goes off. practise() relies on this, as it does not test selected_.
    select(cells_->childAt(0).as<HeroItem>());
    practiseButton_->setEnabled(static_cast<bool>(selected_));
}

void PracticeBox::select(const Ref<HeroItem>& cell)
{
    if (!cell->data())
        return;
    if (selected_)
        selected_->unSelect();
    selected_ = cell;
    cell->select();
    const auto row = cell->data()->getTemplate();
    // Price and time come from the row of the next level; without one the texts stay as they were.
    if (const auto next = row ? ManagerHero::getChampion(row->id, row->level + 1) : nullptr) {
        skin->text("txt_price")->setText(std::to_string(next->needCoin));
        skin->text("txt_time")->setText(Parser::parseTime(next->needTime));
    }
}

void PracticeBox::practise()
{
    const Ref<HeroData> hero = selected_->data();
    // The callback holds the hero who was sent, because the selection may change before the reply
    // arrives.
    Service::Instance().champion_practice(then([this, hero](const std::string& text) { onPractice(text, hero); }),
        hero->championId, Const::STATE_PRACTICE, 0);
}

void PracticeBox::onPractice(const std::string& text, const Ref<HeroData>& hero)
{
    const Value reply = Parser::parse(text);
    switch (reply["msg"].toInt()) {
    case kPracticeStarted:
        Global::player->takeBalance(reply);
        // Has to come before the state is overwritten, since the line-up position is read from it:
        // state 3 frees position 2.
        ManagerHero::playerActiveHero.remove(satSub(hero->state, 1));
        hero->state = Const::STATE_PRACTICE;
        ManagerHero::playerHero.put(hero->championId, hero);
        ManagerHero::isHeroDataDirty = ManagerHero::isActiveDataDirty = true;
        std::erase(offer_.arr, hero);
        fill();
        break;
    case Msg::kNotEnoughCoins: QuickBuyManager::quickBuy(QuickBuyManager::SHOP_TYPE_COIN); break;
    case kNoFreeRoom: Global::viewManager->floatTip(getLang("functions.adventure.PracticeBox_1")); break;
    default: Global::viewManager->floatTip(getLang("functions.adventure.PracticeBox_0"));
    }
}

void PracticeBox::leave(const Callback& next)
{
    // The box is gone before the callback starts the fight or reloads the screen.
    removePopUp();
    call(next);
}

} // namespace vaq
