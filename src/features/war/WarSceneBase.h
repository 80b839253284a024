// What the battle scene and the prologue share: the battlefield with its actors (WarSceneBase.cpp), and the loop that
// plays one action after another (ActionLoop.cpp).
#pragma once

#include "features/war/WarData.h"
#include "features/war/play/HeroMov.h"
#include "ui/SkinView.h"

namespace vaq {

class BuffMov;
class NumberLaver;
class SkillAnimation;
class WarFootWall;
struct BuffPlay;

class WarSceneBase : public SkinView {
public:
    /// The actors on the field, by screen slot.
    RecordTable<HeroMov> UnitList;

    void showUI(const Ref<UI>& group) override;
    void onResize(double width, double height) override;
    /// Ends the fight wherever it stands, and frees its pictures.
    void onClose() override;

    const Ref<WarData>& warData() const { return warD; }
    /// The action being played, or the last one.
    const Ref<RoundM>& currentAction() const { return currRoundM; }

    static JumpPoints getForwardJumpPoint(
        const SkillModel& skill, const Actors& receivers, const HeroMov& caster, const RoundM& action);

protected:
    enum class Flaw { NoCaster, NoReceiver, NoTargetActor };

    /// Shows the loading screen and loads the first wave. When the screen leaves, playHerosJumInMapAll follows.
    void load(const Ref<WarData>& warData);
    /// Lays out and rasterises the names of the wave's skills behind the loading screen, one a frame: each costs about
    /// a frame's budget, which the fight's frames cannot spare.
    void prepareSkillNames();
    /// A wave's pictures are there: shows its background and makes its actors, still hidden.
    virtual void skinLoaderOK();
    virtual void playHerosJumInMapAll() = 0;
    /// Puts the layers on the scene, bottom to top.
    virtual void stackLayers();
    void addUnits();
    void jumpIn(const std::string& music);
    void clearHeroMv();

    /// Plays the opening turns, then the actions, and a second after the last calls warEnd.
    void playWarBeforeBuff();
    /// The actions alone.
    void ExeRound();
    virtual void warEnd() = 0;
    /// The loop waits for `goOn` before and after each action.
    virtual void beforeAction(const RoundM&, const Callback& goOn) { goOn(); }
    virtual void afterAction(const RoundM&, const Callback& goOn) { goOn(); }
    /// What to tell the player of a record that cannot be played as it stands.
    virtual std::string describe(Flaw flaw, int number) const = 0;

    /// A completion that does nothing once this fight is over.
    template <class F>
    auto duringFight(F function)
    {
        return then([this, fight = fightNumber_, work = then(function)](auto&&... args) mutable {
            if (fight == fightNumber_)
                work(std::forward<decltype(args)>(args)...);
        });
    }
    template <class F>
    void after(double seconds, F function)
    {
        delayedCall(seconds, duringFight(function));
    }

    Ref<WarData> warD;

private:
    enum class GuardPhase { StepIn, StepOut };

    void AddUnit(const Ref<HeroModel>& unit);
    Ref<HeroMov> actorOf(int recordIndex) const;
    void PlayNumAn(const std::string& text, int state, int fived, const HeroMov& actor);

    double playOpening(const BuffPlay& opening);
    void playAction();
    Actors findReceivers();
    Ref<HeroMov> callPartner(Point casterPoint);
    void Unit_jump_OK();
    void skillAnComplete();
    void skillAnCompleteOption();
    void Unit_jumpBack_OK();
    void playXzdz(GuardPhase phase);
    void reversedXzdz(GuardPhase phase, const Ref<HeroMov>& guard, const Ref<HeroMov>& target);
    void showMaxSkill(const Actors& involved);
    void hiddenMaxSkill();

    Ref<WarFootWall> background_;
    Ref<NumberLaver> numbers_;
    Ref<BuffMov> buffIcons_;
    Ref<Node> namesAhead_;
    Ref<RoundM> currRoundM;
    Ref<HeroMov> currHero;
    Ref<SkillAnimation> currSkillAn;
    int fightNumber_ = 0;
};

} // namespace vaq
