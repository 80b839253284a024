// The map layer of the round scene: the tasks that the run has reached, and the button that finishes the round.
#pragma once

#include "data/reply/AdventureData.h"
#include "ui/layout/UI.h"

namespace vaq {

class HeroSelector;
class TaskIcon;

class AdvSceneMap : public Sprite {
public:
    AdvSceneMap(const Ref<UI>& view, const Ref<UI>& selectorView);

    void setProgressData(const Ref<AdvProgressData>& run);
    void addHeight(double extra);
    void stopGlow();
    Ref<Node> finishButton() const { return finishButton_; }

    /// Goes on at once for a player who has one of the three heroes on offer, and lets any other choose first.
    void checkThirdJoinHero(const Callback& continuation);

private:
    void clear();
    void showFinishButton();
    void tapTask(const TaskIcon& icon);
    void askToFinish();

    Ref<Sprite> icons_;
    Ref<Node> glow_;
    Ref<Node> finishButton_;
    Ref<HeroSelector> selector_;
    Ref<AdvProgressData> run_;
};

} // namespace vaq
