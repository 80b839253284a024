// The hero screen's skill tab: the skills, and for the chosen one its books, its effects and the attempt to raise it.
#pragma once

#include "features/hero/HeroTab.h"

namespace vaq {

class ComponentParctice;
class GridSkill;
class GroupEffectControl;
class Image;
class Picture;
class Scroller;

class HeroSkill : public HeroTab {
public:
    /// A lacking book was tapped: the player wants to rob one. Carries its prop id.
    static inline Signal<int> robRequested;

    /// An attempt is over, and the tab is to be shown again.
    Signal<> changed;

    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;
    void onResize(double width, double height) override;
    HelpPoints getHelpPoints() override;

private:
    void showSkills();
    void select(int index);
    void showDetail();
    void showBooks();
    void addBook(int propId, int need);
    void practiceSkill();
    void realPracticeSkill(bool isPaid);
    void onAttemptReply(const Ref<HeroData>& hero, bool isPaid, const Value& reply);

    bool isUnlocked(const SkillTemplate& skill) const;
    Ref<SkillTemplate> nextSkill() const;

    Ref<Scroller> skillCells_;
    Ref<Scroller> page_;
    Ref<Sprite> bookCells_;
    Ref<Picture> portrait_;
    Ref<Image> emblem_;
    Ref<GroupEffectControl> effect_;
    Ref<ComponentParctice> bar_;

    Ref<SkillTemplate> skill_; // the chosen one
    int chosenIndex_ = 0;
    int lastId_ = 0;
    bool isEnough_ = true;
    int noEnoughId_ = 0;
};

} // namespace vaq
