// The two layers of full-screen skills. Each exists once, and moves to whichever scene adds it.
#pragma once

#include "display/MovieClip.h"
#include "display/Sprite.h"

namespace vaq {

/// Just above the background: a black backdrop with the skill's missile and caption on it.
class SkillsLayer : public Sprite {
public:
    /// Up while a caption plays; the speed bar does not open then.
    static inline bool isShowMaxFont = false;

    static const Ref<SkillsLayer>& Instance();
    /// The caption may be null. The missile keeps its x.
    static void showMaxSkill(const Ref<MovieClip>& missile, const Ref<MovieClip>& caption);
    /// Whether or not it has played to its end.
    static void releaseCaption(const Ref<MovieClip>& caption);
    static void hidenMaxSkill();

private:
    Ref<Node> backdrop_;
};

/// Above the buff icons, for captions spelt letter by letter, which this edition does not have.
class SkillMaxLayer : public Sprite {
public:
    SkillMaxLayer();

    static const Ref<SkillMaxLayer>& Instance();
    /// Shows nothing and never calls back.
    static void playMovclicp(const std::vector<Ref<Texture>>& /*letters*/, const Callback&, int /*alignment*/ = 0) {}
};

} // namespace vaq
