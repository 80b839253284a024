// The campaign's front door and return address. It draws nothing, and passes on to the screen that is due.
// Shown with nothing by the menu, with a result text after a fight, and with its record by the lottery wheel.
#pragma once

#include "ui/ViewBase.h"

namespace vaq {

class Adventure : public ViewBase {
public:
    void show(const ViewData& data) override;

private:
    static void enter(const ViewData& data);
};

} // namespace vaq
