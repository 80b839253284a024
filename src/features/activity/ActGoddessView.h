// The goddess page: one button makes an offering; the page shows the goddess's favour in her level and a preview
// of what the level gives.
#pragma once

#include "base/Value.h"
#include "features/activity/ActivityBody.h"

namespace vaq {

class GridStuffQuality;
class Progress;
class ToggleTextButton;
struct IconData;

class ActGoddessView : public ActivityBody {
public:
    static constexpr int kPreviewCount = 4;

    ActGoddessView(const Ref<UI>& view, const std::string& page);

    void show() override;
    void onResize(double width, double height) override;

private:
    void onInfo(const std::string& reply);
    void operate();
    void onOperated(const std::string& reply);
    void showRecord(const Value& record);

    Ref<ToggleTextButton> takeFlowerBtn_;
    Ref<Progress> expProgress_;
    Ref<TextField> expField_;
    std::array<Ref<GridStuffQuality>, kPreviewCount> itemArr_;
    std::array<Ref<IconData>, kPreviewCount> icons_;
};

} // namespace vaq
