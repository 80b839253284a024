// The board of the server's announcements.
#pragma once

#include "platform/Timer.h"
#include "ui/SkinView.h"

namespace vaq {

class Scroller;

class NoticeView : public SkinView {
public:
    /// How often the board was shown in this run; the home screen opens it while this is 0.
    static inline int isFirst = 0;

    void showUI(const Ref<UI>& group) override;
    void show(const ViewData&) override;
    void onResize(double, double) override;

private:
    void onNotices(const std::string& text);
    /// Answers the item's height.
    double addItem(const Value& notice, double y);
    void addGoButton(const Ref<UI>& item, const Value& notice);
    void go(const Value& notice);
    void close();

    Ref<UI> itemTemplate_;
    Ref<Scroller> list_;
    Timer freshness_{5000, 1}; // runs while the last list need not be asked for again
};

} // namespace vaq
