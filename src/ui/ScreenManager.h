// Creates each screen once, puts it on its layer, calls its operations in their fixed order,
// and has layout textures released and loaded again as screens come and go.
#pragma once

#include "core/ViewManager.h"

#include <map>
#include <optional>

namespace vaq {

class Node;
class Sprite;
class UI;

class ScreenManager : public ViewManager {
public:
    /// Makes a screen's instance; null for a value that names no screen class, which is reported as a fault.
    using Factory = std::function<Ref<ViewBase>(Screen)>;

    explicit ScreenManager(Factory factory);

    void show(Screen screen, ViewData data = {}, bool isForce = false) override;
    void back() override;
    void addPopUp(Screen screen, ViewData data = {}, Callback overCallback = {}) override;
    void addTopPopUp(Screen screen, ViewData data = {}) override;
    void addNewHelp(Screen screen, ViewData data = {}) override;
    void addTalkView(Screen screen, ViewData data = {}) override;
    void removePopUp(Screen screen) override;

    bool getHasLeftNav() const override;
    Screen currentViewClass() const override { return current_; }
    Screen lastViewClass() const override { return last_; }
    Ref<ViewBase> currentViewInstance() const override { return instanceOf(current_); }
    Ref<ViewBase> currentPopInstance() const override { return instanceOf(currentPop_); }
    Ref<ViewBase> lastView() const override { return instanceOf(last_); }
    Ref<ViewBase> instanceOf(Screen screen) const override;
    bool isShown(Screen screen) const override;
    bool holdsAScreen() const override;

    Ref<FightViewData> fighViewData() override;

    void popupAddBg(const Ref<ViewBase>& popUp, double alpha = 0.6) override;
    void centerPopUp(const Ref<SkinView>& popUp) override;
    void onViewResized() override;

    Ref<Alert> alert(const std::string& detail, bool isCancelShow = false, Callback enterFunc = {},
        Callback cancelFunc = {}, bool isConfirmShow = true) override;
    Ref<DropAlert> dropAlert(const std::string& detail, const std::string& iconURL, const std::string& iconName,
        int itemNum, const std::string& bottomMsg = "", bool isCancelShow = false, Callback enterFunc = {},
        Callback cancelFunc = {}) override;
    Ref<AlertCost> alertCost(
        const std::string& detail, int type, int cost, Callback confirmCallback, Callback cancelCallback = {}) override;
    Ref<AlertEx> alertEx(const std::string& title, const std::string& content, Callback enterFunc = {}) override;
    Ref<DropAlertEx> dropAlertEx(const std::string& title, const Value& drops, Callback enterFunc = {},
        const std::string& btnLabel = "") override;
    void floatTip(const std::string& msg, double delayTime = 1) override;
    void showLoading() override;
    void completeLoading() override;

private:
    enum class Place { Main, Window, Help, Talk, Top };

    struct Showing {
        Place place;
        ViewData data;
        Callback overCallback;
        /// Set off by the clock, which a screen that shows after its pictures load must not forget.
        bool isTimed = false;
    };

    struct Entry {
        Ref<ViewBase> view;
        std::vector<Showing> waiting; // for the skin, its pages or the lobby frame
        bool isFetching = false;
        /// The view it was last fitted to; none before its first showing.
        std::optional<Size> fittedFor;
    };

    void request(Screen screen, Showing showing);
    void onSkin(Screen screen, const Ref<UI>& group);
    void onFetched(Screen screen, bool isReady);
    void holdLeavingScreen();
    void runWaiting(Screen screen);
    void present(Screen screen, const Showing& showing);
    void fit(Screen screen);
    void fitOnShow(const Ref<Node>& node);
    bool isStale(const Entry& entry) const;
    void attach(Screen screen, Place place);
    void replaceMainScreen(Screen screen);
    bool isLobbyReady() const;
    void leave(Screen screen);
    void endAtDeadEnd(Screen screen);

    Factory factory_;
    std::map<Screen, Entry> entries_;
    std::vector<Screen> shown_;
    Ref<ViewBase> held_;
    Screen current_ = Screen::None;
    Screen last_ = Screen::None;
    Screen currentPop_ = Screen::None;
    Ref<FightViewData> fightViewData_;
};

} // namespace vaq
