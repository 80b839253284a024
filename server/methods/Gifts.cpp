// The seven login prizes, which start again every week of logins, and the gift codes.
#include "server/model/Deeds.h"
#include "server/model/Events.h"
#include "server/model/Reward.h"

namespace vaq::server {
namespace {

constexpr int kPrizeList = 2001;
constexpr int kReceived = 2002;
constexpr int kReceivedBefore = 2003;
constexpr int kNotDue = 2004;
constexpr int kRedeemed = 2101;
constexpr int kUnknownCode = 2102;
constexpr int kCodeUsedUp = 2103;
constexpr int kCodeExpired = 2104;
constexpr int kRedeemedBefore = 2106;

constexpr int kDays = 7;
constexpr int kLoginPrizeEvent = 1; // of the table `activ_status_config`
// The prize of day 1 is row 4001 and that of day 7 is row 4007.
constexpr int kPrizeOfDayZero = 4000; // of the table `reward`

struct GiftCode {
    enum Use { kOncePerPlayer, kOncePerZone, kExpired };

    std::string_view code;
    int rewardId;
    Use use;
};

constexpr GiftCode kCodes[] = {
    {"WELCOME", 4011, GiftCode::kOncePerPlayer},
    {"FIRST#1", 4012, GiftCode::kOncePerZone},
    {"BETA2025", 4011, GiftCode::kExpired},
};

std::string incomeOf(Call& call, int rewardId)
{
    return call.tables.row("reward", rewardId)["income"].toText();
}

// The player's place in the current week of prizes. Building one may already write: it counts
// today's login if that is still to be done and clears the marks when a new week begins, so each
// user below starts from an up-to-date state.
class Week {
public:
    explicit Week(Call& call)
        : state_(call.state("loginPrizes"))
    {
        // A session that has run past midnight counts as that day's login.
        if (deedsToday(call, Deed::kLoginDay) == 0)
            did(call, {Deed::kLoginDay});
        // The login is counted above first, so that the total includes today. Login days count,
        // not calendar days, so an absence skips no prize. On the ninth login day daysBefore is 8,
        // which gives week 1 and day 2.
        const int daysBefore = static_cast<int>(deedTotal(call, Deed::kLoginDay)) - 1;
        today_ = daysBefore % kDays + 1;
        // Also true for a player without stored state, who thus gets seven empty marks before
        // anything reads them.
        if (state_["week"] != Value(daysBefore / kDays))
            state_ = Value::object({{"week", daysBefore / kDays}, {"received", Value::Items(kDays, 0)}});
    }

    int today() const { return today_; }
    const Value& received() const { return state_["received"]; }
    // Days run from 1 and the marks from 0. The edit goes through the reference straight into the
    // player's state, with no separate save.
    void markToday() { state_.edit("received").editItems()[today_ - 1] = 1; }

private:
    Value& state_;
    int today_;
};

Value getPrizes(Call& call)
{
    const Week week(call);
    Value rewards;
    for (int day = 1; day <= kDays; ++day)
        rewards.push(incomeOf(call, kPrizeOfDayZero + day));
    return record(kPrizeList, {{"rewards", rewards}, {"dailyLoginCount", week.today()}, {"received", week.received()}});
}

Value receive(Call& call)
{
    // The prizes are an event of the hall: below its level, or while it rests, nothing is handed out.
    requireEventOpen(call, kLoginPrizeEvent);
    Week week(call);
    const int day = call.quantity("day", kDays);
    // Looked at before the day itself, so on day 3 a prize taken on day 1 answers kReceivedBefore,
    // while one missed on day 2 answers kNotDue.
    if (week.received()[day - 1].toBool())
        throw Refusal(kReceivedBefore);
    if (day != week.today())
        throw Refusal(kNotDue);
    week.markToday();
    const std::string income = incomeOf(call, kPrizeOfDayZero + day);
    grant(call, income);
    return record(kReceived, {{"income", income}});
}

Value redeem(Call& call)
{
    const std::string& code = call.text("cdkey");
    const auto* gift = std::ranges::find(kCodes, code, &GiftCode::code);
    if (gift == std::end(kCodes))
        throw Refusal(kUnknownCode);
    if (gift->use == GiftCode::kExpired)
        throw Refusal(kCodeExpired);
    const bool isShared = gift->use == GiftCode::kOncePerZone;
    // A code for the whole zone is marked in shared state, where the first player to redeem it
    // uses it up for everybody; other codes are marked in the player's own state.
    Value& used = isShared ? call.shared("giftCodes") : call.state("giftCodes");
    if (used.has(code))
        throw Refusal(isShared ? kCodeUsedUp : kRedeemedBefore);
    used.set(code, true);
    const std::string income = incomeOf(call, gift->rewardId);
    grant(call, income);
    return record(kRedeemed, {{"income", income}});
}

// Today's prize, while it waits, counts on the events hall's icon.
const OnEventTags kTodaysPrize([](Call& call, EventTags& tags) {
    // Shows 1 until today's prize is received, then 0.
    const Week week(call);
    tags[kLoginPrizeEvent] = week.received()[week.today() - 1].toBool() ? 0 : 1;
});

const Method kGetPrizes("login_getRewardList", {}, &getPrizes);
const Method kReceive("login_receive", {"day"}, &receive);
const Method kRedeem("cdkey_enter", {"cdkey"}, &redeem);

} // namespace
} // namespace vaq::server
