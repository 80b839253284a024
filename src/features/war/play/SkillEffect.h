// What the two kinds of skill effect share: the clips of the cast, the missile and the hits, played in that order.
// The art is drawn as a caster on the left striking to the right.
#pragma once

#include "features/war/play/HeroMov.h"
#include "features/war/resources/TextureAtlasSkill.h"

#include <array>

namespace vaq {

/// The clip of one phase. It keeps its hit frame and callback but never acts on them: a phase ends with its clip.
class MovieClipSkill : public MovieClip {
public:
    using MovieClip::MovieClip;

    int hitFrame = -1;
    int anType = 0; ///< the phase
    int anIndex = 0;

    void SetCallFun(Callback callback) { callback_ = std::move(callback); }

private:
    Callback callback_;
};

class SkillEffect : public Sprite {
public:
    Ref<SkillModel> skillMD;

    /// Stops whatever still plays, and leaves the field.
    virtual void dispose();

protected:
    enum Phase { kCast, kMissile, kHit };

    struct Cue {
        Ref<MovieClipSkill> clip;
        Ref<HeroMov> actor;
    };
    struct Rates {
        double cast; ///< and the hits
        double missile;
    };

    SkillEffect() { setTouchable(false); }

    /// Takes the skill's atlas. Without one it shows the toast and takes the default skill instead.
    void useSkill(const Ref<SkillModel>& skill, const std::function<std::string()>& toast);
    /// A full-screen missile is not enlarged as the other clips are.
    void makeClips(
        const Ref<HeroMov>& caster, const Actors& receivers, Rates rates, bool hasHitArt, bool isMissileFull);
    void startPhase(Phase phase);
    /// Once for each phase.
    void startSuccessor(Phase phase);
    bool isPhaseOver(Phase phase) const { return phases_[phase].empty(); }
    MovieClipSkill& clipOf(Phase phase) const { return *phases_[phase].front().clip; }
    void releasePhase(Phase phase);

    /// Puts the clip at its actor.
    virtual void show(Phase phase, const Cue& cue);
    virtual void onPhaseEnd(Phase phase) = 0;

    Ref<TextureAtlasSkill> atlas_; // null when the default skill is missing too

private:
    Cue makeCue(Phase phase, const Ref<HeroMov>& actor, double fps, bool hasArt, double extraScale);

    std::array<std::vector<Cue>, 3> phases_;
    std::array<bool, 2> hasStartedSuccessor_{};
};

} // namespace vaq
