/*
 * Fills the challenge tab from the arena reply and starts a fight when a row asks for one. One
 * list holds the top entries and, after them, the opponents; the kind given to each entry decides
 * how its row looks. A challenge first checks and lowers the player's ap, then asks the server,
 * and the reply's record opens the war scene. The player's own row lies outside the list and is
 * refreshed separately.
 */
#include "features/arena/ArenaList.h"

#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/handover/FightViewData.h"
#include "data/player/Player.h"
#include "features/arena/ArenaView.h"
#include "features/arena/BootomItem.h"
#include "features/quickBuy/FightCountManager.h"
#include "features/war/WarData.h"
#include "ui/layout/Parts.h"

namespace vaq {
namespace {
constexpr Point kListPlace{22, 0};
constexpr double kSplitGap = 20;
constexpr double kTopMargin = 10 + 60;
constexpr int kRefused = -1;
} // namespace

void ArenaList::showUI(const Ref<UI>& group)
{
    skin = group; // built on the arena's own layout
    isNeedSkin = false;
    // The template is taken out before the list is built, since every row the list makes is copied
    // from it.
    const Ref<UI> pattern = takeTemplate(group, "row");
    rowHeight_ = pattern->height();
    splitBar_ = group->child("img_split");
    splitBar_->setVisible(false);
    splitBar_->setWidth(pattern->width());

    // The list calls this whenever it needs another row, so the handler is connected once per row
    // and not once per entry.
    list_ = group->add<List<ArenaEntry>>(
        kListWidth, kListHeight, ListLayout{ArenaItem::kWidth, ArenaItem::kHeight}, [this, pattern] {
            const auto row = make<ArenaItem>(pattern);
            row->challengeRequested.connect(this, &ArenaList::challenge);
            return row;
        });
    list_->setName("arenaList");
    list_->setPosition(kListPlace);

    ownRow_ = make<BootomItem>();
    ownRow_->showUI(group->group("ownRow"));
}

void ArenaList::onResize(double, double)
{
    // All extra height goes to the list, and the own row moves down by the same amount to stay
    // beneath it.
    moveDown(skin, {"ownRow"}, extraHeight());
    list_->setSize(kListWidth, kListHeight + extraHeight());
}

void ArenaList::show(const ViewData& data)
{
    const Value& reply = data.value();
    isCurrPlay_ = false;
    std::vector<ArenaEntry> items;
    for (const Value& entry : reply["top"].items()) {
        items.push_back({ArenaEntry::kTop, entry});
        if (entry["playerId"].toInt64() == Global::player->playerId)
            isCurrPlay_ = true;
    }
    // As long as no opponent has been added, the list is exactly as long as the top. With 10 top
    // entries the first fighter meets size 10 and becomes kFirstOpponent; the next meets 11 and is
    // a plain kOpponent.
    for (const Value& entry : reply["fighters"].items())
        items.push_back(
            {items.size() == reply["top"].items().size() ? ArenaEntry::kFirstOpponent : ArenaEntry::kOpponent, entry});
    list_->setItems(std::move(items));
    scrollToOpponents();
    ownRow_->show(reply["info"]);
}

void ArenaList::scrollToOpponents()
{
    splitBar_->setY(11 * rowHeight_ + kSplitGap);
    double target = splitBar_->y() - rowHeight_ - kTopMargin;
    // The target is held to the scroll limit, except when that limit is 0. The items must be set
    // beforehand, as the limit belongs to the filled list.
    if (const double most = list_->maxScrollY(); most != 0)
        target = std::min(target, most);
    list_->setScrollY(target);
}

void ArenaList::changeHeroSpace(const Value& reply)
{
    ownRow_->changeHeroSpace(reply);
}

void ArenaList::challenge(int otherId)
{
    if (Global::player->ap <= 0) {
        FightCountManager::Instance().notEnoughAp([] { ArenaView::refAp(); });
        return;
    }
    // Counted down before the reply arrives, so with 1 ap left a quick second tap already meets 0
    // and gets the offer to buy more.
    --Global::player->ap;
    ArenaView::refAp();
    Service::Instance().fight_newArena(then(&ArenaList::onChallenge), otherId);
}

void ArenaList::onChallenge(const std::string& text)
{
    const Value reply = Parser::parse(text);
    // The has() test makes sure that a msg was really sent and that the number does not come from
    // a missing field.
    if (reply["msg"].toInt() == kRefused && reply.has("msg")) {
        Global::viewManager->floatTip(getLang("functions.arena.newArena.ArenaItem_2"));
        return;
    }
    if (!reply["info"].isObject())
        return; // no battle without its record
    const auto fight = Global::viewManager->fighViewData();
    fight->overView = Screen::WarResult;
    fight->callback = [](const std::string& result) { ArenaView::Instance->warEndCallBack(result); };
    fight->fightData = make<WarData>();
    fight->fightData->initWarData(reply["info"], WarData::kArena);
    Global::viewManager->addPopUp(Screen::WarScene, fight);
}

} // namespace vaq
