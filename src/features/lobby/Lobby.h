// The frame around every main screen: the menu at the left, and the top strip with the ticker.
#pragma once

#include "ui/SkinView.h"

namespace vaq {

class MenuBar;

class Lobby : public SkinView {
public:
    /// The one frame, which is also the screen manager's. Until it has been built its operations do nothing.
    static const Ref<Lobby>& instance();

    void showUI(const Ref<UI>& group) override;
    void show(const ViewData&) override;
    void onResize(double width, double height) override;
    /// Takes a main screen in, below the top strip.
    void addChild(const Ref<Node>& screen) override;

    /// Scrolls the menu as Global::tabScrollTop says.
    void resetTab();
    /// Shows the player's `activCount` on the events entry.
    void showCorner();

    // This edition has nothing to do for either.
    void refreshLock() {}
    void showIndicate() {}

private:
    Ref<MenuBar> menu_;
    Ref<Node> top_;
};

} // namespace vaq
