// The ranked arena: the player's standing on top, and three tabs: challenges, score prizes and past fights.
#pragma once

#include "base/Value.h"
#include "ui/SkinView.h"

namespace vaq {

class ArenaList;
class ExchangeList;
class HistoryList;
class ToggleButton;

class ArenaView : public SkinView {
public:
    enum Tab { kChallenge = 1, kExchange = 2, kHistory = 3 };

    static inline ArenaView* Instance = nullptr;
    /// The empty-history picture, which only the history tab shows.
    static inline Ref<Node> noValueImg;

    ArenaView() { Instance = this; }

    /// Rewrites the challenges left.
    static void refAp();
    /// Asks for the arena score again.
    static void refScore();

    void showUI(const Ref<UI>& group) override;
    /// A filled slot-picker record changes the line-up; anything else reads everything again.
    void show(const ViewData& data) override;
    void onResize(double, double) override;

    void warEndCallBack(const std::string&) { show({}); }
    Tab tab() const { return tab_; }

private:
    void refresh();
    void readPlayerAndArena();
    void onInfo(const std::string& text);
    void showTab(Tab tab);
    void changeLineUp(const Ref<struct ChangeHeroData>& change);
    void onLineUpChanged(const std::string& text);
    void writeAp();
    void askScore();
    void buyChallenges();

    Tab tab_ = kChallenge;
    Value reply_;
    Value info_;
    Ref<ArenaList> challengeList_;
    Ref<ExchangeList> exchangeList_;
    Ref<HistoryList> historyList_;
    std::vector<Ref<ToggleButton>> tabs_;
    Ref<Node> refillButton_;
};

} // namespace vaq
