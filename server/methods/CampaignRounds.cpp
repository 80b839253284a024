// The campaign's chapters and rounds: what is open, and entering, giving up and finishing a run.
#include "server/campaign/Campaign.h"
#include "server/campaign/Lottery.h"
#include "server/fight/Waves.h"
#include "server/model/Deeds.h"
#include "server/model/NewPlayer.h"
#include "server/model/Records.h"
#include "server/model/Reward.h"

namespace vaq::server {
namespace {
// Lists the campaign's chapters and rounds with their best results and carries a run from entering
// to its end. Campaign keeps the results and the current run, while the tables say which rounds
// follow each other and what they pay. A run is started by startRound and closed by either
// giveUpRound or finishRound, and only the latter records a result and pays. Accounts that count
// as veterans begin with a stretch of rounds already passed.
constexpr int kChapters = 701;
constexpr int kRounds = 702;
constexpr int kGivenUp = 705;
constexpr int kFinished = 715;
// Goes to the client as a number, 0 to 2, so the order of the names matters.
enum UnlockType { kNothingOpened, kRoundOpened, kChapterOpened };

constexpr int kScorePerPercent = 10;
constexpr int kVeteranRounds = 13;

// A locked round must not lower a score, so a negative best counts as 0. A best of 85 at
// difficulty 2 gives 85 * 10 * 2 = 1700.
int scoreOf(int best, int diffi)
{
    return std::max(best, 0) * kScorePerPercent * diffi;
}

std::vector<int> roundsOf(Call& call, int chapterId)
{
    std::vector<int> ids;
    for (const Value& round : call.tables.rows("adventure_round")) {
        if (round["chapterId"].toInt() == chapterId)
            ids.push_back(round["id"].toInt());
    }
    return ids;
}

Value listChapters(Call& call)
{
    const Campaign campaign(call);
    Value chapters = Value::object();
    for (const Value& chapter : call.tables.rows("adventure_chapter")) {
        const std::vector<int> rounds = roundsOf(call, chapter["id"].toInt());
        // A chapter is shown once its first round is open at the lowest difficulty. Leaving out
        // chapters without rounds also protects front() and the division below.
        if (rounds.empty() || campaign.best(rounds.front(), 1) == Campaign::kLocked)
            continue;
        Value percents;
        int score = 0;
        for (int diffi = 1; diffi <= Campaign::kDifficulties; ++diffi) {
            int sum = 0;
            for (const int roundId : rounds)
                sum += std::max(campaign.best(roundId, diffi), 0);
            // The percentage is the average over all rounds of the chapter, rounded down, while
            // the score takes the sum: bests of 100, 50 and 0 at difficulty 1 show 50 percent and
            // 1500 points.
            percents.push(sum / std::ssize(rounds));
            score += scoreOf(sum, diffi);
        }
        chapters.set(chapter["id"].toText(), Value::object({{"prog", percents}, {"score", score}}));
    }
    return record(kChapters, {{"progress", chapters}});
}

Value listRounds(Call& call)
{
    const Campaign campaign(call);
    Value rounds = Value::object();
    for (const int roundId : roundsOf(call, call.number("chapterId"))) {
        if (campaign.best(roundId, 1) == Campaign::kLocked)
            continue;
        Value& round = rounds.edit(std::to_string(roundId)).set("latelyDiffi", campaign.latelyDiffi(roundId));
        for (int diffi = 1; diffi <= Campaign::kDifficulties; ++diffi) {
            // The best goes out unclamped, so that the client can tell a locked difficulty from
            // one that is open but not passed.
            round.edit("prog").push(campaign.best(roundId, diffi));
            round.edit("score").push(scoreOf(campaign.best(roundId, diffi), diffi));
        }
    }
    return record(kRounds, {{"progress", rounds}});
}

// A client that asks for the run is back on the map: whatever fight it was in is over.
Value currentRun(Call& call)
{
    Waves::abandon(call);
    return Campaign(call).runRecord();
}

Value startRound(Call& call)
{
    // Entering comes first, so that the record built by currentRun is that of the new run.
    Campaign(call).enter(call.number("roundId"), call.number("diffi"));
    return currentRun(call);
}

Value giveUpRound(Call& call)
{
    const int roundId = call.tables.row("adventure_round", call.number("roundId"))["id"].toInt();
    // The run to drop is found by its key, made of round and difficulty, and not taken to be the
    // current one.
    Campaign(call).dropRun(Campaign::keyOf(roundId, call.quantity("diffi", Campaign::kDifficulties)));
    return record(kGivenUp);
}

Value finishRound(Call& call)
{
    Campaign campaign(call);
    if (!campaign.hasPassedKeyPoint())
        throw Refusal(kNotAllowed);
    const Value& row = call.tables.row("adventure_round_diffi", campaign.currentKey());
    const Value& round = call.tables.row("adventure_round", row["roundId"].toInt());
    // The last round has no successor, so this row may be missing; opensNext checks that before
    // anything of it is used.
    const Value& next = call.tables.find("adventure_round", round["nextRoundId"].toInt());
    const int roundId = round["id"].toInt();
    const int diffi = row["diffiLevel"].toInt();
    // Multiplying before dividing keeps the whole-number result exact, and full progress gives
    // just kPerfect. The max guards against a total of 0.
    const int percent = campaign.progress() * Campaign::kPerfect / std::max(1, row["totalProgress"].toInt());
    // Must be read before recordPass, because both tests below ask what the player had reached
    // before this run.
    const int before = campaign.best(roundId, diffi);

    // A best of 0 means open but not yet passed, so only a first pass at difficulty 1 announces
    // the next round.
    const bool opensNext = diffi == 1 && before == 0 && !next.isMissing();
    const bool isFirstPerfect = percent >= Campaign::kPerfect && before < Campaign::kPerfect;
    campaign.recordPass(roundId, diffi, percent);
    campaign.dropRun(campaign.currentKey());
    grant(call, row["income"].toText());
    if (isFirstPerfect)
        grant(call, row["perfectIncome"].toText());
    did(call, {Campaign::kRoundFinished, 1, roundId});

    const UnlockType opened = next["chapterId"] == round["chapterId"] ? kRoundOpened : kChapterOpened;
    // The client tells of the perfect reward only along with a difficulty, so the hardest names itself.
    const int difficultyOpened = isFirstPerfect ? std::min(diffi + 1, Campaign::kDifficulties) : 0;
    const Value finished = record(kFinished,
        {{"unlocktype", opensNext ? opened : kNothingOpened}, {"unlockround", opensNext ? next["id"] : 0},
            {"unlockdiffi", difficultyOpened}, {"isPerfect", percent >= Campaign::kPerfect ? 1 : 0}});
    // The balance is built last, after the rewards have been granted and the lottery offered.
    return Value::array({finished, offerLottery(call, LotteryType::Campaign), balanceRecord(call)});
}

const OnNewPlayer kVeteransPast([](Call& call) {
    const Value::Items& rounds = call.tables.rows("adventure_round");
    // Veterans get the first 13 rounds, or as many as the table has, as perfect at difficulty 1.
    // The first six, 13 / 2 rounded down, also count as passed at difficulty 2 with 85. For other
    // players the loop ends at once.
    for (int i = 0; call.isVeteran() && i < kVeteranRounds && i < std::ssize(rounds); ++i) {
        const bool isEarly = i < kVeteranRounds / 2;
        Campaign(call).recordPass(rounds[i]["id"].toInt(), 1, Campaign::kPerfect);
        if (isEarly)
            Campaign(call).recordPass(rounds[i]["id"].toInt(), 2, 85);
    }
});

// Ties the client's request names to the handlers. Giving up names its round, while finishing
// takes no parameters and works on the current run.
const Method kChapterList("adv_chapterList", {}, &listChapters);
const Method kRoundList("adv_roundListEx", {"chapterId"}, &listRounds);
const Method kCurRound("adv_curRound", {}, &currentRun);
const Method kStartRound("adv_startRound", {"roundId", "diffi"}, &startRound);
const Method kGiveUpRound("adv_giveupRound", {"roundId", "diffi"}, &giveUpRound);
const Method kFinishRound("adv_finishRound", {}, &finishRound);
} // namespace
} // namespace vaq::server
