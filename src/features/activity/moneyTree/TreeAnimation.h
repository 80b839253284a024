// The shake pop-up of a money tree: the tree over the hall, which sways and drops twelve coins on every counted
// tap, floats the tap's value up, and fades out after the harvest. One class for each tree, each with its own flags.
#pragma once

#include "platform/Timer.h"
#include "ui/SkinView.h"
#include "ui/motion/Timeline.h"

namespace vaq {

class MoneyTreePage;
class MovieClip;

/// What a tree's page and its pop-up share, for the run.
struct ShakeFlags {
    /// Touches on the tree count.
    bool isAbleDrop = false;
    /// The current window has been opened by its first tap.
    bool isClickStart = false;
    /// The figure floated for each counted tap.
    int dropCoins = 10;
};

/// One of the twelve coins: it falls, fades, and falls again until told to stop.
class CashItemControl : public Object {
public:
    explicit CashItemControl(const Ref<UI>& view);

    void startCash();
    void stopCash();
    void startShine();
    void stopShine();
    void reset();

    bool isFalling() const { return fall_->isPlaying(); }

private:
    void onFallOver();

    Ref<Node> cash_;
    Ref<MovieClip> shine_;
    Ref<Timeline> fall_;
    bool isStopRequested_ = false;
    bool hasFallen_ = false;
};

class TreeAnimation : public SkinView {
public:
    static constexpr int kCoins = 12;

    void showUI(const Ref<UI>& group) override;
    void show(const ViewData&) override;
    void onClose() override;

    void dropCash();
    void startShine();
    void showClick(bool value);
    /// Fades the tree out, then calls back; at once when the layout was never built.
    void onDie(Callback callBack);

    virtual ShakeFlags& flags() const = 0;
    /// The page whose taps this pop-up counts.
    virtual Ref<MoneyTreePage> page() const = 0;
    const std::vector<Ref<CashItemControl>>& coins() const { return coins_; }

protected:
    /// Subtracted from the room in which the figure may float.
    virtual double figureOffset() const = 0;

private:
    void onTreeTouch(TouchEvent& event);

    Ref<Node> bg_;
    Ref<Node> hint_;
    Ref<Timeline> sway_;
    std::vector<Ref<CashItemControl>> coins_;
    Timer stopTimer_{50, 1};
};

class CoinAnimation : public TreeAnimation {
public:
    static inline ShakeFlags shake;
    static Ref<CoinAnimation> instance();

    ShakeFlags& flags() const override { return shake; }
    Ref<MoneyTreePage> page() const override;

protected:
    double figureOffset() const override { return 100; }
};

class CashAnimation : public TreeAnimation {
public:
    static inline ShakeFlags shake;
    static Ref<CashAnimation> instance();

    ShakeFlags& flags() const override { return shake; }
    Ref<MoneyTreePage> page() const override;

protected:
    double figureOffset() const override { return 150; }
};

class VipCashAnimation : public TreeAnimation {
public:
    static inline ShakeFlags shake;
    static Ref<VipCashAnimation> instance();

    ShakeFlags& flags() const override { return shake; }
    Ref<MoneyTreePage> page() const override;

protected:
    double figureOffset() const override { return 150; }
};

} // namespace vaq
