// The first screen: fetches the list of zones, and points the client at the one that the player enters.
#pragma once

#include "ui/SkinView.h"

namespace vaq {

class Scroller;
class ToggleTextButton;
class ZoneItem;

class SelectZoneControl : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData&) override;
    void onResize(double, double) override;

private:
    void requestZones();
    void onZones(int code, const std::string& text);
    void reconnect();
    void showZones(const Value::Items& zones);
    void choose(const Value& zone);
    void showList(bool isListShown);
    void enter();

    static inline int reconnectCount = 0;
    Ref<UI> entryPanel_;
    Ref<UI> listPanel_;
    Ref<UI> rowTemplate_;
    Ref<ZoneItem> box_; // shows the chosen zone
    Ref<Scroller> rows_;
    Ref<ToggleTextButton> enterButton_;
};

} // namespace vaq
