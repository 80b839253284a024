// The level ranking: a tab of the first twenty players by role level with the player's own row and the time left,
// and a tab of the prizes by range of places. Each tab asks the server again whenever it is shown.
#pragma once

#include "base/Durations.h"
#include "base/Value.h"
#include "features/activity/ActivityBody.h"
#include "platform/Timer.h"
#include "ui/SkinView.h"

namespace vaq {

class GridHero;
class Scroller;
class ToggleButton;

/// One ranked player: a hero cell of the avatar, name, level and one place mark.
class RankItem : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void showEntry(const Value& entry, int place);
    /// The empty row.
    void clearEntry();

private:
    Ref<GridHero> hero_;
};

class RankList : public SkinView {
public:
    static constexpr int kRows = 20;

    void showUI(const Ref<UI>& group) override;
    /// Empties the rows and asks for the ranking.
    void refresh();
    void stop() { timer_.stop(); }
    void onResize(double width, double height) override;
    const std::vector<Ref<RankItem>>& rows() const { return rows_; }

private:
    void onRanking(const std::string& reply);
    void showTime();

    Ref<UI> pattern_;
    Ref<Scroller> list_;
    std::vector<Ref<RankItem>> rows_;
    Ref<RankItem> ownRow_;
    double remaining_ = 0;
    Timer timer_{kSecondMs};
};

namespace levelRank {

/// A range of places and its prize.
class PrizeItem : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void showEntry(const Value& entry);
    /// "1", "4-10" or "51+".
    static std::string rangeText(int minLev, int maxLev);

private:
    std::string placeText_;
    Value entry_;
};

} // namespace levelRank

class PrizeList : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void refresh();
    void onResize(double width, double height) override;

private:
    void onPrizes(const std::string& reply);

    Ref<UI> pattern_;
    Ref<Scroller> list_;
};

class ActLevelRank : public ActivityBody {
public:
    /// The player's own place of the last ranking, for the prize tab.
    static inline std::string selfRank;

    ActLevelRank(const Ref<UI>& view, const std::string& page);

    void show() override;
    void onClose() override;
    void onResize(double width, double height) override;

private:
    enum class Tab { Ranking, Prizes };
    void selectTab(Tab tab, bool isForced = false);

    Tab tab_ = Tab::Ranking;
    Ref<ToggleButton> rankTab_;
    Ref<ToggleButton> prizeTab_;
    Ref<RankList> rankList_;
    Ref<PrizeList> prizeList_;
};

} // namespace vaq
