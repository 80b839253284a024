// The board screen: the board and the piece, the dice, the walk, and the event of the square where the piece stops.
// Shown with a board id it enters that board; with a slot change it hands it to the fight; with a fight's result it
// shows the next event; with anything else it only refreshes the dice.
#pragma once

#include "features/meet/MeetMap.h"
#include "ui/SkinView.h"

namespace vaq {

class DiceWrap;
class MeetDicesControl;
class MeetFight;
class MeetQuestion;
class MeetTrap;
class Scroller;
class Tween;
struct MeetEventTemplate;

class MeetView : public SkinView {
public:
    MeetView();
    ~MeetView() override;

    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;
    void onResize(double width, double height) override;
    HelpPoints getHelpPoints() override;

    void showEvent();

    int currentPosition() const { return position_; }
    /// For tests.
    const Ref<MeetFight>& fightPanel() const { return fight_; }

private:
    struct HeroWon {
        int championId = 0;
        int cardInc = 0;
    };

    void enter(int mapId);
    void placePiece(int position);
    double pieceScale() const;
    Point squareCentre(int position);
    void scrollTo(int position);
    void enableDice(bool enabled);
    void refreshCounts();
    void throwDie();
    void throwRed(int face);
    void onMoved(const std::string& text, bool isRandom);
    void walk();
    void step(int position);
    void moveOver();
    void moveBack();
    void realShowEvent();
    void showReward(const std::string& rewardText);
    void openWheel(Screen backView);
    void showAmount(const MeetEventTemplate& event, bool isStamina);
    void askToLeave();

    Ref<Scroller> window_;
    Ref<Sprite> backdrop_;
    Ref<MeetMap> map_;
    Ref<Image> piece_;
    Ref<DiceWrap> dice_;
    Ref<MeetDicesControl> faces_;
    Ref<MeetQuestion> question_;
    Ref<MeetFight> fight_;
    Ref<MeetTrap> trap_;
    Ref<Node> diceArea_;
    Ref<Node> redButton_;
    std::vector<Ref<Tween>> pieceTweens_;
    std::vector<int> walkList_;
    Point square_{1, 1};
    int position_ = 1;
    HeroWon heroWon_;
};

} // namespace vaq
