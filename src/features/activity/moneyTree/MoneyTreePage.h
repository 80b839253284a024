// The three money-tree pages of the events hall, which differ only as their MoneyTreeKind says: a tree grows, a
// pop-up shows it once grown, the first tap opens a window of 5 s in which every tap counts, and the server pays
// for the taps, held within its bounds. The VIP tree also sells plantings once the day's are used.
#pragma once

#include "core/Service.h"
#include "data/reply/ActivityData.h"
#include "features/activity/ActivityBody.h"
#include "features/activity/moneyTree/TreeAnimation.h"
#include "ui/widgets/CountDown.h"

namespace vaq {

class ToggleTextButton;

/// What sets one tree apart from the others.
struct MoneyTreeKind {
    const char* page;
    void (Service::*status)(const Reply&);
    void (Service::*income)(const Reply&, Service::Int count, Service::Int total);
    const char* incomeField; ///< of the income record
    const char* icon; ///< of the reward box
    const char* textKey; ///< the language keys, without their final digit
    Screen popUp;
    ShakeFlags& flags;
    const char* bgNode;
    const char* bgImageNode; ///< may be empty
    /// Moved down on a taller view, and the part made taller.
    std::vector<std::string> moved;
    const char* stretched;
    bool showsPlantCount;
    bool showsGrowth;
    bool sellsPlantings;
};

class MoneyTreePage : public ActivityBody {
public:
    static constexpr int TREE_STATUS_READY = 0;
    static constexpr int TREE_STATUS_GROWN = 2;
    static constexpr int MONEY_STATUS_BEGIN = 1;
    static constexpr int MONEY_STATUS_END = 2;
    static constexpr int remainTimeMoney = 5;

    MoneyTreePage(const Ref<UI>& view, const std::string& page, const MoneyTreeKind& kind);

    void show() override;
    void onResize(double width, double height) override;

    /// Opens the shake window.
    void triggerMoney();
    void showTreeAnimation(bool isShowed);

    /// The taps counted in the current window.
    int clickCount = 0;
    /// Set while the player is away from the page; an open window still claims its income.
    bool isLeave = false;
    int MIN_TOUCH_COUNT = 10;
    int MAX_TOUCH_COUNT = 32;
    int EACH_TOUCH_COINS = 10;

    int treeStatus() const { return treeStatus_; }
    int moneyStatus() const { return moneyStatus_; }
    const MoneyTreeKind& kind() const { return kind_; }

private:
    std::string text(int n) const;
    Ref<TreeAnimation> popUp() const;
    void requestStatus();
    void onStatus(const std::string& text);
    void takeStatus(const Value& record);
    void grow(int seconds);
    void grown();
    void onPageTouch(TouchEvent& event);
    void countTap();
    void endShake();
    void onIncome(const std::string& text);
    void die();
    void plant();
    void buyPlanting();
    void onBought(const std::string& text);

    const MoneyTreeKind& kind_;
    Ref<TextField> hint_;
    Ref<ToggleTextButton> plantButton_;
    Ref<UI> ui_bottom_;
    CountDownEx treeCountDown_{"a"};
    CountDownEx moneyCountDown_{"s"};
    Ref<VipTreeData> moneyTreeData_;
    int treeStatus_ = TREE_STATUS_READY;
    int moneyStatus_ = 0;
};

class ActCoinTree : public MoneyTreePage {
public:
    ActCoinTree(const Ref<UI>& view, const std::string& page);
    static Ref<ActCoinTree> instance();
};

class ActCashTree : public MoneyTreePage {
public:
    ActCashTree(const Ref<UI>& view, const std::string& page);
    static Ref<ActCashTree> instance();
};

class ActVipTree : public MoneyTreePage {
public:
    ActVipTree(const Ref<UI>& view, const std::string& page);
    static Ref<ActVipTree> instance();
};

} // namespace vaq
