// The title card of an event: its name and picture for a second, then the event itself.
#pragma once

#include "data/template/MeetTemplates.h"
#include "ui/SkinView.h"

namespace vaq {

class ImageLoader;

struct TitleCard {
    Ref<MeetEventTemplate> event;
    Callback callback;
};

class MeetTitle : public SkinView {
public:
    static constexpr double kShowSeconds = 1;

    void showUI(const Ref<UI>& group) override;
    /// Anything but a TitleCard keeps the last card's event and callback.
    void show(const ViewData& data) override;

private:
    TitleCard card_;
    Ref<ImageLoader> loader_;
    Ref<Image> picture_;
};

} // namespace vaq
