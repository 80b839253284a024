/*
 * Joins the arena's three tabs and keeps what they share: the last reply, the open tab and the
 * lines for score, rank and challenges. Opening the screen reads heroes, player and arena one
 * after the other, and only the arena's reply draws anything. The tabs and the fight list reach
 * back through the static refAp and refScore, which work on the current Instance. A call to show
 * that carries a ChangeHeroData is instead a line-up choice, which is sent to the server.
 */
#include "features/arena/ArenaView.h"

#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/manager/ManagerHero.h"
#include "data/manager/ManagerPlayer.h"
#include "data/player/Player.h"
#include "features/arena/ArenaList.h"
#include "features/arena/ArenaPrizes.h"
#include "features/arena/BootomItem.h"
#include "features/lineUp/ChangeHeroData.h"
#include "features/quickBuy/FightCountManager.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {

// The day's or level's limit is not kept here but looked up by the player's present level; a level
// without a row in the table gives 0.
int mostChallenges()
{
    const auto row = ManagerPlayer::getRoleLevelModel(RoleLevelTemplate::idOf(Global::player->level));
    return row ? row->ap : 0;
}
} // namespace

// Does nothing while there is no arena view or its skin is not built yet, so callers need not
// check.
void ArenaView::refAp()
{
    if (Instance && Instance->skin)
        Instance->writeAp();
}

void ArenaView::refScore()
{
    if (Instance)
        Instance->askScore();
}

void ArenaView::showUI(const Ref<UI>& group)
{
    // Has to come first, since everything below is looked up in the skin that it provides.
    SkinView::showUI(group);
    noValueImg = skin->child("img_noHistory");
    noValueImg->setVisible(false);

    challengeList_ = make<ArenaList>();
    challengeList_->showUI(skin->group("challenge"));
    exchangeList_ = make<ExchangeList>();
    exchangeList_->showUI(skin->group("exchange"));
    historyList_ = make<HistoryList>();
    historyList_->showUI(skin->group("history"));

    // The order of this table matters: showTab marks the button at index i for tab i + 1, so the
    // three tab values must run 1, 2, 3 in this order.
    for (const auto& [normal, chosen, tab] : {std::tuple{"tab_challenge", "tab_challenge_on", kChallenge},
             std::tuple{"tab_exchange", "tab_exchange_on", kExchange},
             std::tuple{"tab_history", "tab_history_on", kHistory}}) {
        const auto button = makeToggle(skin, normal, chosen);
        // The tab is copied into the handler under its own name because C++17 does not let a
        // lambda capture a structured binding directly. A tap on the open tab asks for nothing
        // again.
        button->released.connect(this, [this, tab = tab] {
            if (tab != tab_)
                showTab(tab);
        });
        tabs_.push_back(button);
    }
    onTouchEnd(skin->child("btn_score"), this, &ArenaView::askScore);
    const auto refill = makeButton(skin, "btn_addAp");
    refill->released.connect(this, &ArenaView::buyChallenges);
    refillButton_ = refill;
}

void ArenaView::onResize(double width, double height)
{
    lengthen(skin, {"bg_tabs"}, extraHeight());
    challengeList_->onResize(width, height);
    exchangeList_->onResize(width, height);
    historyList_->onResize(width, height);
}

void ArenaView::show(const ViewData& data)
{
    if (const auto change = data.record<ChangeHeroData>())
        return changeLineUp(change);
    refresh();
}

// Starts the chain of reads. Each step waits for the one before, so onInfo finds the heroes and
// the player already renewed when it writes name and ap.
void ArenaView::refresh()
{
    ManagerHero::refreshHeroData(then([this] { readPlayerAndArena(); }));
}

void ArenaView::readPlayerAndArena()
{
    ManagerPlayer::refreshPlayerData(then([this] { Service::Instance().newarena_getInfo(then(&ArenaView::onInfo)); }));
}

void ArenaView::onInfo(const std::string& text)
{
    const Value reply = Parser::parse(text);
    if (!reply["info"].isObject())
        return; // keeps what it showed
    // Kept so that going back to the challenge tab can draw the list without another request.
    reply_ = reply;
    info_ = reply["info"];
    skin->text("txt_name")->setText(Global::player->name);
    skin->text("txt_arenaScore")->setText(std::to_string(info_["score"].toInt64()));
    skin->text("txt_standing")->setText(ArenaItem::getNewTopNum(info_["topNum"].toInt()));
    writeAp();
    // The refill button is hidden just when the player's ap equals the level's limit.
    refillButton_->setVisible(Global::player->ap != mostChallenges());
    Global::player->topNum = info_["topNum"].toInt();
    // Draws the open tab again. For exchange and history this sends their own request as well.
    showTab(tab_);
}

void ArenaView::writeAp()
{
    skin->text("txt_challenges")->setText(std::to_string(Global::player->ap) + "/" + std::to_string(mostChallenges()));
}

// Hides everything first and then shows one tab, so the "no history" picture cannot linger on
// another tab after a switch. The challenge list is drawn from the kept reply and stays as it is
// before the first one arrives.
void ArenaView::showTab(Tab tab)
{
    tab_ = tab;
    challengeList_->skin->setVisible(false);
    exchangeList_->container()->setVisible(false);
    historyList_->container()->setVisible(false);
    noValueImg->setVisible(false);
    if (tab == kChallenge) {
        challengeList_->skin->setVisible(true);
        if (!reply_.isNull())
            challengeList_->show(reply_);
    } else if (tab == kExchange) {
        exchangeList_->container()->setVisible(true);
        exchangeList_->show({});
    } else {
        historyList_->container()->setVisible(true);
        historyList_->show({});
    }
    for (int index = 0; index < static_cast<int>(tabs_.size()); ++index)
        tabs_[index]->setSelected(index + 1 == tab);
}

// A choice without a hero is turned down with a message. The server counts places from 1, so
// position 2 is sent as 3.
void ArenaView::changeLineUp(const Ref<ChangeHeroData>& change)
{
    if (!change->heroData) {
        Global::viewManager->alert(getLang("functions.arena.newArena.ArenaView_0"));
        return;
    }
    Service::Instance().newarena_toggleActiveChampion(
        then(&ArenaView::onLineUpChanged), change->position + 1, change->unitName());
}

void ArenaView::onLineUpChanged(const std::string& text)
{
    const Value reply = Parser::parse(text);
    if (challengeList_->isCurrPlay())
        return readPlayerAndArena(); // the player's top row shows the line-up too
    // Otherwise only the own row changes, and the list keeps its scroll position. A reply that is
    // no object is passed on as one with state 0, so the row always gets an object.
    challengeList_->changeHeroSpace(reply.isObject() ? reply : Value::object({{"state", 0}}));
}

void ArenaView::askScore()
{
    Service::Instance().newarena_getScore(then([this](const std::string& text) {
        const Value reply = Parser::parse(text);
        // Without a score in the reply the old number stays.
        if (!reply.has("score"))
            return;
        skin->text("txt_arenaScore")->setText(std::to_string(reply["score"].toInt()));
        challengeList_->refScore(reply["score"].toInt());
    }));
}

void ArenaView::buyChallenges()
{
    // Goes back to the player read and not to the start of the chain: ap and the arena change
    // here, while the heroes do not.
    FightCountManager::Instance().notEnoughAp(then([this] { readPlayerAndArena(); }), true);
}

} // namespace vaq
