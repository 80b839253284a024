#include "server/campaign/Lottery.h"

#include "server/model/Deeds.h"
#include "server/model/Reward.h"
#include "server/model/Role.h"

namespace vaq::server {
namespace {
constexpr int kLottery = 1401;
constexpr int kPrizeDrawn = 1402;
constexpr int kNoLottery = 1403;
constexpr int kNoGoldToSpin = 1404;

constexpr int kPrizes = 8;
constexpr int kSpinPrices[] = {0, 10, 20, 40};
constexpr int kSpinsUsedUp = 10000;
// The rows of the table `reward` that hold the prizes: eight places, each with its choices.
constexpr int kFirstPrizeRow = 1400;
constexpr int kChoices = 4;

std::string partOf(int type)
{
    return "lottery" + std::to_string(type);
}

Value& openLottery(Call& call)
{
    Value& lottery = call.state(partOf(call.number("lotteryType")));
    if (lottery["prizes"].size() == 0)
        throw Refusal(kNoLottery);
    return lottery;
}

bool isUsedUp(const Value& lottery)
{
    return lottery["spins"].toInt() >= std::ssize(kSpinPrices);
}

int countOf(const Value& lottery)
{
    return isUsedUp(lottery) ? kSpinsUsedUp : lottery["spins"].toInt();
}

int priceOf(const Value& lottery)
{
    return isUsedUp(lottery) ? 0 : kSpinPrices[lottery["spins"].toInt()];
}

Value prizeList(Call& call)
{
    const Value& lottery = openLottery(call);
    return record(kLottery, {{"list", lottery["prizes"]}, {"lotcount", countOf(lottery)}, {"cost", priceOf(lottery)}});
}

// The client takes the price off its own gold when it shows the prize, and takes the balance that the reply tells
// with the price added back until then: so the reply tells it always, even when a prize of gold made up the price.
Value spin(Call& call)
{
    Value& lottery = openLottery(call);
    if (isUsedUp(lottery))
        throw Refusal(kNoLottery);
    if (call.number("lotcount") != countOf(lottery))
        throw Refusal(kBadRequest); // the player was shown another price
    Role(call).pay(Currency::Cash, priceOf(lottery), kNoGoldToSpin);

    Value::Items& left = lottery.edit("left").editItems();
    const auto drawn = left.begin() + call.chance.below(static_cast<int>(left.size()));
    const std::string prize = drawn->toText();
    left.erase(drawn);
    lottery.set("spins", lottery["spins"].toInt() + 1);
    grant(call, prize);
    did(call, {"lotterySpin"});
    const Role role(call);
    return record(kPrizeDrawn,
        {{"got", prize}, {"lotcount", countOf(lottery)}, {"nextCost", priceOf(lottery)}, {"canchoose", 0},
            {"nowCoin", role.amount(Currency::Coin)}, {"nowCash", role.amount(Currency::Cash)}});
}

Value close(Call& call)
{
    openLottery(call) = Value::object();
    return record(kNoLottery);
}

const Method kPrizeList("lottery_prizeList", {"lotteryType"}, &prizeList);
const Method kGetPrize("lottery_getPrize", {"lotteryType", "prizeID", "lotcount"}, &spin);
const Method kEnd("lottery_end", {"lotteryType", "lotteryID"}, &close);
} // namespace

Value offerLottery(Call& call, LotteryType type)
{
    Value prizes;
    for (int place = 0; place < kPrizes; ++place)
        prizes.push(call.tables.row("reward", kFirstPrizeRow + place * 10 + call.chance.below(kChoices))["income"]);
    call.state(partOf(static_cast<int>(type))) = Value::object({{"prizes", prizes}, {"left", prizes}, {"spins", 0}});
    return record(kLottery);
}

} // namespace vaq::server
