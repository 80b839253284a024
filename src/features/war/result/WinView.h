// The result of a campaign or dice-board fight: experience, reward, and the score with its stars or hints to grow
// stronger. It is shown with the fight's WarData.
#pragma once

#include "ui/SkinView.h"

namespace vaq {

class GridStuff;
class WarData;
class WinLoseItem;
struct Income;

class WinView : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void onResize(double width, double height) override;
    void show(const ViewData& data) override;

    /// Empties it for a new fight; nothing before it is built.
    static void clear();

private:
    void buildRows();
    void fill();
    void showOutcome();
    void showScore();
    void showReward(const Income& income);
    void lightStars(int count);
    void close(int code);
    void followHint(Screen screen);

    static inline Weak<WinView> instance_;
    Ref<WarData> warData_;
    std::vector<Ref<WinLoseItem>> heroIconArr_;
    Ref<GridStuff> gridStuffMoney_;
    Ref<GridStuff> gridStuffItem_;
    Ref<Node> replayButton_;
    Ref<Node> confirmButton_;
    double confirmX_ = 0;
};

} // namespace vaq
