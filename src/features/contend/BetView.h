// The tournament's fighter pop-ups: with betting in coins or gold (BetView), or only to look (BetPlayerView).
#pragma once

#include "base/Value.h"
#include "ui/SkinView.h"

namespace vaq {

class GridArenaHero;

/// Drives one bet button group of the layout: its currency icon and its bet or placed look.
class BetButton : public Object {
public:
    void initUI(const Ref<UI>& group, int type);
    void showHidden(bool isPlaced);

    int betType = 0;

private:
    Ref<UI> group_;
};

/// What both pop-ups show of a fighter: the title, four line-up cells and the element points.
class FighterView : public SkinView {
public:
    static constexpr double kCellGap = 130;

    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;

protected:
    virtual const char* titleKey() const = 0;
    virtual const char* heroOverflowKey() const = 0;
    virtual const char* roleOverflowKey() const = 0;

    Value fighter_;
    std::vector<Ref<GridArenaHero>> cells_;
};

class BetView : public FighterView {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;

private:
    const char* titleKey() const override { return "functions.contend.BetView_6"; }
    const char* heroOverflowKey() const override { return "functions.contend.BetView_0"; }
    const char* roleOverflowKey() const override { return "functions.contend.BetView_1"; }
    void bet(int method);
    void onBet(const std::string& text);

    Ref<BetButton> coinButton_ = make<BetButton>();
    Ref<BetButton> goldButton_ = make<BetButton>();
    int target_ = 0;
};

class BetPlayerView : public FighterView {
private:
    const char* titleKey() const override { return "functions.contend.BetPlayerView_2"; }
    const char* heroOverflowKey() const override { return "functions.contend.BetPlayerView_0"; }
    const char* roleOverflowKey() const override { return "functions.contend.BetPlayerView_1"; }
};

} // namespace vaq
