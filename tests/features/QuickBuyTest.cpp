// The prompts, the goods list and the practice requests against scripted replies.
#include "core/Global.h"
#include "core/Lang.h"
#include "data/player/HeroData.h"
#include "features/goods/ManagerShop.h"
#include "features/heroService/HeroService.h"
#include "features/quickBuy/FightCountManager.h"
#include "features/quickBuy/QuickBuyManager.h"
#include "tests/support/BareClient.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vaq::test {
namespace {
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The managers under test are static or shared, while the scripted replies and the log of views
// come from BareClient.
class Purchases : public testing::Test, public BareClient {};

TEST_F(Purchases, OverlappingDirectPurchasesEachAnswerTheirOwnCaller)
{
    std::vector<std::string> answers;
    // All three purchases are sent before `settle()` runs, so they are under way together. The
    // scripted replies are used up in the order in which they were queued.
    for (const int code : {1502, 205, 1505}) {
        server.replyOnce("shop_buy", Value::object({{"msg", code}}).json());
        // The code is captured by value because the loop variable is gone by the time the answer
        // arrives, whereas `answers` outlives the call to `settle()`.
        QuickBuyManager::quickBuy(QuickBuyManager::SHOP_TYPE_PROP, 202000,
            [&, code](int result) { answers.push_back(std::to_string(code) + ":" + std::to_string(result)); });
    }
    settle();
    // Only 1502 reports success to its caller. The two others report 0, and each raises an alert
    // of its own; the success raises none.
    EXPECT_THAT(answers, ElementsAre("1502:1", "205:0", "1505:0"));
    EXPECT_THAT(views->take(),
        ElementsAre("alert " + getLang("manager.QuickBuyManager_1"), "alert " + getLang("manager.QuickBuyManager_0")));
}

TEST_F(Purchases, RefillPromptsUseTheLastKnownPricesAndCounts)
{
    auto& refills = FightCountManager::Instance();
    EXPECT_EQ(refills.fullPriceEp, 0);
    refills.initPrice(Value::object({{"price_ep", 37}}));
    // A price of 0 is taken as not known and leaves the 37 in place, so the prompt below still
    // names 37.
    refills.initPrice(Value::object({{"price_ep", 0}, {"price_ap", 5}}));
    refills.refreshCount(Value::object({{"epRecCount", 2}}));
    // An empty record must not clear the count of two that came before it.
    refills.refreshCount({});

    refills.notEnoughEp({}, true);
    EXPECT_THAT(views->lastBox.text, testing::StartsWith(getLang("manager.FightCountManager_19") + "37"));
    // A price for this refill is known but no count ever arrived, so none are left to buy. The box
    // is then a plain notice without a button to confirm.
    refills.notEnoughAp();
    EXPECT_EQ(views->lastBox.text, getLang("manager.FightCountManager_17") + getLang("manager.FightCountManager_13"));
    EXPECT_FALSE(views->lastBox.confirm);
}

TEST_F(Purchases, GoodsAreSortedAsNumbersAndKeptUntilWithdrawn)
{
    // Sends one list reply through the manager and returns the ids in the order kept. The
    // manager's list carries over between calls, and the second check relies on that.
    const auto idsAfter = [&](const std::string& list) {
        server.replyOnce("shop_getList", R"({"msg":1501,"list":)" + list + "}");
        ManagerShop::refreshShopRemainTime();
        settle();
        std::vector<int> ids;
        for (const auto& goods : ManagerShop::kiGoodsList)
            ids.push_back(goods->id);
        return ids;
    };
    // Item 1 has its sort key as text. Compared as text, "10" would come before "9"; compared as
    // numbers it comes last. Items 2 and 3 share the key 9 and are ordered by id.
    EXPECT_THAT(idsAfter(R"([{"id":1,"sortId":"10","pageIndex":3,"available":1},
        {"id":3,"sortId":9,"pageIndex":3,"available":1},{"id":2,"sortId":9,"pageIndex":3,"available":1}])"),
        ElementsAre(2, 3, 1));
    // The reply names item 3 alone and marks it unavailable, so it goes. Items 1 and 2 stay
    // although this reply does not mention them.
    EXPECT_THAT(idsAfter(R"([{"id":3,"sortId":9,"pageIndex":3,"available":0}])"), ElementsAre(2, 1));
}

TEST_F(Purchases, ASpeedUpHandsAFinishedPracticeToTheCallersCompletion)
{
    const auto hero = make<HeroData>();
    // Returns which callback ran and the hero's level afterwards. Both callbacks refer to the
    // local `ran`, so `settle()` has to finish before the function returns. The hero is shared
    // between calls and keeps what earlier replies wrote.
    const auto outcomeOf = [&](const std::string& reply) {
        std::string ran;
        server.replyOnce("champion_fastPractice", reply);
        HeroService::practice_faster(
            hero, HeroService::kOneHourOff, [&] { ran += "redraw"; }, [&] { ran += "complete"; });
        settle();
        return ran + " " + std::to_string(hero->level);
    };
    // State 5 means that the practice still runs: the record is written to the hero and the screen
    // is redrawn.
    EXPECT_EQ(
        outcomeOf(R"({"msg":412,"info":{"championId":600001,"level":4,"state":5,"stateEndTime":9000}})"), "redraw 4");
    EXPECT_EQ(outcomeOf(R"({"msg":205})"), "redraw 4");
    EXPECT_THAT(views->take(), ElementsAre(HasSubstr(getLang("manager.QuickBuyManager_1"))));
    // State 0 means that the practice is over. The hero still has level 4 and not the record's 5,
    // because applying the result is left to the caller's completion.
    EXPECT_EQ(
        outcomeOf(R"({"msg":412,"info":{"championId":600001,"level":5,"state":0,"stateEndTime":0}})"), "complete 4");

    server.replyOnce("champion_resetState", R"({"msg":403})");
    HeroService::practice_break(hero);
    settle();
    // The id came with the practice records above, and breaking off the practice must not wipe it.
    EXPECT_EQ(hero->championId, 600001);
}

TEST_F(Purchases, ALevelUpIsReportedOnceAndNotWhenItWasShownAlready)
{
    // Marks the hero as already shown, so the list that follows reports only the other one. The
    // text "600005" and the number 600005 are the same hero and give one entry.
    HeroService::addLevelUpHero(600001);
    HeroService::setLevUpHeros(Value::array({600001, "600005", 600005}));
    EXPECT_THAT(HeroService::getAndClearLevUpHeros(), ElementsAre(600005));
    EXPECT_THAT(HeroService::getAndClearLevUpHeros(), IsEmpty());

    // A later practice of the same hero that ends while the player is away.
    HeroService::setLevUpHeros(Value::array({600001}));
    // The mark made by `addLevelUpHero` covers one report. If it lasted, this second level-up
    // would be swallowed.
    EXPECT_THAT(HeroService::getAndClearLevUpHeros(), ElementsAre(600001));
}
} // namespace
} // namespace vaq::test
