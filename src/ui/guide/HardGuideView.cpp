#include "ui/guide/HardGuideView.h"

#include "core/Config.h"
#include "core/Lang.h"
#include "data/manager/ManagerHelp.h"
#include "display/Tween.h"
#include "ui/cells/CellArt.h"
#include "ui/guide/GuideSteps.h"
#include "ui/guide/HardGuideManager.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr int kSkipDelayMs = 5000;
constexpr double kSkipSlideSeconds = 0.5;
constexpr double kRingInner = 117;
constexpr double kRingOuter = 225;
// The step's id, shown with the guide's debugging switch.
constexpr Point kDebugLabelSize{700, 100};
constexpr double kDebugFontSize = 50;
constexpr Color kDebugColor = 0xFF0000;
} // namespace

HardGuideView::HardGuideView()
    : container_(add<BubbleLayer>())
    , patch_(add<Patch>())
    , btnSkipGuide_(add<Image>(libraryTexture("img")))
    , skipInterval_(kSkipDelayMs, 1)
{
    container_->setTouchable(false);
    if (Config::enableGuideDebug)
        debugLabel_ =
            add<TextField>(kDebugLabelSize.x, kDebugLabelSize.y, "", Config::fontName, kDebugFontSize, kDebugColor);
    btnSkipGuide_->setName("btn_skipGuide");
    btnSkipGuide_->setX(Global::viewManager->centeredX(btnSkipGuide_->width()));
    skipInterval_.ticked.connect(this, &HardGuideView::slideSkipIn);
    enterFrame.connect(this, &HardGuideView::followTarget);

    onTouchEnd(btnSkipGuide_, this, [] {
        HardGuideManager::endGuideSeries();
        HardGuideManager::stopGuide();
    });
    onTouchEnd(this, this, [this] {
        if (!patch_->isActive)
            HardGuideManager::clickToNext();
    });
}

// The layout is only a store of pieces, and is not shown.
void HardGuideView::showUI(const Ref<UI>& group)
{
    skin = group;
    waveAnim_ = make<WaveAnim>(skin->image("circle"));
    addChildAt(waveAnim_, 0);
    waveAnim_->play();
}

void HardGuideView::show(const ViewData& data)
{
    const auto& step = data.get<GuideStep>();
    clear();
    hideSkip();
    skipInterval_.restart();
    if (debugLabel_) {
        debugLabel_->setText(fmt::format("Step {} {}", step.id,
            getLang(step.hasHole ? "functions.help.HardGuideView_0" : "functions.help.HardGuideView_1")));
    }
    step_ = step;
    showBubbles(step.id);
    placeHole(step);
}

// A control may still slide or settle after it was registered, as a pop-up does while it opens: the hole and the
// bubbles go with it.
void HardGuideView::followTarget()
{
    if (!step_)
        return;
    const Ref<Node> target = HardGuideManager::targetOf(step_->id, 0);
    if (!target || !target->isOnStage() || target->stageBounds() == targetBounds_)
        return;
    clear();
    showBubbles(step_->id);
    placeHole(*step_);
}

// The hole and the bubbles go with a target that the window's new size has moved, and the skip button keeps to the top.
void HardGuideView::onResize(double, double)
{
    followTarget();
    if (btnSkipGuide_->visible()) {
        removeTweens(btnSkipGuide_);
        btnSkipGuide_->setY(skipButtonTop());
    }
}

void HardGuideView::onClose()
{
    step_.reset();
    clear();
    hideSkip();
}

// The mask answers for the whole screen, whether it is visible or not.
Node* HardGuideView::hitTest(Point local)
{
    if (btnSkipGuide_->visible() && btnSkipGuide_->bounds().contains(local))
        return btnSkipGuide_.get();
    return patch_->hitTest(local - patch_->position());
}

void HardGuideView::showBubbles(int stepID)
{
    for (const auto& row : ManagerHelp::getHardGuideTemplatesByStep(stepID)) {
        Point place{static_cast<double>(row->x), static_cast<double>(row->y)};
        if (const auto target = HardGuideManager::targetOf(stepID, row->subid)) {
            if (const auto anchor = row->getOutPosition(target))
                place = container_->stageToLocal(*anchor);
        }
        const std::string name =
            fmt::format("step_{}_{}_{}", GuideStep::seriesOf(stepID), stepID % GuideStep::kPerSeries, row->subid);
        container_->addBubble(*skin, name, row->isArrowV(), place);
    }
}

void HardGuideView::placeHole(const GuideStep& step)
{
    patch_->setPosition(step.place);
    patch_->setVisible(step.hasHole);
    patch_->isActive = step.hasHole;
    if (step.ringCentre)
        patch_->setHitHack(step.ringCentre->x, step.ringCentre->y, kRingInner, kRingOuter);
    else
        patch_->clearHitHack();

    const Ref<Node> target = HardGuideManager::targetOf(step.id, 0);
    waveAnim_->setVisible(static_cast<bool>(target));
    if (!target)
        return;
    // The target's scale counts twice here, as it does in ViewUtil.
    targetBounds_ = target->stageBounds();
    const Rect area = target->boundsIn(*this);
    patch_->setPosition(area.x, area.y);
    patch_->setSize(area.width * std::abs(target->scaleX()), area.height * std::abs(target->scaleY()));
    waveAnim_->setPosition(patch_->bounds().center());
}

void HardGuideView::hideSkip()
{
    skipInterval_.stop();
    removeTweens(btnSkipGuide_);
    btnSkipGuide_->setVisible(false);
}

void HardGuideView::slideSkipIn()
{
    const double top = skipButtonTop();
    btnSkipGuide_->setVisible(true);
    btnSkipGuide_->setY(top - btnSkipGuide_->height());
    tween(btnSkipGuide_, kSkipSlideSeconds, Ease::InOut)->y(top);
}

double HardGuideView::skipButtonTop()
{
    return -Global::viewManager->viewMainY;
}

} // namespace vaq
