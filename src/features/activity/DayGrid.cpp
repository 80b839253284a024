/*
 * Draws a login day as one prize cell and picks which of its three corner marks is visible.
 * showGrid() stores the day number that updateState() later compares with the login count, so it
 * has to run first for the mark to fit the day. The detail pop-up depends on iconData, which the
 * owner sets separately; until then a tap does nothing.
 */
#include "features/activity/DayGrid.h"

#include "core/Global.h"
#include "core/ViewManager.h"
#include "ui/cells/CellArt.h"

namespace vaq {
namespace {
// The marks of states 1 to 3, one above the other at the same corner.
constexpr const char* kMarks[] = {"d-15", "d-14_1", "d-13"};
constexpr Point kMarkPlace{-15, 0};
} // namespace

LoginPrizeGrid::LoginPrizeGrid()
{
    for (const char* mark : kMarks)
        marks_.push_back(addLayer(libraryTexture(mark), kMarkPlace, false));
}

void LoginPrizeGrid::updateType(int type1)
{
    // Mark i stands for state i + 1: type1 2 shows just marks_[1], while 0 or 4 matches none and
    // hides all three.
    for (size_t i = 0; i < marks_.size(); ++i)
        marks_[i]->setVisible(type1 == static_cast<int>(i) + 1);
}

DayGrid::DayGrid(const Ref<UI>& group)
    : group_(group)
    , grid_(group->add<LoginPrizeGrid>())
{
    grid_->setNumShow(false);
    grid_->hideName();
    grid_->tapped.connect(this, [this] {
        if (iconData)
            Global::viewManager->addPopUp(Screen::IconDetail, iconData);
    });
}

void DayGrid::setDayName(const std::string& name)
{
    group_->text("txt_day")->setText(name);
}

void DayGrid::showGrid(const std::string& url, const std::string& name, int idday)
{
    day_ = idday;
    grid_->showStuff(url, name, "");
    grid_->setNumShow(false);
    grid_->hideName();
}

void DayGrid::setState(int state1)
{
    state_ = state1;
    grid_->updateType(state1);
}

void DayGrid::updateState(int dailyLoginCount, const std::vector<int>& received)
{
    // Days count from 1 and the flags from 0, so day 3 reads received[2]. The range tests come
    // first, which keeps the default day -1 or a short list from indexing outside the vector.
    const bool isReceived = day_ >= 1 && day_ <= std::ssize(received) && received[day_ - 1] == 1;
    if (isReceived)
        setState(LoginPrizeGrid::STATE_RECEIVED);
    else if (day_ < dailyLoginCount)
        setState(LoginPrizeGrid::STATE_PAST);
    else if (day_ == dailyLoginCount)
        setState(LoginPrizeGrid::STATE_TODAY);
    else
        setState(LoginPrizeGrid::STATE_NONE);
}

} // namespace vaq
