/*
 * Hides the registered panels on each stage click and notes which were showing. For one tap
 * hideAll must run before toggle, or it would hide the panel that toggle has just opened.
 */
#include "ui/FloatControl.h"

#include "display/Stage.h"

namespace vaq {
namespace {
std::vector<Ref<Node>> panels;
std::vector<Ref<Node>> hiddenByLastTap;

void hideAll()
{
    // Holds one tap's panels only, so the next tap on the button can open the panel again.
    hiddenByLastTap.clear();
    for (const Ref<Node>& panel : panels) {
        if (panel->visible())
            hiddenByLastTap.push_back(panel);
        panel->setVisible(false);
    }
}
} // namespace

void FloatControl::init()
{
    Stage::instance().clicked.connect(&hideAll);
}

void FloatControl::addFloat(const Ref<Node>& panel)
{
    panels.push_back(panel);
}

void FloatControl::toggle(const Ref<Node>& panel)
{
    panel->setVisible(!panel->visible() && std::ranges::count(hiddenByLastTap, panel) == 0);
}

} // namespace vaq
