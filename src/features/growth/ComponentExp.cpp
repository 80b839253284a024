/*
 * Draws a hero's name, level, experience and element mark into a layout group. The constructor
 * starts with no element mark, as 0 matches none, and keeps the optional label hidden until show()
 * meets kTopLevel.
 */
#include "features/growth/ComponentExp.h"

#include "data/ColorManager.h"
#include "features/growth/HeroLooks.h"

#include <algorithm>
#include <fmt/format.h>

namespace vaq {

ComponentExp::ComponentExp(const Ref<UI>& group)
    : view(group)
    , bar_(make<Progress>(group->child("img_exp")))
    , topLabel_(group->findChild("child_0"))
{
    getTextName()->setShadow();
    if (topLabel_)
        topLabel_->setVisible(false);
    showFive(0);
}

void ComponentExp::show(const std::string& name, int level, int expNow, int expNeed, int quality)
{
    getTextName()->setText(name);
    getTextName()->setColor(ColorManager::getHeroColor(quality));
    view->text("txt_5")->setText(std::to_string(level));
    if (topLabel_)
        topLabel_->setVisible(expNeed == kTopLevel);

    const std::string share = fmt::format("{}/{}", std::min(expNow, expNeed), expNeed);
    // The text is cut at the need, so 130 of 100 reads "100/100".
    view->text("txt_4")->setText(expNeed == kTopLevel ? "" : expNeed == kMax ? "max" : share);
    showExpShare(*bar_, expNow, expNeed);
}

void ComponentExp::showFive(int five)
{
    showElementMark(view, five);
}

void showExpShare(Progress& bar, double exp, double need)
{
    // The test keeps out a division by zero, and the negative kMax and kTopLevel give a full bar.
    bar.setFraction(need > 0 ? std::clamp(exp / need, 0.0, 1.0) : 1);
}

} // namespace vaq
