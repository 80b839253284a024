/*
 * Lists the player's spare ki in two tabs, shows the chosen one in a details panel and opens the
 * feeding pop-up for it. refresh asks for new ki data and fills the current tab once it arrives,
 * whereas a tap on a tab sorts and shows what is already loaded. Every selection passes through
 * choose, which keeps currentKi_, the panel and the button in step. The feeding pop-up gets a copy
 * of the chosen ki's values and calls refresh when the player goes back.
 */
#include "features/ki/KiMain.h"

#include "data/handover/StrengthData.h"
#include "data/manager/ManagerProp.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/ItemTouchEvent.h"

#include <algorithm>

namespace vaq {
namespace {
constexpr Rect kList{131, 156, 620, 610};

// For paper, by quality; the last serves for better ones too.
constexpr Color kNameColors[] = {0x000000, 0x288C32, 0x0000FF, 0x7A35A8, 0xB26A00};
} // namespace

void KiMain::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    tabs_ = {makeToggle(skin, "tab_0", "tab_0_on"), makeToggle(skin, "tab_1", "tab_1_on")};
    for (int tab = 0; tab < std::ssize(tabs_); ++tab)
        tabs_[tab]->released.connect(this, [this, tab] { fillTab(tab); });
    list_ = makeKiList(kList);
    skin->addChild(list_);
    ItemTouchEvent::listen(list_, this, [this](ItemTouchEvent& event) { choose(event.data.record<KiData>()); });
    skin->child("txt_empty")->setVisible(false);

    details_ = skin->group("details");
    chosenCell_ = details_->add<KiItem>();
    chosenCell_->setPosition(details_->child("cell")->position());
    chosenCell_->hideName();
    btnStrong_ = makeTextButton(details_, "txtStrong", "btnStrong");
    btnStrong_->released.connect(this, &KiMain::strengthen);
}

void KiMain::onResize(double, double)
{
    // "list" is the name makeKiList gives its list. The details move down by the same height that
    // the list gains, so they stay below it.
    lengthen(skin, {"list", "bg"}, extraHeight());
    moveDown(details_, extraHeight());
}

void KiMain::refresh()
{
    // Clears the choice while the request runs, which also disables the button, so no outdated ki
    // can be strengthened meanwhile.
    choose(nullptr);
    // currentIndex_ is read when the data arrives, so a tab tapped in the meantime stays open.
    ManagerProp::refreshKiData(then([this] { fillTab(currentIndex_); }));
}

void KiMain::fillTab(int tab)
{
    currentIndex_ = tab;
    for (const auto& button : tabs_)
        button->setSelected(button == tabs_[tab]);
    // Odd colours belong to tab 0 and even ones to tab 1: colour 3 passes for tab 0, colour 4 for
    // tab 1.
    auto spares = spareKi([tab](const KiData& ki) { return (ki.color() % 2 != 0) == (tab == 0); });
    // Highest level first, then colour, then the newest id; compared, not negated, since a reply sets the id.
    std::ranges::stable_sort(spares, [](const auto& a, const auto& b) {
        // Keys with a and b swapped sort downwards: level 7 against level 5 compares 5 < 7, which
        // puts level 7 first.
        return std::tuple(b->kiLevel(), a->color(), b->kiId) < std::tuple(a->kiLevel(), b->color(), a->kiId);
    });
    list_->setItems(spares);
    list_->setScrollY(0);
    list_->setSelectedIndex(spares.empty() ? -1 : 0);
    skin->child("txt_empty")->setVisible(spares.empty());
    choose(spares.empty() ? nullptr : spares.front());
}

void KiMain::choose(const Ref<KiData>& ki)
{
    currentKi_ = ki;
    const auto row = ki ? ManagerProp::getKiById(ki->kiId) : nullptr;
    const auto name = details_->text("txt_name");
    name->setText(row ? row->name : "");
    details_->text("txt_add")->setText(row ? row->getAdditional() : "");
    // At the top level there is no next row, so the button is off. It is also off with nothing
    // chosen, which strengthen relies on when it reads currentKi_.
    btnStrong_->setEnabled(row && ManagerProp::getKiById(row->nextId));
    chosenCell_->setVisible(static_cast<bool>(row));
    if (row) {
        // Quality is held within 1 to 5 before it becomes an index: 0 gives the first colour, 7
        // the last.
        name->setColor(kNameColors[std::clamp<int>(row->quality, 1, std::ssize(kNameColors)) - 1]);
        chosenCell_->showData(ki);
    }
}

void KiMain::strengthen()
{
    const auto record = make<StrengthData>();
    record->tid = currentKi_->tid;
    record->kiId = currentKi_->kiId;
    record->exp = currentKi_->exp;
    record->onBack = then(&KiMain::refresh);
    Global::viewManager->addPopUp(Screen::KiStrengThen, record);
}

} // namespace vaq
