// A prompt before a board: its name, the item it rewards, and a button that runs the opener's callback.
#pragma once

#include "ui/SkinView.h"

namespace vaq {

struct BoardEntry {
    int mapId = 0;
    Callback callback;
};

class MeetPrefix : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    /// Anything but a BoardEntry changes nothing.
    void show(const ViewData& data) override;

private:
    Callback callback_;
};

} // namespace vaq
