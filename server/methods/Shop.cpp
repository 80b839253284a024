// The shop's goods and recruitment offers. Reports the deeds "boughtGoods" and "recruited".
#include "base/Durations.h"
#include "base/Text.h"
#include "server/Call.h"
#include "server/model/Days.h"
#include "server/model/Deeds.h"
#include "server/model/Heroes.h"
#include "server/model/Items.h"
#include "server/model/Records.h"
#include "server/model/Reward.h"
#include "server/model/Role.h"

namespace vaq::server {
namespace {
constexpr int kGoodsList = 1501;
constexpr int kItemBought = 1502;
constexpr int kNoGold = 1503;
constexpr int kNoCoins = 1504;
constexpr int kNotOnOffer = 1505;
constexpr int kGoodsBought = 1506;
constexpr int kLimitReached = 1507;
constexpr int kVipTooLow = 1508;
constexpr int kRecruited = 1509;
constexpr int kRecruitList = 1510;

// These numbers are the buyType that goodsRow sends to the client and that comes back in each
// purchase, so coins must stay 1 and gold 2.
enum BuyType { kWithCoins = 1, kWithGold };
enum FreeStatus { kFree, kWaiting, kNoFreeLeft };
// Goods take their page from the table, while recruitment offers share this one.
constexpr int kRecruitPage = 6;
constexpr int kMostAtOnce = 99;

// One counter per goods id, so id 7 counts under "goods7". sell reports under this name and
// isWithinLimit reads it back; with a changed form, purchases already counted would no longer be
// found.
std::string purchaseDeed(const Value& goods)
{
    return "goods" + goods["id"].toText();
}

bool isWithinLimit(Call& call, const Value& goods, int count)
{
    // A nonzero "daily" measures the limit against today's purchases, otherwise against all
    // purchases ever made. A limit of 0 means unlimited. With a limit of 5 and 3 bought, 2 more
    // pass (3 + 2 <= 5) and 3 more do not.
    const auto bought = (goods["daily"].toInt() ? deedsToday : deedTotal)(call, purchaseDeed(goods));
    return goods["limit"].toInt() == 0 || bought + count <= goods["limit"].toInt();
}

Value goodsRow(Call& call, const Value& goods, int sortId)
{
    // The texts come from the "prop" row, else from the "ki" row with the same id, else from the
    // goods row itself, so goods that are no item, such as a pack, still show a name.
    const Value& prop = call.tables.find("prop", goods["id"].toInt());
    const Value& item = prop.isMissing() ? call.tables.find("ki", goods["id"].toInt()) : prop;
    const Value& look = item.isMissing() ? goods : item;
    // "available" asks whether one more unit fits the limit. A row with a coin price is listed for
    // coins even if it also has a gold price.
    return Value::object({{"id", goods["id"]}, {"name", look["name"]}, {"comment", look["comment"]},
        {"resource", item.isMissing() ? goods["resource"] : item["icon"]}, {"pageIndex", goods["page"]},
        {"buyType", goods["coin"].toInt() > 0 ? kWithCoins : kWithGold}, {"coin", goods["coin"]},
        {"cash", goods["cash"]}, {"hot", goods["hot"]}, {"vipLevLimit", goods["vipLevLimit"]},
        {"available", isWithinLimit(call, goods, 1) ? 1 : 0}, {"sortId", sortId}});
}

/// Charges for `count` of the goods and hands them over; answers them as a reward text.
std::string sell(Call& call, int goodsId, int buyType, int count)
{
    const Value& goods = call.tables.find("shop_goods", goodsId);
    // Any buyType other than the two known ones leaves the price at 0 and is refused below as not
    // on offer, just like goods with no price in the chosen currency.
    const int64_t price = buyType == kWithGold ? goods["cash"].toInt()
        : buyType == kWithCoins                ? goods["coin"].toInt()
                                               : 0;
    Role role(call);
    if (price <= 0)
        throw Refusal(kNotOnOffer);
    if (role.vipLevel() < goods["vipLevLimit"].toInt())
        throw Refusal(kVipTooLow);
    // The whole count must fit the limit; a purchase is not cut down to what is left. This stands
    // before the payment, so a refusal here costs nothing.
    if (!isWithinLimit(call, goods, count))
        throw Refusal(kLimitReached);
    // The price check has already ruled out unknown types, so the other branch can only mean
    // coins.
    if (buyType == kWithGold)
        role.pay(Currency::Cash, price * count, kNoGold);
    else
        role.pay(Currency::Coin, price * count, kNoCoins);

    // Goods without an "income" text are the item itself: id 12 bought 3 times gives "obj#12#3".
    // Otherwise the text is repeated once per unit, so "obj#5#10" bought twice gives
    // "obj#5#10;obj#5#10".
    const std::string pack = goods["income"].toText();
    const std::string income = pack.empty() ? "obj#" + std::to_string(goodsId) + "#" + std::to_string(count)
                                            : join(std::vector(static_cast<size_t>(count), pack), ";");
    grant(call, income);
    // Both deeds carry the count, so buying 10 uses up 10 of the limit. The first feeds
    // isWithinLimit; the second has one name for all goods and gives the goods id as its subject.
    did(call, {purchaseDeed(goods), count});
    did(call, {"boughtGoods", count, goodsId});
    return income;
}

Value buyGoods(Call& call)
{
    const std::string income =
        sell(call, call.number("shopID"), call.number("buyType"), call.quantity("buyCount", kMostAtOnce));
    // The balance is read after sell has returned, so it already reflects the price and the goods.
    return Value::array({record(kGoodsBought, {{"income", income}}), balanceRecord(call)});
}

// Goes through the same sell as buyGoods, so both methods share prices, limits and counters; just
// the reply differs, leaving out the income.
Value buyItem(Call& call)
{
    sell(call, call.number("itemId"), call.number("buyType"), call.quantity("num", kMostAtOnce));
    return record(kItemBought);
}

/// The calling player's standing with one recruitment offer.
class Recruitment {
public:
    // Keeps references to the call and to the offer's table row, so both must outlive the object.
    // The offer's id as text keys its cool-down and its deed counts, which keeps offers apart from
    // each other.
    Recruitment(Call& call, const Value& offer)
        : call_(call)
        , offer_(offer)
        , key_(offer["id"].toText())
    {
    }

    Value row() const
    {
        std::vector<std::string> qualities;
        for (const auto& [quality, percent] : odds())
            qualities.push_back(std::to_string(quality));
        // "probability" is the percentage of the last pair in "odds", so the order of pairs in the
        // table matters and the list must not be empty.
        const Value token =
            Value::object({{"id", offer_["id"]}, {"qualities", join(qualities, "-")}, {"remFreeCount", freeLeft()},
                {"dailyFreeCount", offer_["free"]}, {"probability", odds().back().second}, {"freeStatus", status()}});
        return Value::object({{"id", offer_["id"]}, {"name", offer_["name"]}, {"pageIndex", kRecruitPage},
            {"buyType", kWithGold}, {"cash", offer_["cash"]}, {"available", 1}, {"sortId", offer_["id"]},
            {"cdtime", offer_["cdtime"]}, {"remMilliSecs", shownWait()}, {"heroToken", token}});
    }

    /// Takes a free recruit or the price; answers the hero's record 1103.
    Value recruit()
    {
        // A free recruit that is due is used up before any gold is asked for. A paid one changes
        // neither the cool-down nor the day's free count.
        if (status() == kFree) {
            call_.state("recruitFreeAt").set(key_, call_.now + offer_["cdtime"].toInt64());
            did(call_, {"freeRecruit" + key_});
        } else {
            Role(call_).pay(Currency::Cash, offer_["cash"].toInt(), kNoGold);
        }
        // The draw must come before "recruit" is reported: draw gives the first hero only while
        // that count is 0, and reporting earlier would mean it is never given.
        const int heroId = draw();
        did(call_, {"recruit" + key_});
        did(call_, {"recruited", 1, heroId});
        return grantHero(call_, heroId);
    }

private:
    std::vector<std::pair<int, int>> odds() const { return pairsOf(offer_["odds"].toText()); }
    int64_t freeLeft() const { return offer_["free"].toInt() - deedsToday(call_, "freeRecruit" + key_); }

    /// Milliseconds until the next free recruit.
    int64_t wait() const
    {
        // The later of two ends decides: the cool-down, and midnight once today's free recruits
        // are used up. With 5 minutes of cool-down, none left and 2 hours to midnight, the wait is
        // 2 hours.
        const int64_t coolDown = waitLeft(call_, call_.state("recruitFreeAt"), key_, offer_["cdtime"].toInt64());
        return std::max(coolDown, freeLeft() > 0 ? 0 : call_.msUntilNextDay());
    }

    /// The client counts whole seconds and asks again at zero, so it must not get there early.
    int64_t shownWait() const { return wait() > 0 ? (wait() + kSecondMs - 1) / kSecondMs * kSecondMs : 0; }

    /// An offer with one free recruit a day always counts down to the next.
    FreeStatus status() const
    {
        if (wait() == 0)
            return kFree;
        return freeLeft() > 0 || offer_["free"].toInt() == 1 ? kWaiting : kNoFreeLeft;
    }

    int drawQuality() const
    {
        // Each percentage is taken off the roll until it falls below zero. With odds of 70, 25 and
        // 5, a roll of 82 leaves 12 and then -13, which picks the second quality.
        int roll = call_.chance.below(100);
        for (const auto& [quality, percent] : odds()) {
            if ((roll -= percent) < 0)
                return quality;
        }
        // Reached when the percentages add up to less than 100 and the roll lies beyond them; the
        // first quality takes the remainder.
        return odds().front().first;
    }

    int draw() const
    {
        // The guide needs the first recruit to be a whole new hero.
        const int first = offer_["firstHero"].toInt();
        // Applies once per offer, and not to a player who already has that hero; they get an
        // ordinary draw.
        if (first != 0 && deedTotal(call_, "recruit" + key_) == 0 && !Heroes(call_).find(first))
            return first;

        const int quality = drawQuality();
        std::vector<int> pool;
        for (const Value& hero : call_.tables.rows("champion")) {
            // The table holds several rows for a hero, so just the level 1 row whose id equals its
            // skinId counts. Other rows would raise that hero's chance.
            const bool isFirstRow = hero["level"].toInt() == 1 && hero["id"] == hero["skinId"];
            if (isFirstRow && hero["quality"].toInt() == quality && hero["soulPropId"].toInt() == 0)
                pool.push_back(hero["id"].toInt());
        }
        // Every hero in the pool is equally likely. Each quality named in "odds" needs at least
        // one matching row, or there is nothing to pick from.
        return pool.at(call_.chance.below(static_cast<int>(pool.size())));
    }

    Call& call_;
    const Value& offer_;
    std::string key_;
};

Value recruit(Call& call)
{
    const Value& offer = call.tables.find("shop_recruit", call.number("shopID"));
    if (offer.isMissing() || call.number("buyType") != kWithGold)
        throw Refusal(kNotOnOffer);
    const Value gained = Recruitment(call, offer).recruit();
    const Value entry = Value::object({{"champId", gained["championId"]}, {"cardInc", gained["cardInc"]}});
    return Value::array(
        {record(kRecruited, {{"cardInc", gained["cardInc"]}, {"list", Value::array({entry})}}), balanceRecord(call)});
}

Value getList(Call& call)
{
    Value goods = Value::array();
    // The size before each push serves as sortId, so goods are numbered 0, 1, 2 in table order.
    for (const Value& row : call.tables.rows("shop_goods"))
        goods.push(goodsRow(call, row, goods.size()));
    Value offers = Value::array();
    for (const Value& row : call.tables.rows("shop_recruit"))
        offers.push(Recruitment(call, row).row());
    return Value::array({record(kGoodsList, {{"list", goods}}), record(kRecruitList, {{"list", offers}})});
}

const Method kGetList("shop_getList", {}, &getList);
const Method kBuyGoods("shop_buySpecific", {"shopID", "buyType", "buyCount"}, &buyGoods);
const Method kBuyItem("shop_buy", {"itemId", "buyType", "num"}, &buyItem);
const Method kRecruit("shop_heroToken_buy", {"shopID", "buyType"}, &recruit);
// The sample world sells no hero outright.
const Method kBuyHero(
    "shop_buyHeroSpecific", {"shopID", "buyType", "buyCount"}, [](Call&) { return record(kNotOnOffer); });
} // namespace
} // namespace vaq::server
