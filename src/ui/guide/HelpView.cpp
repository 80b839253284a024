/*
 * Draws the bubbles of one soft hint over a veil and passes a tap to HelpManager, which closes the
 * hint. Places come from the screen in front, a pop-up before a view, and otherwise from the
 * template row. showUI must have set the skin before show uses it.
 */
#include "ui/guide/HelpView.h"

#include "data/manager/ManagerHelp.h"
#include "ui/guide/HelpManager.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr double kVeilAlpha = 0.3;

ViewBase::HelpPoints pointsOfScreenInFront()
{
    const auto popUp = Global::viewManager->currentPopInstance();
    const auto front = popUp ? popUp : Global::viewManager->currentViewInstance();
    return front ? front->getHelpPoints() : ViewBase::HelpPoints{};
}
} // namespace

HelpView::HelpView()
{
    addChild(makeDimmer(kVeilAlpha));
    container_ = add<BubbleLayer>();
    onTouchEnd(this, this, [] { HelpManager::instance().onClickHelp(); });
}

void HelpView::show(const ViewData& data)
{
    clear();
    const HelpPoints points = pointsOfScreenInFront();
    for (const auto& row : ManagerHelp::getHelpTemplatesByStep(data.value().toInt())) {
        const std::string name = fmt::format("step_{}_{}", row->mainid, row->subid);
        // Main id 2 with sub-id 1 looks for "step_2_1"; a point found is in stage coordinates and
        // gets converted, while the row's own place is used as it stands.
        const auto point = points.find(name);
        const Point rowPlace{static_cast<double>(row->x), static_cast<double>(row->y)};
        container_->addBubble(
            *skin, name, row->isArrowV(), point != points.end() ? container_->stageToLocal(point->second) : rowPlace);
    }
}

} // namespace vaq
