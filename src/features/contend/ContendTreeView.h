// The bracket of one tournament group: six fighter cells, the lines lit along each winner's way, the replay buttons of
// the decided fights and, while betting is open, the bet buttons of the first round.
#pragma once

#include "base/Value.h"
#include "ui/SkinView.h"
#include "ui/cells/GridHero.h"

#include <map>

namespace vaq {

class ContendGroupData;
class ToggleButtonEffect;

class ContendGrid : public GridHero {
public:
    ContendGrid();

    /// Takes its own copies of the three pictures and starts to answer taps.
    void setBoyImg(const Ref<Node>& silhouette, const Ref<Node>& betMark, const Ref<Node>& loseMark);
    void updateGrid(const Value& record);
    void clear() override;
    void updateLoseTag(int isWin) { loseMark_->setVisible(isWin == 2); }
    void updateBetTag(const std::string& betName) { betMark_->setVisible(!betName.empty() && betName == keyPlayName); }

    std::string keyPlayName;
    int fighterId = 0;

private:
    void askFighter();

    Ref<TextField> nameLine_;
    Ref<Node> silhouette_;
    Ref<Node> betMark_;
    Ref<Node> loseMark_;
    bool isTappable_ = false;
};

class ContendTreeView : public SkinView {
public:
    static constexpr int kCells = 6;

    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;
    void showBetTag(const std::string& betName);
    void showBetGroupUI(bool isShown);

    /// Opens the fighter pop-up that suits a fighter reply.
    static void openFighter(const std::string& text, bool mayBet);

private:
    void replay(int first, int second);
    void litLines();

    Ref<ContendGroupData> group_;
    std::map<int, Ref<ContendGrid>> cells_;
    std::map<int, Ref<ToggleButtonEffect>> replayButtons_;
    std::vector<int> litSlots_;
};

} // namespace vaq
