// The effect of one action. Its hit phase starts the receivers' hit sequences; a reflected action is three in a row.
#pragma once

#include "features/war/model/RoundM.h"
#include "features/war/play/SkillEffect.h"

namespace vaq {

/// One step of a skill animation's script.
struct ScripModel {
    struct Parameters {
        Ref<SkillModel> skill;
        Ref<HeroMov> caster;
        Actors receivers;
    };

    bool isPlayHit = false;
    bool isPlayMax = false; ///< the caster makes its enlarged attack
    Parameters skillInitPar;
};

class SkillAnimation : public SkillEffect {
public:
    static constexpr double FramCount_MIS = 15;

    /// What the animation asks of its scene.
    struct Callbacks {
        std::function<void(Point caster, const std::string& skillName)> showName;
        Callback hideFullScreen;
        /// With the actors that stay on show.
        std::function<void(const Actors&)> showFullScreen;
    };

    /// Prepares without playing. There must be a receiver; `onEnd` is called once.
    void initSkillAnimation(const Ref<SkillModel>& skill, const Ref<HeroMov>& caster, const Actors& receivers,
        Callback onEnd, const Ref<RoundM>& action, const Ref<HeroMov>& partner = {});
    void runSkill(Callbacks callbacks);
    /// The partner of a joint attack, or null.
    const Ref<HeroMov>& getUnitLx() const { return partner_; }
    void dispose() override;

private:
    void setUpNextStep();
    void prepareCaption();
    void handOutHitEntries();
    void playNextStep();
    void show(Phase phase, const Cue& cue) override;
    void onPhaseEnd(Phase phase) override;
    void endFullScreen();
    void finish();

    std::deque<ScripModel> script_;
    ScripModel step_;
    Ref<RoundM> action_;
    Ref<HeroMov> partner_;
    Ref<MovieClip> caption_;
    Callback onEnd_;
    Callbacks callbacks_;
    bool isFullScreenUp_ = false;
};

} // namespace vaq
