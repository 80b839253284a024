// A fight from its loading screen to its result, the skills' effects, and the opening comic.
#include "display/Stage.h"
#include "features/war/TalkCartoon.h"
#include "tests/support/Battles.h"
#include "tools/lab/Tour.h"

namespace vaq::test {
namespace {
using server::Scenery;

// The same id goes to the server's waves and to the client's playFight, so that both sides speak
// of one task.
constexpr int kTask = 999001;
// The comic's scripted fight is tapped on at this pace where it waits in a talk.
constexpr std::int64_t kTalkPaceMs = 500;

// Where a tap lands in any window.
Point middle()
{
    return Stage::instance().stageBounds().center();
}

// Waits until the node exists, with kFightMs as the limit, then lets thenMs more pass. Pictures
// are thus timed from the moment an effect appears and not from the start of the fight, so a
// longer lead-in does not shift them.
void waitForNode(Tour& tour, const char* path, std::int64_t thenMs)
{
    tour.waitUntil([&] { return static_cast<bool>(tour.find(path)); }, path, kFightMs);
    tour.advance(thenMs);
}

Value onGround(Value record, const char* scenery)
{
    record.edit("head").set("scenes", scenery);
    return record;
}

// Builds hits on four neighbouring places, each with a slightly different amount so the numbers
// can be told apart. With first = 4 the places are 4 to 7 and the amounts 268, 275, 282 and 289.
Value hitsOnColumn(int first)
{
    Value hits = Value::array();
    for (int idx = first; idx < first + 4; ++idx)
        hits.push(hitEntry(idx, 240 + 7 * idx, 700));
    return hits;
}

const TourStop kBattle("Battle", {Screen::WarScene, Screen::WarItemUse}, [](Tour& tour) {
    tour.enterAs();
    Value record;
    tour.onServer([&](server::Call& call) {
        record = server::Waves(call, kTask)
                     .fightNext(server::Team::ofPlayer(call), "700112,700212,700412,700312;700512,700812,700612",
                         {Scenery::kBamboo})
                     .record;
    });
    // The list is taken out, changed and put back into the head. Its first entry ends the fight
    // with no health left and its second with 400, which gives the supply step below someone to
    // heal. Both at() calls need a team of at least two.
    Value::Items endHp = record["head"]["aOver"].items();
    endHp.at(0).set("nowHp", 0);
    endHp.at(1).set("nowHp", 400);
    record.edit("head").set("aOver", endHp);
    const auto scene = playFight(tour, record, WarData::kCampaign, Screen::WinView, kTask);
    tour.advance(600);
    tour.shot(Screen::WarScene, "loading");
    waitForNode(tour, "element_0", 1000);
    tour.shot(Screen::WarScene, "elements");
    tour.advance(1200);
    tour.shot(Screen::WarScene, "bonuses");
    // The tap for the speed picture is held back until a round is being played, since the scene
    // goes through its loading, elements and bonuses first.
    tour.waitUntil([&] { return scene->isExeRound(); });
    tour.tapAt(middle());
    tour.advance(600);
    tour.shot(Screen::WarScene, "speed");
    waitForNode(tour, "NextWarBtn", 1500);
    tour.shot(Screen::WarScene, "supply");
    // The node's name ends in the idx of the entry that was left with 400 health above, so the two
    // must go on using the same position in endHp.
    tour.tap("AddBlood/b_" + endHp.at(1)["idx"].toText());
    tour.tap("item_202001");
    tour.shot(Screen::WarItemUse);
    tour.tap("ui_res");
    // The reply has to be in place before NextWarBtn is tapped, so that the request for the next
    // wave is answered with this same record.
    tour.wire.reply("adv_startTask", waveReply(record));
    tour.tap("NextWarBtn");
    waitForNode(tour, "WarCloudView", 1200);
    tour.shot(Screen::WarScene, "cloud");
});

const TourStop kSkills("BattleSkills", {Screen::WarScene}, [](Tour& tour) {
    tour.enterAs();
    // Plays a fight that consists of one action on the given ground. Each effect can then be
    // waited for by its node without other actions putting the same node on the stage earlier.
    const auto play = [&](const char* scenery, const Value& action) {
        playFight(tour, onGround(recordOfSteps(Value::array({action})), scenery));
    };
    play(Scenery::kPeak, step(2, 300013, hitEntry(5, 286, 714, {{"fived", 1}})));
    // Two pictures come from this one action: the first 70 ms after the "mis" node appears, the
    // second 170 ms after the "hit" node does.
    waitForNode(tour, "mis", 70);
    tour.shot(Screen::WarScene, "cast");
    waitForNode(tour, "hit", 170);
    tour.shot(Screen::WarScene, "hit");

    const Value burn = Value::object({{"400002", Value::array({1, 2})}});
    play(Scenery::kRiver, step(5, 310012, hitEntry(1, 512, 488, {{"state", Value::array({1})}, {"buffs", burn}})));
    waitForNode(tour, "hit", 230);
    tour.shot(Screen::WarScene, "critical");
    play(Scenery::kDesert, step(6, 340060, hitsOnColumn(0)));
    waitForNode(tour, "mis", 270);
    tour.shot(Screen::WarScene, "burst");
    // The amount is negative here, -180, where the other hits carry positive ones; that is what
    // makes this action the heal.
    play(Scenery::kSnow, step(0, 310004, hitEntry(2, -180, 1000)));
    waitForNode(tour, "hit", 230);
    tour.shot(Screen::WarScene, "heal");

    // Writing std::pair out on the first element settles the list's type as pairs of const char*
    // and int; the remaining braces are converted to it.
    for (const auto& [name, skill] : {std::pair{"swords", 320009}, {"wave", 320008}, {"eclipse", 320013}}) {
        play(Scenery::kNight, step(3, skill, hitsOnColumn(4)));
        waitForNode(tour, "caption", 1130);
        tour.shot(Screen::WarScene, name);
    }
    // No new fight is started for this picture. It goes on with the loop's last one, the eclipse,
    // and waits for its hit.
    waitForNode(tour, "hit", 300);
    tour.shot(Screen::WarScene, "night");
});

const TourStop kResults("BattleResults", {Screen::WinView, Screen::WarResult}, [](Tour& tour) {
    tour.enterAs();
    // Emptying the steps leaves the fight with no action to play, so the result screen comes
    // without a whole battle being watched. The outcome still comes from the rest of the record.
    const auto playOut = [&](Value record, Screen result) {
        record.edit("detail").set("steps", Value::array());
        playFight(tour, record, WarData::kPlain, result);
        tour.waitForScreen(result, kFightMs);
        tour.advance(300);
    };
    Value won = fightMonsters(tour, "700112,700412");
    // The income is set by hand so that the picture has coins, experience and an item to show
    // whatever the monsters would give. Entries are split by ";" and their fields by "#".
    won.set("income", "coin#1200;exp#40;obj#202001#2");
    playOut(won, Screen::WinView);
    tour.shot(Screen::WinView);
    tour.tap("img_4");
    tour.shot(Screen::WinView, "help");
    tour.tap("img_SubmitkBtn");
    // Nothing here forces the outcome: the picture named "loss" relies on these four monsters
    // beating the player's team. A change in the balance or in the player's heroes can turn it
    // into a win.
    playOut(fightMonsters(tour, "701260,701160,700860,701060", {Scenery::kNight}), Screen::WinView);
    tour.shot(Screen::WinView, "loss");
    tour.tap("img_SubmitkBtn");

    for (const int rivalLevel : {5, 60}) {
        Value record;
        tour.onServer([&](server::Call& call) {
            auto rival = server::Fighter::ofRole("มังกรหยก", "girl_2.png", rivalLevel, {call.tables, rivalLevel, {}});
            // The health is multiplied by the level on top of stats already made for that level,
            // fivefold for the weak rival and sixtyfold for the strong one. That widens the gap
            // between the fight meant to be won and the one meant to be lost.
            rival.stats.hp *= rivalLevel;
            auto fight = server::fight(call.tables, call.chance, server::Team::ofPlayer(call),
                server::Team::ofBot(call.tables, 7, rival, {}), {Scenery::kArena});
            fight.setArenaReward("coin#800");
            record = fight.record;
        });
        playOut(record, Screen::WarResult);
        tour.shot(Screen::WarResult, rivalLevel == 5 ? "" : "loss");
        tour.tap("submitBtn");
    }
});

const TourStop kComic("Comic", {Screen::WarSceneAI}, [](Tour& tour) {
    tour.enterAs();
    TalkCartoon::show();
    for (int page = 1; page <= 5; ++page) {
        tour.advance(100);
        tour.shot("Comic." + std::to_string(page));
        tour.tap("TalkCartoon");
    }
    tour.waitForScreen(Screen::TalkView);
    tour.advance(1500);
    tour.shot(Screen::WarSceneAI);
    // The fight ends at its own time, so the loop runs for as long as the scene is on, in steps of
    // kTalkPaceMs. It taps only while a talk is open, and waited adds up the time let pass so that
    // a fight that hangs is reported once it goes beyond kFightMs.
    for (std::int64_t waited = 0; tour.isOn(Screen::WarSceneAI); waited += kTalkPaceMs) {
        if (waited > kFightMs)
            tour.fail(fmt::format("the comic's fight has not ended after {} ms", kFightMs));
        if (tour.isOn(Screen::TalkView))
            tour.tapAt(middle());
        tour.advance(kTalkPaceMs);
    }
    tour.shot("Comic.6");
});

} // namespace
} // namespace vaq::test
