// What the hall asks of the three money-tree pages: to close their shake pop-up when the player leaves them.
#pragma once

#include "features/activity/ActivityBody.h"

namespace vaq {

class MoneyTreeBase : public ActivityBody {
public:
    using ActivityBody::ActivityBody;

    /// Shows or closes the page's shake pop-up.
    virtual void showTreeAnimation(bool visible) = 0;
    /// Set when the player has left the page; an open shake window still claims its income.
    bool isLeave = false;
};

} // namespace vaq
