// The dice board: where the piece stands, the dice, the event of each square and its answer, and the end of a board.
#include "base/Text.h"
#include "server/campaign/Lottery.h"
#include "server/fight/Fight.h"
#include "server/model/Days.h"
#include "server/model/Heroes.h"
#include "server/model/Records.h"
#include "server/model/Reward.h"
#include "server/model/Role.h"

namespace vaq::server {
namespace {
// Moves a piece over a board in steps spread across requests: entering puts it on square 1, a
// throw walks it and runs the event of the square it lands on, and an answer runs the event that
// follows. The requests share the "meet" state, where `pending` holds the event that waits for an
// answer and `chain` gathers the events met since the last throw. meetEvent is where an event is
// made pending. Reaching the end or leaving clears the board, so that another can be entered.
constexpr int kMoved = 1302;
constexpr int kStepsOfADie = 6;
constexpr int kStepsBackAfterALoss = 2;
/// What a player finds in the morning; a die bought or won on top of it is kept.
constexpr int kDailyDice = 10;
constexpr int kDailyRedDice = 3;
// The quick-buy offers of one die, which set the board's prices.
constexpr int kOneDieOffer = 9;
constexpr int kOneRedDieOffer = 13;

// Values of `showType` that the server acts on.
enum Show { kQuiz = 1, kFight, kChoice, kReward = 5, kLottery = 7, kStamina, kExperience };

/// The answers of a choice.
constexpr int kFirstChoice = 1;
constexpr int kSecondChoice = 2;

/// The player's part: the board (0 for none), the square, the squares of the last move, the event that waits for an
/// answer, the chain of the square, the souls won by board and the day of the last dice.
Value& meetOf(Call& call)
{
    return call.state("meet");
}

// Runs when the client asks for the player's dice state; `diceDay` marks the day as served, so
// that later requests of the same day add nothing.
void grantDailyDice(Call& call)
{
    Value& meet = meetOf(call);
    if (!isNewDay(call, meet, "diceDay"))
        return;
    meet.set("diceDay", call.day());
    Role role(call);
    // Tops up to the daily number instead of adding it: 4 dice left get 6 more. With 14 the
    // difference is -4, and without the floor of 0 the player would lose dice.
    role.give(Currency::Dice, std::max<int64_t>(0, kDailyDice - role.amount(Currency::Dice)));
    role.give(Currency::RedDice, std::max<int64_t>(0, kDailyRedDice - role.amount(Currency::RedDice)));
}

int priceOf(Call& call, int offer)
{
    return call.tables.row("shop_quickbuy", offer)["price"].toInt();
}

// Positions are numbered anew on each board, starting from 1, so a square is found only by board
// and position together.
const Value& squareOf(Call& call, int mapId, int position)
{
    return call.tables.where("meetmapdata", {{"mapId", mapId}, {"positionId", position}});
}

std::string chainText(const Value& meet)
{
    std::vector<std::string> ids;
    for (const Value& id : meet["chain"].items())
        ids.push_back(id.toText());
    return join(ids, ",");
}

/// Adds an event to the square's chain and does what the event does by itself; answers the reward it gave.
std::string meetEvent(Call& call, int eventId, const std::string& reward = "")
{
    Value& meet = meetOf(call);
    const Value& event = call.tables.find("meetevent", eventId);
    if (event.isMissing())
        return {};
    meet.edit("chain").push(eventId);
    // Reaching a new event settles the one before it; only the three kinds that need an answer set
    // this again below.
    meet.set("pending", 0);
    Role role(call);
    // Only the stamina and experience cases use this number, as a multiple of the level's base: a
    // base of 20 and a factor of 1.5 give 30. Other kinds keep other text in `param`, such as a
    // reward or a list of foes.
    const double factor = toNumber(event["param"].toText());
    switch (event["showType"].toInt()) {
    case kQuiz:
    case kFight:
    case kChoice: meet.set("pending", eventId); break;
    case kReward: {
        // A quiz answered rightly hands its own reward on to the event that follows, and that
        // reward takes the place of this event's `param`.
        const std::string given = reward.empty() ? event["param"].toText() : reward;
        grant(call, given);
        return given;
    }
    case kLottery: offerLottery(call, LotteryType::DiceBoard); break;
    case kStamina: role.give(Meter::Stamina, toInt(role.levelRow()["meetBaseSp"].toNumber() * factor)); break;
    case kExperience: role.addExp(toInt(role.levelRow()["meetBaseExp"].toNumber() * factor)); break;
    // Kinds without a case here only join the chain.
    default: break;
    }
    return reward;
}

/// The event of a square: one of its terrain's, at random; none for a plain road.
int drawEvent(Call& call, const Value& square)
{
    const Value& terrain = call.tables.find("meetterrain", square["terrainId"].toInt());
    const std::vector<std::string> events = split(terrain["events"].toText(), ",");
    // A terrain without events must stop here, since there would be nothing to draw from.
    if (events.empty() || events.front().empty())
        return 0;
    // An id that is listed twice is drawn twice as often: with "3,3,8", event 3 comes up two times
    // in three.
    return toInt(events[call.chance.below(static_cast<int>(events.size()))]);
}

Value playerMeet(Call& call)
{
    // Comes before the amounts are read, so that the reply already counts today's dice.
    grantDailyDice(call);
    const Role role(call);
    return Value::object({{"mapId", meetOf(call)["mapId"].toInt()}, {"action", role.amount(Currency::Dice)},
        {"superAction", role.amount(Currency::RedDice)}, {"actionPrice", priceOf(call, kOneDieOffer)},
        {"superActionPrice", priceOf(call, kOneRedDieOffer)}, {"diceRecoveryMs", call.msUntilNextDay()}});
}

Value mapList(Call& call)
{
    const Heroes heroes(call);
    const int level = Role(call).level();
    Value list = Value::array();
    for (const Value& board : call.tables.rows("meetmap")) {
        const int heroId = board["heroId"].toInt();
        // `unlocked` applies the same level test as enterMap. `nowSoul` falls back to 0 once the
        // souls have been turned into the hero.
        list.push(Value::object({{"id", board["id"].toInt()}, {"unlocked", level >= board["needLevel"].toInt() ? 1 : 0},
            {"nowSoul", meetOf(call)["souls"][board["id"].toText()].toInt()}, {"totalSoul", board["totalSoul"].toInt()},
            {"heroId", heroId}, {"hasHero", heroes.find(heroId) ? 1 : 0}}));
    }
    return list;
}

Value enterMap(Call& call)
{
    const Value& board = call.tables.row("meetmap", call.number("mapId"));
    Value& meet = meetOf(call);
    const int mapId = board["id"].toInt();
    if (Role(call).level() < board["needLevel"].toInt())
        throw Refusal(kNotAllowed);
    // Entering the board that the piece already stands on resumes it: square, chain and pending
    // event stay as they are, and the reply tells where the piece is.
    if (meet["mapId"].toInt() != mapId) {
        if (meet["mapId"].toInt() != 0)
            throw Refusal(kNotAllowed); // one board at a time
        meet.set("mapId", mapId).set("pos", 1).set("pending", 0).set("chain", Value::array()).set("path", Value());
    }
    return Value::object({{"nowMeet", Value::object({{"mapId", mapId}, {"positionId", meet["pos"].toInt()}})}});
}

/// The last square of a board: its reward, a soul of its hero, perhaps the hero, and the lottery.
void finishBoard(Call& call, Value& records, std::string& reward)
{
    Value& meet = meetOf(call);
    const Value& board = call.tables.row("meetmap", meet["mapId"].toInt());
    const std::string key = board["id"].toText();
    reward = board["finishReward"].toText();
    grant(call, reward);
    // With a `totalSoul` of 3, the second finish stores 2; the third reaches 3, grants the hero
    // and starts again from 0.
    const int souls = meet["souls"][key].toInt() + 1;
    if (souls >= board["totalSoul"].toInt()) {
        meet.edit("souls").set(key, 0);
        records.push(grantHero(call, board["heroId"].toInt()));
    } else {
        meet.edit("souls").set(key, souls);
    }
    offerLottery(call, LotteryType::DiceBoard);
    // Comes last, because the board's row and its soul count are found through `mapId`. The chain
    // needs no clearing here, as startMove empties it before the call.
    meet.set("mapId", 0).set("pos", 1).set("pending", 0).set("path", Value());
}

// A pending event does not hold the dice: a player who left the board in mid-event throws on.
Value startMove(Call& call)
{
    Value& meet = meetOf(call);
    const int mapId = meet["mapId"].toInt();
    const bool isRandom = call.number("isRandom") != 0;
    // An ordinary die decides the steps itself; a red die goes as far as the player asks, from 1
    // to 6.
    const Currency die = isRandom ? Currency::Dice : Currency::RedDice;
    Role role(call);
    // These cases answer with state 0 instead of a refusal, and no die has been spent yet.
    if (mapId == 0 || role.amount(die) < 1
        || (!isRandom && (call.number("stepNum") < 1 || call.number("stepNum") > kStepsOfADie)))
        return Value::array({record(kMoved, {{"state", 0}})});
    role.pay(die, 1);
    const int steps = isRandom ? 1 + call.chance.below(kStepsOfADie) : call.number("stepNum");

    int position = meet["pos"].toInt();
    // The path begins with the square that the piece leaves, so a full throw of 3 from square 4
    // may give 4,5,6,7. walkBack counts on that first entry.
    Value path = Value::array({position});
    for (int step = 0; step < steps; ++step) {
        const std::vector<std::string> next = split(squareOf(call, mapId, position)["nextPositionId"].toText(), ",");
        // The road ends here; the steps that are left over are dropped.
        if (next.empty() || next.front().empty())
            break;
        // Where the road forks, each step draws its own branch.
        position = toInt(next[call.chance.below(static_cast<int>(next.size()))]);
        path.push(position);
    }
    const Value& square = squareOf(call, mapId, position);
    // Judged by the square landed on, so a throw that stops exactly on the last square ends the
    // board just like one that would have gone past it.
    const bool isOver = split(square["nextPositionId"].toText(), ",").front().empty();
    // Must be stored before the event runs: meetEvent adds to this chain and may set `pending`,
    // and finishBoard resets the position. Done afterwards, it would wipe out their work.
    meet.set("pos", position).set("path", path).set("chain", Value::array()).set("pending", 0);

    Value records = Value::array();
    std::string reward;
    if (isOver)
        finishBoard(call, records, reward);
    else if (const int eventId = drawEvent(call, square); eventId != 0)
        reward = meetEvent(call, eventId);
    // Sends the local path, because finishBoard has emptied the stored one by the time a board is
    // over.
    records.push(record(kMoved,
        {{"state", 1}, {"isOver", isOver ? 1 : 0}, {"data", reward}, {"eventId", chainText(meet)},
            {"movedPos", path}}));
    // Built after the die is paid and the rewards are granted, so that it reflects both.
    records.push(balanceRecord(call));
    return records;
}

/// The squares that a lost fight sends the piece back over, from where it lands to where it stands.
Value walkBack(Call& call)
{
    Value& meet = meetOf(call);
    const Value::Items& path = meet["path"].items();
    // Without a move behind it the piece stays where it is; the missing value tells fightEvent to
    // leave `movedPos` out of the reply.
    if (path.size() < 2)
        return Value();
    // Two steps back need three squares: of the path 4,5,6,7 the squares 5,6,7 are kept and the
    // piece lands on 5. After a shorter move, such as 4,5, it goes back only to where that move
    // began.
    const size_t first = path.size() - std::min<size_t>(path.size(), kStepsBackAfterALoss + 1);
    Value back = Value::Items(path.begin() + static_cast<std::ptrdiff_t>(first), path.end());
    // `path` refers to the stored list that is replaced here, so `back` has to be copied first.
    // Cutting the path to one square keeps another loss before the next throw from sending the
    // piece back further.
    meet.set("pos", back[0].toInt()).set("path", Value::array({back[0]}));
    return back;
}

Value fightEvent(Call& call, const Value& event)
{
    // The part before the first semicolon lists the foes, and the rest, put together again, is the
    // reward: "100,200;a;b" gives the foes 100,200 and the reward "a;b".
    std::vector<std::string> parts = split(event["param"].toText(), ";");
    const std::string reward = parts.size() > 1 ? join({parts.begin() + 1, parts.end()}, ";") : "";
    const int level = Role(call).level();
    std::vector<std::string> foes;
    for (const std::string& base : split(parts.front(), ",")) {
        // Foes grow with the player: at level 12 the bases 100 and 200 become monsters 112 and
        // 212. An id without a row is left out, and the fight is refused only when no foe remains.
        const int id = toInt(base) + level;
        if (!call.tables.find("monster", id).isMissing())
            foes.push_back(std::to_string(id));
    }
    if (foes.empty())
        throw Refusal(kServerError);
    Fight result = fight(call.tables, call.chance, Team::ofPlayer(call), Team::ofMonsters(call.tables, join(foes, ",")),
        {.scenery = Scenery::kBamboo});
    Value movedPos;
    if (result.isAWin) {
        std::vector<int> heroIds;
        for (const Hero& hero : Heroes(call).fighters())
            heroIds.push_back(hero.id);
        grant(call, reward, heroIds);
        result.setIncome(reward);
        meetEvent(call, event["nextId"].toInt());
    } else {
        // The square that the piece lands on draws no event of its own; what follows a loss is the
        // event named by `failId`.
        movedPos = walkBack(call);
        meetEvent(call, event["failId"].toInt());
    }
    Value reply = result.record;
    // Read after meetEvent, so that the chain includes the event that the outcome led to.
    reply.set("type", kFight).set("eventId", chainText(meetOf(call)));
    if (!movedPos.isMissing())
        reply.set("movedPos", movedPos);
    return reply;
}

Value processEvent(Call& call)
{
    Value& meet = meetOf(call);
    // The request does not name the event; the one answered is whichever the state holds as
    // pending.
    const Value& event = call.tables.find("meetevent", meet["pending"].toInt());
    if (meet["mapId"].toInt() == 0 || event.isMissing())
        throw Refusal(kNotAllowed);
    const int choice = call.number("choice");
    std::string reward;
    switch (event["showType"].toInt()) {
    case kFight: return fightEvent(call, event);
    case kQuiz: {
        const Value& question = call.tables.row("meetquestion", call.number("questionId"));
        // `realIdx` counts from 0 and the choice from 1, so a `realIdx` of 2 is matched by choice
        // 3.
        const bool isRight = choice == question["realIdx"].toInt() + 1;
        reward = meetEvent(
            call, isRight ? event["nextId"].toInt() : event["failId"].toInt(), isRight ? event["param"].toText() : "");
        break;
    }
    case kChoice:
        if (choice != kFirstChoice && choice != kSecondChoice)
            throw Refusal(kBadRequest);
        // The second choice follows `failId`, the same column that a lost fight or a wrong answer
        // uses.
        reward = meetEvent(call, choice == kFirstChoice ? event["nextId"].toInt() : event["failId"].toInt());
        break;
    default: throw Refusal(kNotAllowed);
    }
    return Value::object({{"type", event["showType"].toInt()}, {"eventId", chainText(meet)}, {"data", reward}});
}

Value exitMap(Call& call)
{
    Value& meet = meetOf(call);
    if (meet["mapId"].toInt() == 0)
        return Value(0);
    // Gives up the square and the pending event, but the souls won stay and dice already thrown
    // are not returned.
    meet.set("mapId", 0).set("pos", 1).set("pending", 0).set("chain", Value::array()).set("path", Value());
    return Value(1);
}

Value buyDice(Call& call)
{
    const int dice = call.number("num");
    const int redDice = call.number("redNum");
    // Negative counts have to be stopped before the payment, where they would lower the price.
    if (dice < 0 || redDice < 0 || dice + redDice > 999)
        throw Refusal(kBadRequest);
    Role role(call);
    // Both kinds are charged as one sum, worked out in 64 bits: 3 dice at 10 and 2 red dice at 20
    // cost 70.
    role.pay(Currency::Cash,
        int64_t{dice} * priceOf(call, kOneDieOffer) + int64_t{redDice} * priceOf(call, kOneRedDieOffer));
    role.give(Currency::Dice, dice);
    role.give(Currency::RedDice, redDice);
    return Value::object({{"state", 1}, {"action", role.amount(Currency::Dice)},
        {"superAction", role.amount(Currency::RedDice)}, {"cash", role.amount(Currency::Cash)}});
}

const Method kPlayerMeet("meet_getPlayerMeet", {}, &playerMeet);
const Method kMapList("meet_getMapList", {}, &mapList);
const Method kEnterMap("meet_enterMap", {"mapId"}, &enterMap);
const Method kStartMove("meet_startMove", {"isRandom", "stepNum"}, &startMove);
const Method kProcessEvent("meet_processEvent", {"questionId", "choice"}, &processEvent);
const Method kExitMap("meet_exitMap", {}, &exitMap);
const Method kBuyDice("meet_buyDice", {"num", "redNum"}, &buyDice);
} // namespace
} // namespace vaq::server
