// The actor of one unit: its body and name, its HP bar, and every move that a battle asks of it.
#pragma once

#include "display/Sprite.h"
#include "display/Tween.h"
#include "features/war/model/HeroModel.h"
#include "features/war/model/SkillModel.h"
#include "features/war/play/MovclicpHero.h"

#include <deque>

namespace vaq {

class BloodBarWar;
class HeroMov;
class NumberValue;

/// Where a caster acts, and where it closes in to when its skill has a second move.
struct JumpPoints {
    Point first;
    std::optional<Point> second = {};
};

/// Tells the scene that a caster stands at its attack point.
struct SkillAnComplete {
    static constexpr const char* kJumpOk = "Unit_jump_OK";
    static constexpr const char* kSecondJumpOk = "Unit_jump_OK_2";
    static constexpr const char* kSkillOk = "SkillAnEventOK";

    std::string type;
    int stats = 0;
    Ref<HeroMov> currTagert;
};

struct UnitMoveStep {
    static constexpr const char* ACTION_TYPE_UNIT_MOVE = "unitmove";

    std::string actionType;
    double tweenNeedTime = 0;
    double tagX = 0;
    double tagY = 0;
};

class HeroMov : public Sprite {
public:
    /// What the actor asks its scene to show.
    struct Callbacks {
        std::function<void(const std::vector<Ref<NumberValue>>&, const HeroMov&)> playDamage;
        std::function<void(const std::string& text, int state, int fived, const HeroMov&)> PlayNumAn;
        std::function<void(int buffId, int slot)> playBuff;
        std::function<void(int slot)> clearUnitBuff;
    };

    HeroMov(const Ref<HeroModel>& unit, Callbacks callbacks);

    const Ref<HeroModel> heroD;
    const int wzIndex; ///< the screen slot
    /// From the end of its death blink to its next jump-in.
    bool isDie = false;
    /// The guard that takes its next hit.
    Ref<HeroMov> xzdaCasUnit;
    /// May be emitted before unitAttac returns.
    Signal<const SkillAnComplete&> arrived;

    void JumpInMap(bool isJump);
    void unitAttac(const SkillModel& skill, const JumpPoints& points);
    void SetAction_BackJump(Point point, const Callback& callback);
    void unitMove(double toX, double toY, double seconds, Ease ease = Ease::InOut);
    /// Makes the moves one after another.
    void runScript(std::deque<UnitMoveStep> steps);

    /// The hit entry that RunSjAn plays: numbers, poses, HP, death and buffs.
    void SetStateObj(const Value& hitEntry) { hitEntry_ = hitEntry; }
    const Value& getStateObj() const { return hitEntry_; }
    void RunSjAn();
    void SetBloodBar(int hp);
    /// Takes `loss` from the HP; at 0 the unit dies.
    void addBloodBar(int loss);
    void ShowHiddenUnit(bool isShown);

    void updateUnitAction(int state) { body_->setCurrState(state); }
    /// The enlarged attack of a unit that reflects a skill.
    void unusualAttac();

    // The moves of a guard and of the unit that it covers.
    void jump(int slot);
    void backMove();
    void rekMove();
    void rekMove_2();
    void HeroRotate() { turn(-1); }
    void HeroBackRotate() { turn(1); }
    /// Plays a clip on the actor once; null plays nothing.
    void playAnimation(const Ref<MovieClip>& clip);

    // The moves of the partner in a joint attack.
    void runSjhb(Point casterPoint);
    void runSjhbBack();
    void backwardSkip(double toX, double toY);

    /// Leaves the field. What it was still to show is dropped.
    void dispose();

private:
    struct Blow {
        int damage;
        int hpAfter;
        int state;
    };

    /// A delayed call that dispose drops.
    void later(double seconds, Callback work);
    Tween& glideTo(Point point, double seconds, Ease ease = Ease::InOut);
    void takeAttackPose(int effectIndex);
    void showNextBlow();
    void die();
    void turn(double direction);

    Callbacks callbacks_;
    Ref<MovclicpHero> body_;
    Ref<Node> nameLabel_;
    Ref<BloodBarWar> bar_; // null once disposed
    std::map<int, int> actionTable_; // effect index to frame number
    Value hitEntry_;
    std::deque<Blow> blows_;
    bool isDying_ = false;
};

using Actors = std::vector<Ref<HeroMov>>;

} // namespace vaq
