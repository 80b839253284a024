// From the zone list to the home screen, with its pop-ups, the mail, the chat and the guides.
#include "features/login/LoginControl.h"
#include "features/login/LoginView.h"
#include "features/login/RegisterControl.h"
#include "server/model/Role.h"
#include "tools/lab/Tour.h"

namespace vaq::test {
namespace {
const TourStop kEntry("Entry",
    {Screen::SelectZoneControl, Screen::SelectLoginControl, Screen::LoginView, Screen::SelectRoleView,
        Screen::NamingBox},
    [](Tour& tour) {
        // Each zone carries the address of the tour's own wire, so whichever one is picked leads
        // to the same test server.
        const auto zone = [&](const char* id, const char* name, int status, int features) {
            return Value::object({{"serverId", id}, {"serverName", name}, {"gameServerURL", tour.wire.url()},
                {"status", status}, {"features", features}});
        };
        // The list has to be prepared before the zone screen is opened. Its three zones differ in
        // status and features, so the opened list shows more than one kind of entry.
        tour.wire.reply("game_activ",
            Value::array({zone("1", "ยอดเมฆา", 1, 2), zone("2", "หุบเขาท้อ", 1, 0), zone("3", "ทะเลทราย", 0, 0)}).json());
        tour.popUp(Screen::SelectZoneControl);
        tour.advance(2000);
        tour.shot(Screen::SelectZoneControl);
        tour.tap("SelectZoneControl/box");
        tour.shot(Screen::SelectZoneControl, "list");
        tour.tap("SelectZoneControl/list/ZoneItem");
        tour.tapText("เข้าสู่ยุทธภพ");
        tour.waitForScreen(Screen::SelectLoginControl);
        tour.shot(Screen::SelectLoginControl);
        tour.tap("child_qj");
        tour.waitForScreen(Screen::LoginView);
        tour.shot(Screen::LoginView);

        const auto login = viewOf<LoginView>(Screen::LoginView);
        // The two forms are swapped by hand for the register picture. showLogin() then brings the
        // login form back, because the next steps fill its fields.
        login->loginControl->setVisible(false);
        login->registerControl->setVisible(true);
        tour.shot(Screen::LoginView, "register");
        login->showLogin();
        // The steps after the login wait for the choice of a role, so this account must not have
        // one yet.
        tour.fill(tour.node("login/name"), "newcomer");
        tour.fill(tour.node("login/password"), kPassword);
        tour.tap("btn_login");
        tour.waitForScreen(Screen::SelectRoleView);
        tour.shot(Screen::SelectRoleView);
        tour.tap("SelectRoleView/child_3");
        tour.waitForScreen(Screen::NamingBox);
        tour.shot(Screen::NamingBox);
    });

const TourStop kHome("Home",
    {Screen::Lobby, Screen::HomeView, Screen::HomeAnimation, Screen::NoticeView, Screen::VipDetailBox,
        Screen::SettingsView, Screen::LoginAwardView, Screen::ExitBox},
    [](Tour& tour) {
        // The stamina is spent on the server before the client enters, so the home screen comes up
        // with the meter already lowered.
        tour.enterAs(kVeteran, [](server::Call& call) { server::Role(call).pay(server::Meter::Stamina, 24, 0); });
        // The home screen is shot after 15 seconds and its animation 2 seconds later. The second
        // picture depends on the sum of both, so a change to one wait moves it too.
        tour.advance(15'000);
        tour.shot(Screen::HomeView);
        tour.advance(2'000);
        tour.shot(Screen::HomeAnimation);
        for (const Screen screen : {Screen::NoticeView, Screen::VipDetailBox, Screen::SettingsView}) {
            tour.popUp(screen);
            tour.shot(screen);
            // Each pop-up is removed before the next one opens, so that every picture shows a
            // single one over the home screen.
            Global::viewManager->removePopUp(screen);
        }
        tour.popUp(Screen::LoginAwardView);
        tour.shot(Screen::LoginAwardView);
        tour.tap("tab_2");
        tour.shot(Screen::LoginAwardView, "code");
        Global::viewManager->removePopUp(Screen::LoginAwardView);
        tour.swipe(tour.node("MenuBar/list"), 0, -380);
        tour.advance(1000);
        tour.shot(Screen::Lobby);
        // The reply is set before going back, so that the exit box has a fixed answer to show
        // instead of whatever the player's state would give.
        tour.wire.reply("player_status", R"({"freeJob":2})");
        tour.back();
        tour.waitForScreen(Screen::ExitBox);
        tour.shot(Screen::ExitBox);
    });

const TourStop kLockedHome("LockedHome", {Screen::HomeView}, [](Tour& tour) {
    // A beginner is entered here in place of the veteran, since the picture is to show the parts
    // of the home screen that are still locked.
    tour.enterAs("มือใหม่");
    tour.advance(3000);
    tour.shot(Screen::HomeView, "locked");
});

const TourStop kMail("Mail", {Screen::MessageView}, [](Tour& tour) {
    tour.enterAs();
    tour.show(Screen::MessageView);
    // The letters are found by their titles, so the player's mailbox must hold both of them under
    // exactly these texts.
    tour.tapText("ของขวัญต้อนรับ");
    tour.shot(Screen::MessageView);
    tour.tapText("จดหมายจากอาจารย์");
    tour.shot(Screen::MessageView, "letter");
    tour.tap("MessageView/child_5");
    tour.shot(Screen::MessageView, "robberies");
});

const TourStop kChat("Chat", {Screen::ChatRoom, Screen::AddHornBox, Screen::ChatView}, [](Tour& tour) {
    tour.enterAs();
    tour.show(Screen::ChatRoom);
    // Seven skips of 46 seconds keep the room open for 322 seconds before the player writes
    // anything.
    for (int turn = 0; turn < 7; ++turn)
        tour.skip(46'000);
    tour.fill(tour.node("ChatRoom/StageTextInput"), "สวัสดีทุกท่าน มีใครจะไปประลองด้วยกันไหม");
    tour.tapText("ส่ง");
    // This second text is typed but not sent, so one picture shows both a message in the room and
    // a filled input field.
    tour.fill(tour.node("ChatRoom/StageTextInput"), "เจอกันที่ลานประลอง");
    tour.advance(1000);
    tour.shot(Screen::ChatRoom);
    tour.popUp(Screen::AddHornBox);
    tour.shot(Screen::AddHornBox);
    tour.tap("AddHornBox/child_11");
    tour.show(Screen::ChatView);
    tour.shot(Screen::ChatView);
});

const TourStop kStrategy("Strategy", {Screen::StrategyView}, [](Tour& tour) {
    tour.enterAs();
    tour.tap("MenuBar/child_8");
    tour.waitForScreen(Screen::StrategyView);
    tour.shot(Screen::StrategyView);
    tour.tapText("โรงเตี๊ยมและจดหมาย");
    tour.tap("StrategySubItem/img_title", 1);
    tour.shot(Screen::StrategyView, "topic");
});
} // namespace
} // namespace vaq::test
