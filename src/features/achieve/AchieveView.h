// The achievements screen: the daily and the growth achievements in two tabs, each with a count badge. The server
// owns them; the screen shows each reply as it comes.
#pragma once

#include "ui/SkinView.h"

namespace vaq {

class AchieveItem;
class Scroller;
class ToggleButton;

class AchieveView : public SkinView {
public:
    static constexpr const char* kDaily = "b_1";
    static constexpr const char* kGrowth = "b_2";

    /// The screen, for its rows.
    static inline Weak<AchieveView> _instance;

    void showUI(const Ref<UI>& group) override;
    void onResize(double width, double height) override;
    /// Always opens on the daily tab.
    void show(const ViewData& data) override;
    /// Loads the current tab again.
    void refScrollContainer();

    const Ref<UI>& rowTemplate() const { return template_; }

private:
    void selectTab(const std::string& tab);
    void onList(const std::string& reply);
    void rebuild(const Value& rows);

    std::string current_ = kDaily;
    Ref<ToggleButton> dailyTab_;
    Ref<ToggleButton> growthTab_;
    Ref<Scroller> list_;
    Ref<UI> template_;
    std::vector<Ref<AchieveItem>> rows_;
};

} // namespace vaq
