// The way into the dice board: asks where the player stands, then shows that board or the board list.
#pragma once

#include "ui/ViewBase.h"

namespace vaq {

class Meet : public ViewBase {
public:
    /// Whatever it is shown with, from the home screen or back from the lottery wheel.
    void show(const ViewData&) override;

private:
    void onPlayerMeet(const std::string& text);
};

} // namespace vaq
