/*
 * Draws the state of one hole in two forms: a coloured mark on the meridian picture, and a row
 * with cell, name and label. The state is one number, a ki's row id or one of the two constants
 * for locked and empty, and both forms look it up with ManagerProp::getKiById. Where that finds no
 * ki, the mark is hidden and the row shows no icon.
 */
#include "features/hero/HeroKiParts.h"

#include "base/Text.h"
#include "core/Lang.h"
#include "data/KiManager.h"
#include "data/manager/ManagerProp.h"
#include "display/Quad.h"
#include "ui/cells/CellArt.h"

namespace vaq {
namespace {
constexpr double kTouchSide = 80;
} // namespace

KiHole::KiHole(const Ref<Node>& picture)
{
    setName(picture->name());
    // The picture's centre becomes this sprite's origin, so the touch square and the mark can be
    // centred by half their size. Moving the picture back by the same amount below leaves it where
    // it was on screen.
    setPosition(picture->bounds().center());
    add<Quad>(kTouchSide, kTouchSide, 0, 0)->setPosition(-kTouchSide / 2, -kTouchSide / 2);
    addChild(picture);
    picture->moveBy(-x(), -y());
    color_ = add<Image>();
}

void KiHole::showState(int state)
{
    const auto ki = ManagerProp::getKiById(state);
    // The colour picks a texture by number, so one outside 1 to kHoleCount hides the mark instead
    // of asking for a texture by that name.
    color_->setVisible(ki && ki->color >= 1 && ki->color <= KiManager::kHoleCount);
    if (color_->visible()) {
        showAtNaturalSize(*color_, libraryTexture("color" + std::to_string(ki->color)));
        color_->setPosition(-color_->width() / 2, -color_->height() / 2);
    }
}

GridKiLock::GridKiLock()
    : lock_(addLayer(libraryTexture("b-9"), {}))
{
    setNumShow(false);
    hideName();
}

HeroKiItem::HeroKiItem(const Ref<UI>& layout)
    : view_(layout)
{
    addChild(view_);
    cell_ = add<GridKiLock>();
    cell_->setPosition(view_->child("cell")->position());
    setSelected(false);
}

void HeroKiItem::showHole(int hole, int state, int unlockLevel)
{
    for (int color = 1; color <= KiManager::kHoleCount; ++color)
        view_->child("a" + std::to_string(color))->setVisible(color == hole + 1);
    view_->text("txt_name")->setText(KiManager::getName(hole));
    // The row is drawn again for other states, so the former ki's icon goes first; a locked or
    // empty hole adds none.
    cell_->clear();
    cell_->setLock(state == kHoleLocked);

    std::string label;
    if (state == kHoleLocked) {
        label = std::to_string(unlockLevel) + getLang("functions.hero.ki.HeroKiItem_1");
    } else if (const auto ki = ManagerProp::getKiById(state)) {
        cell_->showStuffQuality(ki->icon, "", "", ki->quality);
        label = replaceFirst(ki->name, getLang("functions.hero.ki.HeroKiItem_0"), "");
    }
    view_->text("txt_label")->setText(label);
    view_->text("txt_label")->setVisible(!label.empty());
}

} // namespace vaq
