// The slot machine: three reels, a spin for coins and one for gold, each with its price and cool-down, and the
// time left of the event.
#pragma once

#include "data/Income.h"
#include "features/activity/ActivityBody.h"
#include "ui/widgets/CountDown.h"

namespace vaq {

class GridStuffQualityWithObj;
class TigerMechineAnimation;

class ActTigerMechine : public ActivityBody {
public:
    static constexpr int64_t timeToResult = 2000;
    static constexpr int64_t timeToStop = 500;
    static constexpr int kReels = 3;
    static constexpr int kPrizeCells = 4;

    ActTigerMechine(const Ref<UI>& view, const std::string& page);

    void show() override;
    void onClose() override;
    /// The machine keeps its size on a taller view.
    void onResize(double, double) override {}

    /// 0 a coin spin, 1 a gold spin.
    void roll(int isRollCash);
    void animate(const std::vector<int>& result);

    bool isAnimate() const { return isAnimate_; }
    bool isCoinEnable() const { return kinds_[0].enabled; }
    bool isCashEnable() const { return kinds_[1].enabled; }
    const std::vector<Ref<TigerMechineAnimation>>& reels() const { return reels_; }

private:
    /// One kind of spin, with its button.
    struct Kind {
        Ref<UI> button;
        Ref<TextField> label;
        Ref<CountDown> countDown;
        std::string text;
        double fontSize = 0;
        Color color = 0;
        double y = 0;
        bool enabled = false;
    };

    void onInfo(const std::string& text);
    void showNotStarted(double startTime);
    void coolDown(Kind& kind, double ms);
    void endCoolDown(Kind& kind);
    void onSpin(const std::string& text);

    Ref<UI> middle_;
    std::array<Kind, 2> kinds_;
    std::vector<Ref<TigerMechineAnimation>> reels_;
    std::vector<Ref<GridStuffQualityWithObj>> prizes_;
    CountDownWithDay countDown_;
    // The cool-downs of the two kinds, in their buttons' labels.
    Ref<CountDown> countDownCoin_ = make<CountDown>();
    Ref<CountDown> countDownCash_ = make<CountDown>();
    std::vector<int> idArray_;
    std::vector<ItemInfo> reward_;
    bool isCash_ = false;
    bool isAnimate_ = false;
    Ref<Node> blocker_;
};

} // namespace vaq
