// The two rebate pages, twins on different methods, codes, fields and tier tables: prize tiers by the gold spent
// (page "8") or recharged (page "13") while the event runs, one row a tier, and a countdown to the event's end.
#pragma once

#include "base/Value.h"
#include "core/Service.h"
#include "features/activity/ActivityBody.h"
#include "ui/widgets/CountDown.h"

namespace vaq {

class Scroller;
class ToggleTextButton;

/// Where the twins differ.
struct RebateKind {
    std::string_view noRecord; ///< the event has not started
    std::string_view running;
    std::string_view over;
    std::string_view totalField;
    std::string_view levelField;
    std::string_view flagsField;
    std::string_view rowKeys; ///< the row's language keys, less their number
    std::string_view noRecordText;
    std::string_view noTimeText;
    std::string_view endedText;
    int claimed; ///< the code of a claim's reply that paid
    void (Service::*askInfo)(const Reply&);
    void (Service::*claim)(const Reply&, Service::Int tier);
    struct Tier {
        int id;
        int threshold;
        std::string income;
    };
    std::vector<Tier> (*tiers)();
};

/// A tier's row: its threshold, its prizes, and one of its three buttons.
class RebateItem : public Sprite {
public:
    RebateItem(const Ref<UI>& pattern, const RebateKind& kind, class ActRebate& page);

    void setTemplate(const RebateKind::Tier& tier);
    /// Reached: the bright claim button, else the dark one.
    void compareLevel(int level);
    void setEnable(bool enable);
    void setObtain(bool obtain);
    bool enable() const { return enable_; }
    bool obtain() const { return obtain_; }

private:
    void claim();

    const RebateKind& kind_;
    ActRebate& page_;
    Ref<UI> view_;
    Ref<ToggleTextButton> bright_;
    Ref<ToggleTextButton> dark_;
    Ref<ToggleTextButton> gotten_;
    Ref<Sprite> prizes_;
    std::optional<RebateKind::Tier> tier_;
    bool enable_ = false;
    bool obtain_ = false;
};

/// The rows of the spending and of the recharge rebate.
using CashRebateItem = RebateItem;
using RechargeRebateItem = RebateItem;

class ActRebate : public ActivityBody {
public:
    ActRebate(const Ref<UI>& view, const std::string& page, const RebateKind& kind);

    void show() override;
    void onClose() override;
    void onResize(double width, double height) override;

    const std::vector<Ref<RebateItem>>& rows() const { return rows_; }
    bool isEnded() const;

private:
    void onInfo(const std::string& reply);
    void enterRunning();
    void enterEnded(std::string_view textKey);

    const RebateKind& kind_;
    Ref<Scroller> list_;
    std::vector<Ref<RebateItem>> rows_;
    Value record_;
    CountDown countDown_;
};

/// The spending rebate, page "8".
class ActCashRebate : public ActRebate {
public:
    static inline Ref<ActCashRebate> instance;
    ActCashRebate(const Ref<UI>& view, const std::string& page);
};

/// The recharge rebate, page "13".
class ActRechargeRebate : public ActRebate {
public:
    static inline Ref<ActRechargeRebate> instance;
    ActRechargeRebate(const Ref<UI>& view, const std::string& page);
};

} // namespace vaq
