/*
 * Shows a revealed hero with one OK button, and on OK closes the panel and runs the function
 * handed over with the hero. The shared base does the drawing and closing; one panel adds the
 * guide steps, the other the number of cards.
 */
#include "features/reveal/HeroPanel.h"

#include "data/handover/HeroReveal.h"
#include "ui/cells/GridHero.h"
#include "ui/guide/HardGuideManager.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr Point kCellPlace{170, 80};
constexpr double kShareAbove = 0.4;
constexpr int kConfirmStep = 1004;
constexpr int kStepAfterConfirm = 1005;
} // namespace

void RevealPanel::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    Global::viewManager->popupAddBg(this);
    keepCentred(kShareAbove, false);
    skin->text("child_90")->setHAlign(HAlign::Center);
    cell_ = skin->add<GridHero>();
    cell_->setPosition(kCellPlace);
    btnOk_ = makeTextButton(skin, "txt_ok", "bg_ok");
    btnOk_->released.connect(this, &RevealPanel::confirm);
}

void RevealPanel::show(const ViewData& data)
{
    if (const auto* revealed = data.find<RevealedHero>()) {
        showHero(revealed->hero);
        onClosed_ = revealed->onClosed;
    }
}

void RevealPanel::showHero(const Ref<ChampionTemplate>& hero)
{
    // Cleared first, so a missing hero leaves an empty cell and not the hero shown before.
    cell_->clear();
    if (hero)
        cell_->showTemplate(hero);
}

void RevealPanel::confirm()
{
    removePopUp();
    onConfirmed();
    // The function is taken out of onClosed_ before it runs, so it can show this panel again with
    // a new one without that being wiped, and a second confirm does not repeat it.
    call(std::exchange(onClosed_, {}));
}

void HeroPanel::showUI(const Ref<UI>& group)
{
    // The base call creates btnOk_, so it has to come before the guide registration.
    RevealPanel::showUI(group);
    HardGuideManager::registerTarget(kConfirmStep, btnOk_->getGuidePatch());
}

void HeroPanel::show(const ViewData& data)
{
    // A bare template brings no function, so onClosed_ is not touched on this path.
    if (const auto hero = data.record<ChampionTemplate>())
        showHero(hero);
    else
        RevealPanel::show(data);
}

void HeroPanel::onConfirmed()
{
    HardGuideManager::startGuideStep(kStepAfterConfirm);
}

void HeroCardPanel::showUI(const Ref<UI>& group)
{
    RevealPanel::showUI(group);
    skin->text("txt_4")->setHAlign(HAlign::Center);
}

void HeroCardPanel::show(const ViewData& data)
{
    RevealPanel::show(data);
    if (const auto* revealed = data.find<RevealedHero>())
        skin->text("txt_count")->setText(std::to_string(revealed->cards));
}

} // namespace vaq
