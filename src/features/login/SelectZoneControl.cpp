/*
 * Loads the zones, lets the player pick one and sets the client's server address from it. show()
 * either takes the built-in zone or starts requestZones(), whose reply reaches onZones(); a
 * failure there goes through reconnect(), a usable list through showZones(). The box on the entry
 * panel holds the chosen zone, and enter() reads everything from it. The count of failed tries is
 * static, so it outlives a single screen.
 */
#include "features/login/SelectZoneControl.h"

#include "base/Text.h"
#include "core/Config.h"
#include "core/Funnel.h"
#include "core/IOManager.h"
#include "core/Lang.h"
#include "core/MsgManager.h"
#include "core/Shell.h"
#include "core/So.h"
#include "core/web/HttpService.h"
#include "features/login/SavedLogin.h"
#include "platform/Loop.h"
#include "platform/Random.h"
#include "ui/layout/Parts.h"
#include "ui/sound/GameSoundManager.h"
#include "ui/widgets/Buttons.h"

namespace vaq {

/// One zone, or a blank row.
class ZoneItem : public Sprite {
public:
    explicit ZoneItem(const Ref<UI>& pattern)
        : view_(addCopy(this, pattern))
    {
        show({});
    }

    // Null as long as the item is blank; enter() relies on this to tell that no zone is chosen.
    Value itemData;
    std::string zoneId;
    std::string serverHost;
    int kuaiyongId = 0;

    void show(const Value& zone)
    {
        constexpr int kRecommended = 2;
        itemData = zone;
        zoneId = zone["serverId"].toText();
        serverHost = zone["gameServerURL"].toText();
        kuaiyongId = zone["kuaiyong"].toInt();
        view_->text("child_0")->setText(zone["serverName"].toText());
        view_->child("child_1")->setVisible(zone["features"].toInt() == kRecommended);
        // A blank row has no status, so null is ruled out before the status is compared with 0.
        view_->child("child_2")->setVisible(!zone.isNull() && zone["status"].toInt() == 0);
    }

private:
    Ref<UI> view_;
};

namespace {
// Names both the request and its success to the controller, so the two reports must use the same
// text.
constexpr const char* kListEvent = "请求服务器列表";
constexpr Rect kList{30, 76, 620, 400};
constexpr double kRowPitch = 100;
// Shorter lists are filled up with blank rows: two zones give two filled rows and two blank ones.
constexpr size_t kLeastRows = 4;
constexpr int kEnterGuardMs = 2000;
constexpr Point kVersionSize{300, 40};
constexpr double kVersionX = 12;

Value defaultZone()
{
    return Value::object({{"serverId", "1"}, {"serverName", getLang("functions.login.SelectZoneControl_1")},
        {"gameServerURL", Config::url}, {"features", "2"}, {"status", "1"}});
}

// Finds the zone entered last, or else takes the first. The list must not be empty, and the result
// refers into it, so it is valid only as long as the list is.
const Value& preselected(const Value::Items& zones)
{
    const Value stored = So::getValue(SavedLogin::soLastZone);
    // Earlier versions stored the whole record.
    const Value wanted = stored.isObject() ? stored["serverId"] : stored;
    for (const Value& zone : zones) {
        // With nothing stored no zone may match, so null is ruled out before the numbers are
        // compared.
        if (!wanted.isNull() && zone["serverId"].toInt() == wanted.toInt())
            return zone;
    }
    return zones.front();
}

bool isWebAddress(const std::string& url)
{
    const std::string lower = toLower(url);
    return lower.starts_with("http://") || lower.starts_with("https://");
}
} // namespace

void SelectZoneControl::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    entryPanel_ = skin->group("child_1");
    listPanel_ = skin->group("child_3");
    rowTemplate_ = takeTemplate(entryPanel_, "item");
    rows_ = addScroller(listPanel_, kList);
    showList(false);

    box_ = entryPanel_->add<ZoneItem>(rowTemplate_);
    box_->setName("box");
    // The box is made from the same template as the list rows and stands where the template stood.
    box_->setPosition(rowTemplate_->position());
    // A list without rows would have no way back.
    box_->tapped.connect(this, [this] { showList(rows_->numChildren() > 0); });

    enterButton_ = makeTextButton(entryPanel_, "child_1", "child_0");
    enterButton_->tapped.connect(this, &SelectZoneControl::enter);
    enterButton_->touched.connect(
        this, [] { Config::controller->onEventSuccess(funnelEventId(FunnelStep::ZoneScreenShown), true); });

    EventLanch::lanchEventInitOver.emit();
    const auto version = add<TextField>(kVersionSize.x, kVersionSize.y,
        getLang("functions.login.SelectZoneControl_2") + Config::version, Config::fontName);
    version->setHAlign(HAlign::Left);
    version->setPosition(kVersionX, ViewManager::header);
}

void SelectZoneControl::show(const ViewData&)
{
    Global::soundManager->init();
    Global::soundManager->playLogin();
    // Without an address for the list there is nothing to request, and the built-in zone leads to
    // Config::url as it stands.
    if (Config::serviceListUrl().empty())
        choose(defaultZone());
    else
        requestZones();
    reportFunnel(FunnelStep::ZoneScreenShown);
}

void SelectZoneControl::onResize(double, double)
{
    alignToBottom(skin->child("child_0"));
    moveDown(skin, {"child_1", "child_2", "child_3", "child_4"}, extraHeight() / 2);
}

void SelectZoneControl::requestZones()
{
    Global::viewManager->showLoading();
    const std::string& prefix = Config::serviceListUrlParam;
    // The separator appears only after a prefix: with "p" and a drawn number 7 the query is
    // "p~id=7", without a prefix "id=7".
    const std::string query = (prefix.empty() ? "" : prefix + "~") + "id=" + formatNumber(chance().next());
    const auto http = make<HttpService>();
    http->url = Config::serviceListUrl();
    http->outTime = Config::serverZoneOutTime;
    http->postSring(query, then(&SelectZoneControl::onZones));
    Config::controller->onEvent(kListEvent, query);
}

void SelectZoneControl::onZones(int code, const std::string& text)
{
    // Ends the loading display begun in requestZones() before any of the returns below; a retry
    // starts it anew.
    Global::viewManager->completeLoading();
    if (code != HttpService::CODE_SUCCESS)
        return reconnect();
    // Success here means that the transfer worked; the text may still turn out unreadable and lead
    // to a retry.
    Config::controller->onEventSuccess(kListEvent, true);
    const std::optional<Value> reply = Value::parse(text);
    if (!reply)
        return reconnect();
    MsgManager::processingMsg(*reply);

    Value::Items zones = reply->items();
    // The reply mixes messages with zones. The messages were handled just above, so only zone
    // records are kept.
    std::erase_if(zones, [](const Value& zone) { return !zone.isObject() || zone.has("msg"); });
    if (zones.empty()) {
        // A closed server has said so, and would only say it again.
        if (!Global::isServerClosed)
            reconnect();
        return;
    }
    reconnectCount = 0;
    Config::isIPConnectMode(false);
    showZones(zones);
}

void SelectZoneControl::reconnect()
{
    // Counts failures in a row. If reconnectMaxCount were 3, failures 1 and 2 would retry as
    // before, 3 to 5 would retry in IP mode, and the 6th would reset count and mode and show an
    // alert that is given requestZones() to go on with.
    if (++reconnectCount >= 2 * Config::reconnectMaxCount) {
        reconnectCount = 0;
        Config::isIPConnectMode(false);
        Global::viewManager->alert(
            getLang("functions.login.SelectZoneControl_3"), false, then(&SelectZoneControl::requestZones));
        return;
    }
    if (reconnectCount >= Config::reconnectMaxCount)
        Config::isIPConnectMode(true);
    requestZones();
}

void SelectZoneControl::showZones(const Value::Items& zones)
{
    // Cleared before the return below, so a zone that may not be entered leaves no old rows to
    // open.
    rows_->removeChildren();
    const Value& first = preselected(zones);
    // Only an explicit 0 shuts the zone; a record without the field is open. The box then keeps
    // what it showed before.
    if (first.has("vision") && first["vision"].toInt() == 0) {
        const std::string text =
            first.has("showText") ? first["showText"].toText() : getLang("functions.login.SelectZoneControl_0");
        Global::viewManager->alert(text, false, {}, {}, false);
        return;
    }
    choose(first);

    for (size_t i = 0; i < std::max(zones.size(), kLeastRows); ++i) {
        const auto row = rows_->add<ZoneItem>(rowTemplate_);
        row->setY(static_cast<double>(i) * kRowPitch);
        if (i < zones.size()) {
            row->show(zones[i]);
            // Each row keeps its own copy of the zone, since the list belongs to onZones() and is
            // gone when the player taps.
            row->tapped.connect(this, [this, zone = zones[i]] { choose(zone); });
        }
    }
}

// Changes only what is displayed; the client's address and the stored zone wait for enter().
void SelectZoneControl::choose(const Value& zone)
{
    box_->show(zone);
    showList(false);
}

void SelectZoneControl::showList(bool isListShown)
{
    listPanel_->setVisible(isListShown);
    entryPanel_->setVisible(!isListShown);
}

void SelectZoneControl::enter()
{
    if (box_->itemData.isNull())
        return;
    // Checked before anything is set, so a bad address leaves the former server in place.
    if (!isWebAddress(box_->serverHost)) {
        Global::viewManager->alert(getLang("functions.login.SelectZoneControl_4"));
        return;
    }
    // The address and server ids must be in place before the login choice opens, because the login
    // goes to that server.
    Config::url = box_->serverHost;
    IOManager::http->setUrl(Config::url);
    Config::controller->setGameServerId(box_->zoneId);
    Config::controller->setGameSvrId_KY(box_->kuaiyongId);
    IOManager::addLog("realJoinServer");
    // Only the id is stored; preselected() looks it up in the next list.
    So::save(SavedLogin::soLastZone, box_->zoneId);

    Global::viewManager->addPopUp(Screen::SelectLoginControl);
    removePopUp();
    // Two seconds without the button keep a second tap from entering twice. It must be enabled
    // again, as the player can come back from the login screen.
    enterButton_->setEnabled(false);
    Loop::setTimeout(kEnterGuardMs, then([this] { enterButton_->setEnabled(true); }));
}

} // namespace vaq
