// The level ranking: a week's run, at whose end every player who looked at the board gets the prize of the place
// that they last held there, by mail.
#include "server/methods/EventRuns.h"
#include "server/methods/LevelRanks.h"
#include "server/model/Days.h"
#include "server/model/Events.h"
#include "server/model/Inbox.h"

namespace vaq::server {
namespace {

constexpr int kEvent = 9; // of `activ_status_config`
constexpr int kRanking = 3002;
constexpr int kPrizes = 3001;
constexpr int kRunDays = 7;
constexpr int kShown = 20;

const Value& prizeOfPlace(Call& call, int place)
{
    for (const Value& row : call.tables.rows("activ_levelrank")) {
        if (row["minLev"].toInt() <= place && place <= row["maxLev"].toInt())
            return row;
    }
    static const Value none;
    return none;
}

/// Mails the prize of an earlier run once, when the player first comes back after it.
Value& rankState(Call& call, const EventRun& run)
{
    Value& state = call.state("levelRank");
    // Paid once the clock passes the run, never for one that it went back to.
    if (state.has("run") && isLaterPeriod(call, state, "run", run.number, run.days * kDayMs)
        && state["place"].toInt() > 0) {
        const Value& prize = prizeOfPlace(call, state["place"].toInt());
        if (!prize.isMissing()) {
            sendMail(call, "รางวัลจัดอันดับระดับ",
                "การจัดอันดับระดับรอบที่แล้วจบลง ท่านได้อันดับที่ " + state["place"].toText() + " นี่คือรางวัลของท่าน",
                prize["income"].toText());
        }
    }
    return runState(call, "levelRank", run);
}

Value getList(Call& call)
{
    requireEventOpen(call, kEvent);
    const EventRun run = currentRun(call, kRunDays);
    Value& state = rankState(call, run);
    Value list = Value::array();
    for (const RankEntry& entry : levelRanking(call, kShown)) {
        list.push(Value::object({{"avatar", entry.avatar}, {"name", entry.name}, {"level", entry.level},
            {"quality", entry.quality}, {"fiveElem", entry.fiveElem}}));
    }
    const int place = levelRankOf(call);
    state.set("place", place);
    return record(kRanking, {{"levelRankList", list}, {"playerLevelRank", place}, {"time", run.msLeft(call)}});
}

Value getPrizes(Call& call)
{
    requireEventOpen(call, kEvent);
    Value list = Value::array();
    for (const Value& row : call.tables.rows("activ_levelrank")) {
        list.push(Value::object({{"icon", row["icon"]}, {"name", row["name"]}, {"income", row["income"]},
            {"minLev", row["minLev"]}, {"maxLev", row["maxLev"]}}));
    }
    return record(kPrizes, {{"levelRankConfig", list}});
}

const Method kList("activ_levelRank_list", {}, &getList);
const Method kConfig("activ_levelRank_config", {}, &getPrizes);

} // namespace
} // namespace vaq::server
