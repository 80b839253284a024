// One prize of the lottery wheel.
#pragma once

#include "ui/cells/GridStuff.h"

namespace vaq {

class ErnieItem : public GridStuff {
public:
    ErnieItem();

    /// What choose mode sends; the server gives no ids, so it stays 0.
    int propId = 0;
    std::string propName;
    std::string comment;

    /// The first thing of a reward text; a text with nothing to show leaves the cell empty.
    void showItem(const std::string& rewardText);
    void clear() override;
    /// Toggles the selection ring `count` + 1 times.
    void playSelect(int count);
    void stopBlinking() { togglesLeft_ = 0; }

private:
    void blink();

    int togglesLeft_ = 0;
    int framesWaited_ = 0;
};

} // namespace vaq
