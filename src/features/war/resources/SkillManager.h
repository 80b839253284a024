// Loads and keeps the pictures of a fight: units, effects, captions and the background. Also holds the battle speed.
#pragma once

#include "display/MovieClip.h"
#include "features/war/WarData.h"
#include "features/war/resources/TextureAtlasSkill.h"

namespace vaq {

class SkillManager {
public:
    enum class Kind { Unit = 1, Effect, Background, Other, Caption };
    struct Paths {
        std::string texture;
        std::string description;
    };
    struct Skill {
        Ref<SkillModel> skillModel;
        Ref<TextureAtlasSkill> skillSkin;
    };

    static constexpr int LDTJ_ID = SkillModel::kSubstituteId;
    static constexpr int kSpeedCount = 3;

    // Stand-ins for what is missing; null when they are missing too.
    static inline Skill defaultSkill;
    static inline Ref<TextureAtlasSkill> defaultHero;
    // The clips of the substitute skill, in a fight that uses it.
    static inline Ref<MovieClip> LDTJ_Cas;
    static inline Ref<MovieClip> LDTJ_Hit;

    /// Loads what the current wave needs, one file after another, and calls back. A file that cannot be read is
    /// skipped. `isNext` marks a later wave, which has no loading screen to report to.
    static void loaderWarRes(const WarData& warData, Callback callback, bool isNext = false);
    /// Drops every picture, and a load that is under way.
    static void clear();

    /// The actions ahead whose effects are kept in graphics memory; the others' wait on disk, for a fight's effect
    /// pages are the largest it has.
    static constexpr size_t kActionsAhead = 2;
    /// The skills of the opening turns still to play and of the next actions that show an effect.
    static std::vector<Ref<SkillModel>> comingSkills(const WarData& warData);
    /// Brings the effects and captions of `coming` to graphics memory and evicts the rest of the fight's, which are
    /// read again when they come. The stand-in skill's stay.
    static void keepEffectsOf(const std::vector<Ref<SkillModel>>& coming);

    /// The default unit's for a unit without one.
    static Ref<TextureAtlasSkill> getHeroAtlas(const std::string& name);
    /// Null when its texture is missing.
    static Ref<TextureAtlasSkill> getSkillAtls(const std::string& name);
    /// The background; null while there is none.
    static Ref<Texture> getWarFoll();
    static Paths getPath(Kind kind, const std::string& fileName);

    /// The factor by which the times of moves are multiplied. The speed is kept for the run.
    static double getVeloicity();
    static int getVelocityIndex() { return velocityIndex_; }
    static void setVelocity(int index) { velocityIndex_ = index; }

    /// The colour of a name; black for an unknown quality.
    static Color qualityColor(int quality);

private:
    static inline int velocityIndex_ = 0;
};

} // namespace vaq
