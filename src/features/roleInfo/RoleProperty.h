// The property tab of the main-character screen: name, level and experience, element, portrait, the eight stats and
// the skills that worn equipment grants, for oneself or, from the screen's last reply, for another player.
#pragma once

#include "features/roleInfo/RoleFigures.h"
#include "ui/SkinView.h"

namespace vaq {

class ComponentExp;
class Picture;

class RoleProperty : public SkinView {
public:
    /// Item type to the `skillId` texts of its items.
    using SkillTexts = std::map<int, std::vector<std::string>>;

    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;
    void onClose() override;
    void onResize(double width, double height) override;

    /// The seven lines: two weapon skills, three action skills, two treasure skills.
    static std::array<std::string, 7> skillLines(const SkillTexts& texts);

private:
    void showOwn();
    void showOther();
    void showSkills(const SkillTexts& texts);
    void showPortrait(const std::string& avatar);

    Ref<ComponentExp> exp_;
    Ref<Picture> portrait_;
    Ref<UI> detail_;
    Ref<Node> backButton_;
    StatTexts stats_;
};

} // namespace vaq
