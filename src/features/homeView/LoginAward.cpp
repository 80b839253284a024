/*
 * Shows seven login prizes and lets the player collect the one that is due today. LoginAward asks
 * the service for the list, and onList hands each row first its item and day, then its state. A
 * row's button sends its own claim, and the reply updates the balance, the row and the
 * announcement without asking for the list again.
 */
#include "features/homeView/LoginAward.h"

#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/IncomeManager.h"
#include "data/player/Player.h"
#include "ui/ViewBase.h"
#include "ui/cells/CellArt.h"
#include "ui/cells/GridStuff.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr int kDays = 7;
constexpr double kRowPitch = 150;
constexpr Rect kList{32, 100, 536, 560};
constexpr Point kCellPlace{16, 12};
constexpr Point kMarkPlace{378, 30};
constexpr double kTallViewExtra = 100;
constexpr double kTallViewListGain = 160;

constexpr int kReceived = 2002;
constexpr int kReceivedBefore = 2003;
constexpr int kNotDue = 2004;

// A prize is an item's id or, from a server that also serves the events hall, a reward text.
int itemOf(const Value& prize)
{
    // A positive number is the item's id as it stands. Anything else is unpacked as a reward text,
    // of which only the first item counts; a text with no item, such as one that holds only coins,
    // gives 0.
    if (prize.toInt() > 0)
        return prize.toInt();
    const auto income = IncomeManager::unpackIncome(prize.toText());
    return income->obj.empty() ? 0 : income->obj[0].id;
}
} // namespace

/// One day's row.
class LoginAwardItem : public Sprite {
public:
    // button_ is made from view_, so view_ must stay declared before it: members are initialised
    // in the order of their declaration, not of this list.
    explicit LoginAwardItem(const Ref<UI>& pattern)
        : view_(addCopy(this, pattern))
        , cell_(add<GridStuff>())
        , button_(makeButton(view_, "child_0"))
        , mark_(add<Image>(embedTexture("d-13")))
    {
        cell_->setPosition(kCellPlace);
        cell_->hideName();
        mark_->setName("received");
        mark_->setPosition(kMarkPlace);
        button_->released.connect(this, &LoginAwardItem::receive);
        setState(State::ToCome);
    }

    // Must run before updateState, which uses the day stored here to find its entry.
    void showIcon(int propId, int day)
    {
        day_ = day;
        const ItemInfo item = IncomeManager::getInfoById(propId);
        cell_->showStuff(item.url, item.name, "");
        cell_->setNumShow(false);
        view_->text("child_2")->setText(item.name);
        view_->text("child_3")->setText(getLang("functions.homeView.LoginAwardItem_0") + std::to_string(day)
            + getLang("functions.homeView.LoginAwardItem_1"));
    }

    // Days count from 1 and the received list from 0, so day 3 reads received[2]. With a login
    // count of 3 and only day 1 received, day 1 is Taken, day 2 Missed, day 3 Today and day 4
    // ToCome. Taken is tested first, so today's row loses its button once the prize has been
    // collected.
    void updateState(int dailyLoginCount, const Value& received)
    {
        if (received[day_ - 1].toInt() == 1)
            setState(State::Taken);
        else if (day_ == dailyLoginCount)
            setState(State::Today);
        else
            setState(day_ < dailyLoginCount ? State::Missed : State::ToCome);
    }

private:
    enum class State { ToCome, Today, Missed, Taken };

    // ToCome and Missed look the same, with neither button nor mark. Only Today can be pressed.
    void setState(State state)
    {
        button_->setVisible(state == State::Today);
        mark_->setVisible(state == State::Taken);
    }

    void receive() { Service::Instance().login_receive(then(&LoginAwardItem::onReceived), day_); }

    // Only kReceived changes the row. After the two refusals, or a code not listed here, the
    // button stays as it was.
    void onReceived(const std::string& text)
    {
        const Value reply = Parser::parse(text);
        switch (reply["msg"].toInt()) {
        case kReceived:
            Global::player->takeBalance(reply); // what the day's prize brought
            setState(State::Taken);
            announce(*IncomeManager::unpackIncome(reply["income"].toText()));
            break;
        case kReceivedBefore: Global::viewManager->alert(getLang("functions.homeView.LoginAwardItem_3")); break;
        case kNotDue: Global::viewManager->alert(getLang("functions.homeView.LoginAwardItem_2")); break;
        default: break;
        }
    }

    // Announces one thing at most. The first item wins, coins are named only when there is no
    // item, and an income with neither stays silent.
    static void announce(const Income& income)
    {
        ViewManager& views = *Global::viewManager;
        if (!income.obj.empty()) {
            const ItemInfo item = IncomeManager::getInfoById(income.obj[0].id);
            views.dropAlert(getLang("functions.homeView.LoginAwardItem_5"), item.url, item.name, income.obj[0].num);
        } else if (income.coin > 0) {
            views.dropAlert(getLang("functions.homeView.LoginAwardItem_4"), "coin.png", "", income.coin);
        }
    }

    Ref<UI> view_;
    Ref<GridStuff> cell_;
    Ref<ToggleButton> button_;
    Ref<Image> mark_;
    int day_ = 0;
};

// The rows are copies of one pattern taken from the page. They start at 0, 150 and so on up to
// 900, which is more than the list's height of 560, hence the scroller.
LoginAward::LoginAward(const Ref<UI>& group)
    : view(group)
{
    const auto pattern = takeTemplate(view, "child_1");
    const auto list = addScroller(view, kList);
    for (int i = 0; i < kDays; ++i) {
        rows_.push_back(list->add<LoginAwardItem>(pattern));
        rows_.back()->setY(i * kRowPitch);
    }
}

void LoginAward::show()
{
    Service::Instance().login_getRewardList(then(&LoginAward::onList));
}

void LoginAward::onResize()
{
    moveDown(view, {"child_0"}, extraHeight());
    // The gain is a fixed step, not a share of the extra height: 100 leaves the list as it is,
    // while 101 lengthens it by the full 160.
    if (extraHeight() > kTallViewExtra)
        lengthen(view, {"list"}, kTallViewListGain);
}

void LoginAward::onList(const std::string& text)
{
    const Value reply = Parser::parse(text);
    view->text("child_0/child_6")->setText(reply["dailyLoginCount"].toText());
    // More than seven rewards are cut off, since there are only kDays rows. With fewer, the
    // remaining rows keep what they showed before.
    for (int i = 0; i < std::min(reply["rewards"].size(), kDays); ++i) {
        rows_[i]->showIcon(itemOf(reply["rewards"][i]), i + 1);
        rows_[i]->updateState(reply["dailyLoginCount"].toInt(), reply["received"]);
    }
}

} // namespace vaq
