// The events hall: a strip of the open events over one page per event, which a tap on the strip or a sideways
// swipe switches. How a page joins the hall: features/activity/ActivityBody.h.
#pragma once

#include "features/activity/ActivityBody.h"
#include "ui/SkinView.h"
#include "ui/widgets/ScrollControl.h"

#include <map>
#include <optional>

namespace vaq {

class ActivityHead;

class ActivityView : public SkinView {
public:
    // The page ids, the ids of the rows of the activity table.
    static constexpr const char* ACTIVITY_LOGIN_PRIZE = "1";
    static constexpr const char* ACTIVITY_FIRST_RECHARGE = "2";
    static constexpr const char* ACTIVITY_COIN_TREE = "3";
    static constexpr const char* ACTIVITY_EXCHANGE_CODE = "4";
    static constexpr const char* ACTIVITY_SPIRIT_RECOVER = "5";
    static constexpr const char* ACTIVITY_TIGER_MECHINE = "6";
    static constexpr const char* ACTIVITY_SECOND_KILL = "7";
    static constexpr const char* ACTIVITY_CASH_COST = "8";
    static constexpr const char* ACTIVITY_LEVEL_RANK = "9";
    static constexpr const char* ACTIVITY_WISH = "10";
    static constexpr const char* ACTIVITY_GODDESS = "11";
    static constexpr const char* ACTIVITY_CASH_TREE = "12";
    static constexpr const char* ACTIVITY_RECHARGE_REBATE = "13";
    static constexpr const char* ACTIVITY_SINGLE = "14";
    static constexpr const char* ACTIVITY_TREASURE = "15";
    static constexpr const char* ACTIVITY_DAMO_POINT = "16";
    static constexpr const char* ACTIVITY_TASKLIST = "17";
    static constexpr const char* ACTIVITY_CHRISTMAS = "18";
    static constexpr const char* ACTIVITY_VIP_TREE = "19";
    static constexpr const char* ACTIVITY_TASKLIST1 = "20";

    /// The latest page switched to, for the whole run.
    static inline std::string currentPage = ACTIVITY_LOGIN_PRIZE;
    /// A page sets it false to keep one swipe over its own controls from switching pages.
    static inline bool isAbleSliding = true;
    /// The hall, made when first asked for.
    static Ref<ActivityView> instance();

    void showUI(const Ref<UI>& group) override;
    /// `data`: a page id text, or anything else for none.
    void show(const ViewData& data) override;
    void onClose() override;
    void onResize(double width, double height) override;

    void gotoPage(const std::string& page);
    /// Closes the money trees' shake pop-ups.
    void hideMoneyTreeAnimation();
    /// Asks for the activity list again and shows its tags on the strip and the lobby's menu.
    void refreshHeadTag();

    /// The page of that id, once it has been built: each is built when it is first shown.
    Ref<ActivityBody> pageOf(const std::string& page) const;
    const Ref<ActivityHead>& head() const { return head_; }
    /// The page on show.
    const std::string& shownPage() const { return shown_; }

private:
    struct Size {
        double width;
        double height;
    };

    /// The page of that id, built now if it has not been; null for an id that has no page class.
    Ref<ActivityBody> builtPage(const std::string& page);
    void onSwipe(int step);
    void closePages(std::initializer_list<const char*> pages);

    Ref<ActivityHead> head_;
    Ref<Sprite> pageContainer_;
    Ref<ScrollControl> swipe_;
    std::map<std::string, Ref<ActivityBody>, std::less<>> pages_;
    std::string shown_;
    std::optional<Size> size_; // from the last fitting, for the pages built after it
    bool hasOpened_ = false;
};

} // namespace vaq
