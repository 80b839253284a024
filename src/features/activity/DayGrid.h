// The older day cell of the login prizes: a day's text and one prize cell with a mark for the day's state. The
// page keeps rows of its own now; this cell stands for layouts that still hold a day group.
#pragma once

#include "data/handover/IconData.h"
#include "ui/cells/GridStuff.h"
#include "ui/layout/UI.h"

namespace vaq {

/// A prize cell with one of three marks at its corner.
class LoginPrizeGrid : public GridStuff {
public:
    static constexpr int STATE_NONE = 0;
    static constexpr int STATE_TODAY = 1;
    static constexpr int STATE_PAST = 2;
    static constexpr int STATE_RECEIVED = 3;

    LoginPrizeGrid();

    /// Shows the mark of that state; none for 0 or an unknown state.
    void updateType(int type1);
    /// Only kept.
    bool isGotten = false;

private:
    std::vector<Ref<Image>> marks_;
};

class DayGrid : public Object {
public:
    /// `group` holds the text `txt_day`; the cell is added to it.
    explicit DayGrid(const Ref<UI>& group);

    int id = -1;
    Ref<IconData> iconData;

    Ref<LoginPrizeGrid> getObtainGrid() const { return grid_; }
    void setGridPos(double x, double y) { grid_->setPosition(x, y); }
    void setDayName(const std::string& name);
    void showGrid(const std::string& url, const std::string& name = "", int idday = -1);
    void setIsGotten(bool isGotten) { grid_->isGotten = isGotten; }
    int getidDay() const { return day_; }
    int getState() const { return state_; }
    void setState(int state1);
    /// 3 when the flag of its day (counting from 1) in `received` is 1; else 2 before today, 1 today, 0 later.
    void updateState(int dailyLoginCount, const std::vector<int>& received);

private:
    Ref<UI> group_;
    Ref<LoginPrizeGrid> grid_;
    int state_ = 0;
    int day_ = -1;
};

} // namespace vaq
