// The client's core without screens, for unit tests: its own data folders, a web service that talks to a
// ScriptedServer, and a screen manager that only writes down what it is asked to show.
#pragma once

#include "core/ViewManager.h"
#include "tests/support/Folders.h"
#include "tests/support/ScriptedServer.h"

namespace vaq::test {

class RecordingViews : public ViewManager {
public:
    struct Box {
        std::string text;
        Callback confirm;
        bool hasConfirmButton;
    };

    /// Such as "addPopUp LoginView", "alert <text>", "floatTip <text>"; emptied by the call.
    std::vector<std::string> take() { return std::exchange(calls_, {}); }
    /// Of the last call that had them.
    ViewData lastData;
    Box lastBox;
    /// The busy indicator's count.
    int busy = 0;
    /// What holdsAScreen answers.
    bool hasScreen = true;

    void show(Screen screen, ViewData data, bool) override { opened("show", screen, data); }
    void back() override { calls_.push_back("back"); }
    void addPopUp(Screen screen, ViewData data, Callback) override { opened("addPopUp", screen, data); }
    void addTopPopUp(Screen screen, ViewData data) override { opened("addTopPopUp", screen, data); }
    void addNewHelp(Screen screen, ViewData data) override { opened("addNewHelp", screen, data); }
    void addTalkView(Screen screen, ViewData data) override { opened("addTalkView", screen, data); }
    void removePopUp(Screen screen) override { note("removePopUp", nameOf(screen)); }

    bool getHasLeftNav() const override { return false; }
    Screen currentViewClass() const override { return Screen::None; }
    Screen lastViewClass() const override { return Screen::None; }
    Ref<ViewBase> currentViewInstance() const override { return nullptr; }
    Ref<ViewBase> currentPopInstance() const override { return nullptr; }
    Ref<ViewBase> lastView() const override { return nullptr; }
    Ref<ViewBase> instanceOf(Screen) const override { return nullptr; }
    bool isShown(Screen) const override { return false; }
    bool holdsAScreen() const override { return hasScreen; }
    Ref<FightViewData> fighViewData() override { return nullptr; }
    void popupAddBg(const Ref<ViewBase>&, double) override {}
    void centerPopUp(const Ref<SkinView>&) override {}
    void onViewResized() override {}

    Ref<Alert> alert(const std::string& detail, bool, Callback enterFunc, Callback, bool isConfirmShow) override
    {
        lastBox = {detail, std::move(enterFunc), isConfirmShow};
        return note("alert", detail);
    }
    Ref<DropAlert> dropAlert(const std::string& detail, const std::string&, const std::string&, int, const std::string&,
        bool, Callback, Callback) override
    {
        return note("dropAlert", detail);
    }
    Ref<AlertCost> alertCost(const std::string& detail, int, int, Callback, Callback) override
    {
        return note("alertCost", detail);
    }
    Ref<AlertEx> alertEx(const std::string& title, const std::string&, Callback) override
    {
        return note("alertEx", title);
    }
    Ref<DropAlertEx> dropAlertEx(const std::string& title, const Value&, Callback, const std::string&) override
    {
        return note("dropAlertEx", title);
    }
    void floatTip(const std::string& msg, double) override { note("floatTip", msg); }
    void showLoading() override { ++busy; }
    void completeLoading() override { busy = std::max(0, busy - 1); }

private:
    std::nullptr_t note(const std::string& operation, const std::string& subject);
    void opened(const std::string& operation, Screen screen, const ViewData& data);

    std::vector<std::string> calls_;
};

class BareClient {
public:
    static constexpr int64_t kPlayer = 42;
    static constexpr const char* kSession = "5e55101d5e55101d";

    /// Logged in as kPlayer, with the built pack as the application folder.
    BareClient();

    /// Runs the loop until nothing is posted and no request is under way; the clock stands still.
    static void settle();
    /// Moves the clock in small steps, settling after each.
    static void wait(int64_t ms);

    ScratchFolder scratch;
    ScriptedServer server;
    Ref<RecordingViews> views = make<RecordingViews>();
};

} // namespace vaq::test
