// Fights as the player watches them: the comic, waves and supplies, results and replays, and each kind of action.
#include "base/Text.h"
#include "core/Shell.h"
#include "data/player/Player.h"
#include "display/Picture.h"
#include "features/war/TalkCartoon.h"
#include "features/war/field/NumberValue.h"
#include "features/war/field/SkillsLayer.h"
#include "features/war/resources/SkillManager.h"
#include "platform/Files.h"
#include "platform/Loop.h"
#include "server/model/Items.h"
#include "server/model/Role.h"
#include "tests/journeys/Journey.h"
#include "tests/support/Battles.h"
#include "tests/support/Gate.h"

namespace vaq::test {
namespace {
using testing::ElementsAre;

// Given both to the server's waves and to the client's fight, so that a request for the next wave
// continues the fight the server keeps.
constexpr int kTask = 999001;
constexpr int kMostFetchedWaves = 11; // by a fast fight
constexpr int kPlainBlow = 320022; // closes in
constexpr int kSwordSkill = 300013;
constexpr int kEclipse = 320013;

// Fixture for the fights. A test makes a record, either by hand from steps or on the server
// through nextWave, plays it with play or playSteps, and then advances the driver until a number,
// a position or the result shows. scene always refers to the fight started last, so unit() and
// hp() read that one.
class BattleJourney : public testing::Test {
protected:
    // Each call replaces scene. ending is handed over by address and is not cleared here, so a
    // test that plays two fights must clear it in between to tell their endings apart.
    void play(const Value& record, int warType = WarData::kPlain, Screen overView = Screen::WinView, int task = 0)
    {
        scene = playFight(game, record, warType, overView, task, &ending);
    }
    // Enters the game itself and returns once the scene is carrying out actions, so the caller can
    // watch the first blow from its start.
    void playSteps(std::initializer_list<Value> steps)
    {
        game.enterAs();
        play(recordOfSteps(Value::array(steps)));
        waitForActions();
    }
    void wait(const Driver::Condition& condition) { game.waitUntil(condition, "the fight", kFightMs); }
    void waitForActions()
    {
        wait([&] { return scene->isExeRound(); });
    }
    void waitForResult(Screen screen = Screen::WinView)
    {
        wait([&] { return static_cast<bool>(game.find(nameOf(screen))); });
    }
    // The speed buttons v_2 and v_3 are tapped only after this. The tap has to wait for the
    // actions to begin, and the 600 ms give the bar time to open.
    void openSpeedBar()
    {
        waitForActions();
        game.tapAt({384, 200});
        game.advance(600);
    }

    // Slots 0 to 3 stand on the left and 4 to 7 on the right. The entry is dereferenced unchecked,
    // so while a wave is being replaced, test UnitList.at(slot) first.
    HeroMov& unit(int slot) { return *scene->UnitList.at(slot); }
    int hp(int slot) { return unit(slot).heroD->currHp; }
    /// The glyphs of the next number that rises over the slot.
    std::string waitForNumber(int slot)
    {
        const std::string path = "numbers_" + std::to_string(slot) + "/NumberValue";
        game.waitUntil([&] { return static_cast<bool>(game.find(path)); }, path);
        // Each glyph is a node whose name ends in its character, such as N_5 or N_+, so joining
        // the last characters gives a text like "-100".
        std::string glyphs;
        for (const Ref<Node>& glyph : game.node<Sprite>(path)->children())
            glyphs += glyph->name().back();
        return glyphs;
    }
    // Waits for the result first, because units may still be walking back before it. A fallen unit
    // is checked as well, so it too must end at its place.
    void expectAllHome()
    {
        waitForResult();
        for (int slot = 0; slot < 8; ++slot) {
            // The row is slot % 4: slot 6 belongs at x 655 and y 310 + 190 * 2 = 690. A scale of 1
            // means that a unit turned round during an action has been turned back.
            EXPECT_EQ(unit(slot).position(), (Point{slot < 4 ? 100.0 : 655.0, 310.0 + 190 * (slot % 4)})) << slot;
            EXPECT_EQ(unit(slot).scaleX(), 1) << slot;
        }
    }

    /// The next wave from the server, whose winner is the veteran.
    Value nextWave(const std::string& foes, const std::function<void(server::Call&)>& afterwards = {})
    {
        Value record;
        game.onServer([&](server::Call& call) {
            // Each call fights one wave further, so repeated calls with the same foes give the
            // first, second and third record. afterwards runs when the record is already taken, so
            // what it changes on the server is not in the returned value.
            record = server::Waves(call, kTask).fightNext(server::Team::ofPlayer(call), foes).record;
            if (afterwards)
                afterwards(call);
        });
        return record;
    }

    // Declared before scene: members are destroyed in reverse order, so the reference to the scene
    // is dropped while the driver still exists.
    GameDriver game;
    Ref<WarScene> scene;
    std::string ending;
};

TEST_F(BattleJourney, TheComicAndItsProloguePlayToTheirEndTwice)
{
    game.enterAs("pupil");
    // Settles before reading, so that a page change set off by the last tap has been carried out.
    const auto page = [&] {
        game.settle();
        return game.node<Picture>("TalkCartoon/Picture")->source();
    };
    for (int run = 0; run < 2; ++run) {
        bool isOver = false;
        TalkCartoon::show([&] { isOver = true; });
        // The fifth tap does not turn to a sixth page. It opens the prologue's dialogue while page
        // 5 stays up behind the fight.
        for (int number = 1; number <= 5; ++number) {
            EXPECT_TRUE(page().ends_with("talk/" + std::to_string(number) + ".png"));
            game.tap("TalkCartoon");
        }
        game.waitForScreen(Screen::TalkView);
        const auto prologue = viewOf<WarSceneBase>(Screen::WarSceneAI);
        // These references keep the models alive, so their HP can still be read after the
        // prologue's screen has closed.
        std::vector<Ref<HeroModel>> units = prologue->warData()->UnitModelList.values();
        // The limit turns a prologue that never ends into a failure: 200 taps at 400 ms each are
        // 80 seconds of game time.
        for (int taps = 0; game.isOn(Screen::WarSceneAI); ++taps) {
            ASSERT_LT(taps, 200);
            EXPECT_TRUE(page().ends_with("5.png"));
            // Touches between the dialogues too, but none that could come after the end.
            if (game.isOn(Screen::TalkView) || !prologue->warData()->RoundList.empty())
                game.tapAt({384, 300});
            game.advance(400);
        }
        std::vector<int> endHp;
        for (const auto& model : units)
            endHp.push_back(model->currHp);
        // HP is not held at zero, so the fallen left side ends with negative values.
        EXPECT_THAT(endHp, ElementsAre(-2000, -1000, -1000, -1000, 49000, 7000, 7000, 7000));
        EXPECT_TRUE(Global::viewManager->getHasLeftNav());
        EXPECT_TRUE(page().ends_with("6.png"));
        // The end of the prologue only brings page 6. The callback has to wait for the tap on that
        // page.
        EXPECT_FALSE(isOver);
        game.tap("TalkCartoon");
        EXPECT_TRUE(isOver);

        // The layers that the prologue gave up are there again for an ordinary fight.
        play(fightMonsters(game, "700101"));
        waitForResult();
        game.tap("img_SubmitkBtn");
    }
}

TEST_F(BattleJourney, ANewcomersComicLeadsToTheFirstFight)
{
    game.enterAs("pupil");
    // Sets the stage a newcomer is at and then emits the signal by hand, which starts the comic.
    // No task may be requested until the comic has been tapped through.
    Global::isInit = Global::kBeforeFirstFight;
    Shell::initData.emit();
    EXPECT_EQ(game.sent("adv_startTask"), 0);
    for (int taps = 0; !game.find("WinView"); ++taps) {
        ASSERT_LT(taps, 400);
        game.tapAt({384, 150});
    }
    EXPECT_EQ(game.lastArguments("adv_startTask").at(0), "900001");
    EXPECT_TRUE(game.find("WinView/child_7") && !game.find("TalkCartoon"));
}

TEST_F(BattleJourney, ThreeWavesWithSuppliesThenReplayAndConfirm)
{
    const std::string foes = "700110,700210;700310;700410,700110";
    game.enterAs(kVeteran, [](server::Call& call) {
        server::Role(call).recharge(100'000);
        server::Bag bag(call);
        // Takes away as many as the bag holds, leaving none, so that the item has to be bought
        // before it can be used further down.
        bag.take(202004, bag.count(202004), server::kNotAllowed);
    });
    Value first = nextWave(foes, [](server::Call& call) {
        server::Waves::setHealth(call, 1, 0);
        server::Waves::setHealth(call, 2, 10);
    });
    // The server's HP was changed after the record was made, so the same values are written into
    // the record's end list. Otherwise client and server would disagree on who needs supplies.
    for (Value& entry : first.edit("head").edit("aOver").editItems()) {
        if (const int idx = entry["idx"].toInt(); idx == 1 || idx == 2)
            entry.set("nowHp", idx == 1 ? 0 : 10);
    }
    play(first, WarData::kCampaign, Screen::WinView, kTask);
    openSpeedBar();
    game.tap("v_2");
    EXPECT_EQ(SkillManager::getVeloicity(), 0.4);

    wait([&] { return static_cast<bool>(game.find("NextWarBtn")); });
    game.waitFor("นักเลงตลาด", 500); // the next wave's card
    game.tap("b_2");
    game.tap("item_202001");
    game.tap("ui_Use");
    game.settle();
    EXPECT_THAT(game.lastArguments("fight_supply"), ElementsAre("202001", "2"));
    // The supply adds half the maximum to the 10 HP left, in whole numbers: a maximum of 1001
    // would give 10 + 500 = 510.
    const int healed = 10 + unit(2).heroD->maxHp / 2;
    EXPECT_EQ(hp(2), healed);

    const int64_t gold = Global::player->cash;
    game.tap("r_1");
    game.tap("item_202004");
    // With none in the bag the use button does not react. Buying one costs 30 and enables it.
    EXPECT_FALSE(game.node("ui_Use")->touchable());
    game.tap("ui_buy");
    game.tap("ui_Use");
    game.settle();
    EXPECT_EQ(Global::player->cash, gold - 30);
    // Slot 1 had fallen and stood under r_1. Once revived it is visible again and its button is
    // b_1, as for the living.
    EXPECT_TRUE(unit(1).visible() && game.find("b_1") && !game.find("r_1"));

    // The second wave is fought on the server only now, after both supplies were used there, so
    // its record starts from the restored HP.
    game.wire.replyOnce("adv_startTask", waveReply(nextWave(foes)));
    game.tap("NextWarBtn");
    // The slot can be empty between two waves, so the entry is tested before it is read.
    wait([&] { return scene->UnitList.at(4) && unit(4).heroD->mapWzIndex_2 == 12; });
    EXPECT_EQ(hp(2), healed);
    EXPECT_EQ(hp(1), unit(1).heroD->maxHp / 2);

    Value last = nextWave(foes);
    // The income text is replaced to get known rewards: coin#700 shows as X700, exp#15 as EXP+15
    // and obj#202001#3 as X3.
    last.set("income", "coin#700;exp#15;obj#202000#1;obj#202001#3");
    game.wire.replyOnce("adv_startTask", waveReply(last));
    wait([&] { return static_cast<bool>(game.find("NextWarBtn")); });
    // Read before the last wave is requested, so the later comparison shows that the 15 points are
    // added once and not again by the replay.
    const int exp = Global::player->exp;
    game.tap("NextWarBtn");
    waitForResult();
    EXPECT_TRUE(game.find("WinView/child_7") && game.sees("X700") && game.sees("X3") && game.sees("EXP+15"));
    EXPECT_FALSE(game.sees("ซาลาเปา"));

    game.tap("img_RePlayBtn");
    std::set<int> wavesSeen;
    // The condition also collects the wave number each time it is polled. The numbers count from
    // 0, so three waves give 0, 1 and 2.
    wait([&] {
        wavesSeen.insert(scene->warData()->CurrWarCount);
        return game.isOn(Screen::WinView);
    });
    EXPECT_THAT(wavesSeen, ElementsAre(0, 1, 2));
    // Still the two requests for waves two and three: the replay runs from the records already
    // received.
    EXPECT_EQ(game.sent("adv_startTask"), 2);
    EXPECT_EQ(Global::player->exp, exp + 15);
    game.tap("img_SubmitkBtn");
    EXPECT_EQ(ending, "1,true");
    EXPECT_FALSE(game.isOn(Screen::WarScene) || game.isOn(Screen::WinView));
}

TEST_F(BattleJourney, ALossOffersAHintAndShowsEvenWithoutTheHeroList)
{
    game.enterAs("pupil");
    // The reply without heroes must not keep the result from opening.
    game.wire.replyOnce("champion_getAll", "{}");
    play(fightMonsters(game, "701260"), WarData::kCampaign, Screen::WinView, kTask);
    openSpeedBar();
    // Cleared before the tap, which is then refused: the tip names VIP 2 and the speed index stays
    // 0.
    Global::player->sfTime = 0;
    game.tap("v_2");
    EXPECT_TRUE(game.sees("VIP 2 ขึ้นไปถึงใช้ได้"));
    EXPECT_EQ(SkillManager::getVelocityIndex(), 0);
    waitForResult();
    EXPECT_TRUE(game.find("WinView/child_19") && !game.find("WinView/child_16"));
    game.tap("goto_py");
    game.advance(200);
    // Leaving by the hint closes both screens without reporting an ending, unlike the submit
    // button.
    EXPECT_EQ(ending, "");
    EXPECT_FALSE(game.isOn(Screen::WarScene) || game.isOn(Screen::WinView));
}

TEST_F(BattleJourney, SkipEndsTheWaveWhereItIsAllowed)
{
    game.enterAs("pupil");
    Global::player->sfTime = 0;
    // Thirty blows of 10 take slot 4 from 1000 down to 700, which leaves plenty of rounds to skip.
    Value steps = Value::array();
    for (int i = 1; i <= 30; ++i)
        steps.push(step(0, kPlainBlow, hitEntry(4, 10, 1000 - 10 * i)));
    Value record = recordOfSteps(steps);
    // Drops the first entry of side B's end list, which is slot 4. The skip goes by that list, so
    // the unit disappears although the steps leave it alive.
    record.edit("head").edit("bOver").editItems().erase(record.edit("head").edit("bOver").editItems().begin());

    play(record, WarData::kCampaign);
    openSpeedBar();
    game.tap("v_3");
    EXPECT_TRUE(game.sees("VIP 3 ขึ้นไปถึงใช้ได้"));
    // Rounds are still waiting, so the refused tap has not cut the campaign fight short.
    EXPECT_FALSE(scene->warData()->RoundList.empty());

    play(record, WarData::kArena);
    openSpeedBar();
    game.tap("v_3");
    // The short limit is what tells a skip from a fight played out blow by blow.
    game.waitForScreen(Screen::WinView, 3000);
    EXPECT_FALSE(unit(4).visible()); // left out of the end list
}

TEST_F(BattleJourney, AnArenaRecordSeenFromSideB)
{
    game.enterAs();
    Value record;
    game.onServer([&](server::Call& call) {
        const auto rival = server::Fighter::ofRole("Rival", "../../embed/logo.png", 3, {call.tables, 3, {}});
        // The rival's team is given first and so is side A, with the player as side B. The arena
        // turns this round to keep the player on the left, which puts the rival in slot 4.
        auto fight = server::fight(
            call.tables, call.chance, server::Team::ofBot(call.tables, 7, rival, {}), server::Team::ofPlayer(call));
        fight.setArenaReward("cash#5;dice#2");
        record = fight.record;
    });
    play(record, WarData::kArena, Screen::WarResult);
    waitForResult(Screen::WarResult);
    EXPECT_EQ(unit(4).heroD->name, "Rival");
    // The path given as the rival's skin is not taken over; the unit wears azi instead.
    EXPECT_EQ(unit(4).heroD->SkinNO, "azi");
    EXPECT_TRUE(game.sees(getLang("functions.arena.WarResult_2") + "Rival]") && game.sees("X2"));
    // Plays the fight again: the result goes away and comes back at the end.
    game.tap("rewordBtn");
    game.waitUntilGone(Screen::WarResult);
    waitForResult(Screen::WarResult);
    game.tap("submitBtn");
    // Reads and clears in one step, so the tournament's check below cannot be met by the arena's
    // ending.
    EXPECT_EQ(std::exchange(ending, ""), "1,true");

    // A tournament's log keeps side A on the left, and ends without a pop-up.
    play(record, WarData::kTournament, Screen::WarResult);
    waitForActions();
    EXPECT_EQ(unit(0).heroD->name, "Rival");
    game.waitUntilGone(Screen::WarScene, kFightMs);
    EXPECT_EQ(ending, "1,true");
}

TEST_F(BattleJourney, ACounterAttackIsMadeWhereBothStand)
{
    // The couaed mark ties the two steps together: slot 0 stays in front of slot 5 until the blow
    // in return has landed.
    playSteps({step(0, kPlainBlow, hitEntry(5, 100, 900), {{"couaed", 1}}), step(5, 330011, hitEntry(0, 70, 930))});
    EXPECT_EQ(waitForNumber(5), "-100");
    EXPECT_EQ(waitForNumber(0), "-70");
    // Slot 0 has left (100, 310) for its target's row, y 500, and is still there when the second
    // number rises. It is home 600 ms later.
    EXPECT_EQ(unit(0).position(), (Point{510, 500}));
    EXPECT_EQ(unit(5).position(), (Point{655, 500}));
    EXPECT_EQ(hp(0), 930);
    game.advance(600);
    EXPECT_EQ(unit(0).position(), (Point{100, 310}));
    expectAllHome();
}

TEST_F(BattleJourney, AGuardTakesTheHit)
{
    // The entry aims at slot 1, but cTarget names slot 3, which takes the 250 and ends at 750 HP.
    playSteps({step(4, kSwordSkill, hitEntry(1, 250, 750, {{"cTarget", 3}}))});
    EXPECT_EQ(waitForNumber(3), "-250");
    EXPECT_EQ(unit(4).position(), (Point{310, 500}));
    // The guard stands on slot 1's own place, while slot 1 has moved back by 80, from x 100 to x
    // 20.
    EXPECT_EQ(unit(3).position(), (Point{100, 500}));
    EXPECT_EQ(unit(1).position(), (Point{20, 500}));
    EXPECT_EQ(std::pair(hp(1), hp(3)), std::pair(1000, 750));
    expectAllHome();
}

TEST_F(BattleJourney, ASubstitutePullsInOneOfTheAttackers)
{
    // The blow is meant for slot 7, yet cTarget names slot 2 from the attacker's own side, so slot
    // 2 loses the 300 HP.
    playSteps({step(0, kSwordSkill, hitEntry(7, 300, 700, {{"cTarget", 2}, {"cSource", 7}}))});
    EXPECT_EQ(waitForNumber(2), "-300");
    EXPECT_TRUE(game.sees(getLang("functions.war.views.BuffSkillFont_0")));
    // Slot 2 stands on slot 7's place, in the row 310 + 190 * 3 = 880, and is mirrored to face its
    // own side. Slot 7 has moved back by 80 to x 735.
    EXPECT_EQ(unit(2).position(), (Point{655, 880}));
    EXPECT_EQ(unit(2).scaleX(), -1);
    EXPECT_EQ(unit(7).x(), 735);
    EXPECT_EQ(std::pair(hp(7), hp(2)), std::pair(1000, 700));
    expectAllHome();
}

TEST_F(BattleJourney, AJointAttackBringsThePartner)
{
    // uniteIdx names the partner, who comes along to the target's row and stands 90 behind the
    // attacker.
    playSteps({step(0, kSwordSkill, hitEntry(6, 420, 580), {{"uniteIdx", 3}, {"resume", 50}})});
    EXPECT_EQ(waitForNumber(6), "-420");
    EXPECT_EQ(unit(0).position(), (Point{440, 690}));
    EXPECT_EQ(unit(3).position(), (Point{350, 690}));
    game.waitUntil([&] { return game.find("N_+") && game.find("N_5"); });
    // The recovery of 50 is shown as a rising number, but slot 0 was already at its full 1000 and
    // stays there.
    EXPECT_EQ(hp(0), 1000);
    expectAllHome();
}

TEST_F(BattleJourney, AReflectedSkillFellsItsCaster)
{
    playSteps({step(1, kSwordSkill, hitEntry(6, 1200, -200, {{"bTarget", 1}}))});
    // Slot 6 is stretched at the moment it throws the skill back. This comes before the damage, so
    // slot 1 must still have 1000 HP.
    game.waitUntil([&] { return unit(6).childAt(0)->scaleY() == 1.4; });
    EXPECT_EQ(hp(1), 1000);
    EXPECT_EQ(waitForNumber(1), "-1200");
    // The caster bears the whole 1200, which takes it below zero to -200, and the target keeps its
    // HP.
    EXPECT_EQ(std::pair(hp(6), hp(1)), std::pair(1000, -200));
    game.advance(1100);
    EXPECT_TRUE(unit(1).isDie && !game.find("bar_1"));
    expectAllHome();
}

TEST_F(BattleJourney, BlowsComeOneByOneAndBuffCostsAddUp)
{
    const Value poison = Value::object({{"400001", Value::array({1, 3})}, {"400002", Value::array({1, 1})}});
    // One entry with three blows, each index of the arrays being one blow. The second does no
    // damage and so leaves HP at 900.
    const Value blows = hitEntry(4, 0, 0,
        {{"damage", Value::array({100, 0, 200})}, {"nowHp", Value::array({900, 900, 700})},
            {"state", Value::array({0, 2, 1})}, {"buffs", poison}});
    // Slot 4's own step carries only the costs of its two buffs, 30 and 45, which are taken off
    // together: 700 - 75 = 625.
    Value suffering = step(4, 0, {});
    suffering.set("buffCost", Value::array({Value::array({400001, 30}), Value::array({400002, 45})}));
    suffering.set("buffs", poison);
    playSteps({step(0, kSwordSkill, blows), step(1, kEclipse, hitEntry(5, 1, 999)), suffering});

    std::vector<int> seen{1000};
    bool hadBothIcons = false;
    bool wasAlone = false;
    // Runs until the fourth different HP value, noting on the way what shows only for a while:
    // both icons at once, and slot 0 hidden while the target of the second step stays visible.
    game.waitUntil([&] {
        if (hp(4) != seen.back())
            seen.push_back(hp(4));
        hadBothIcons |= game.find("buffs_4/400001") && game.find("buffs_4/400002");
        wasAlone |= SkillsLayer::isShowMaxFont && !unit(0).visible() && unit(5).visible();
        return seen.size() == 4;
    });
    EXPECT_THAT(seen, ElementsAre(1000, 900, 700, 625));
    EXPECT_TRUE(hadBothIcons && wasAlone && unit(0).visible());
    // Of the two buffs, the one given as {1, 3} is still shown and the one given as {1, 1} is
    // gone.
    EXPECT_TRUE(game.find("buffs_4/400001") && !game.find("buffs_4/400002"));
}

TEST_F(BattleJourney, TheElementsAreComparedAndTheScoreLightsStars)
{
    game.enterAs();
    Value record = recordOfSteps(Value::array());
    Value& head = record.edit("head");
    // The metal points differ by 19 - 2 = 17, the number looked for below, while the wood points
    // are equal. The critical rates differ by 0.12 - 0.05, which is shown as +7%.
    head.set("aTeam", Value::object({{"metalPoint", 2}, {"woodPoint", 44}}));
    head.set("bTeam", Value::object({{"metalPoint", 19}, {"woodPoint", 44}}));
    head.set("aAdt", Value::object({{"critRate", 0.05}}));
    head.set("bAdt", Value::object({{"critRate", 0.12}}));
    play(record);
    game.waitFor("44");
    game.advance(2400);
    EXPECT_EQ(game.node("element_5")->x(), 530);
    EXPECT_EQ(
        game.node<TextField>("element_5/TextField")->text(), getLang("functions.war.views.FiveElementSp_7") + "+7%");
    EXPECT_THAT(game.texts(), testing::Contains("17"));
    EXPECT_FALSE(game.find("element_0") || game.find("element_1") || game.find("element_6"));

    // The pairs sit on both sides of the limits: 2399 lights one star and 2400 two, 3999 three and
    // 4000 four. A total of 10,000,001 lights none.
    for (const auto& [total, stars] : {std::pair{0, 0}, {2399, 1}, {2400, 2}, {3999, 3}, {4000, 4}, {10'000'001, 0}}) {
        // The parts add up to total: a number, a number written as text, and a word that counts
        // for nothing.
        record.set("score", Value::object({{"hp", total - 100}, {"dead", "100"}, {"other", "none"}}));
        play(record);
        waitForResult();
        const auto lit = {"child_17", "child_1", "child_3", "child_5"};
        const auto group = viewOf<SkinView>(Screen::WinView)->skin->group("child_16");
        EXPECT_EQ(std::ranges::count_if(lit, [&](auto name) { return group->child(name)->visible(); }), stars) << total;
        game.tap("img_SubmitkBtn");
    }
}

// The large effects of the action under way and of the next are in memory; the others wait on disk until they are next.
TEST_F(BattleJourney, LargeEffectsComeFromDiskOneActionAhead)
{
    game.enterAs();
    const std::vector<int> skills{320009, 300018, 320008, 340060}; // storms and bursts, each on its own page
    Value steps = Value::array();
    for (const int skill : skills)
        steps.push(step(1, skill, hitEntry(5, 10, 990)));
    play(recordOfSteps(steps));
    const auto inMemory = [&] {
        // Completes the reads under way, so the answer does not depend on how fast the disk is.
        Texture::finishStreaming();
        std::vector<bool> ready;
        for (const int skill : skills)
            ready.push_back(
                SkillManager::getSkillAtls(SkillModel::of(skill)->MovStr)->getTextures("mis").at(0)->isReady());
        return ready;
    };
    for (size_t action = 0; action < skills.size(); ++action) {
        wait([&] { return scene->currentAction() && scene->currentAction()->skillM->id == skills[action]; });
        std::vector<bool> expected(skills.size(), false);
        // With kActionsAhead at 2, action 1 expects the second and third skill in memory and the
        // first let go again. At the last action the range is cut at the end of the list.
        for (size_t kept = action; kept < std::min(action + SkillManager::kActionsAhead, skills.size()); ++kept)
            expected[kept] = true;
        EXPECT_EQ(inMemory(), expected) << action;
    }
    waitForResult();
    EXPECT_THAT(takeFaults(), testing::IsEmpty());
}

// A fight left while its pages are still being read: the pages that come late are let go, and the next fight loads
// them all anew. The reads are held until the fight is left, however quick the machine's disk and frames are.
TEST_F(BattleJourney, AFightLeftWhileItsPagesAreReadLeavesNothingBehind)
{
    game.enterAs();
    const Value record = recordOfSteps(Value::array({step(0, kSwordSkill, hitEntry(4, 1, 8))}));
    // Spare number nodes are kept for reuse, so they are taken off the count. Otherwise a fight
    // that showed more numbers would look like a leak.
    const auto level = [] { return std::pair(Node::liveCount() - NumberValue::spareCount(), Texture::livePages()); };
    const auto finish = [&] {
        waitForResult();
        game.tap("img_SubmitkBtn");
        // Pages are not let go the moment a fight closes, so the level is taken only after this
        // time has passed.
        game.advance(11'000);
    };
    play(record);
    finish();
    const auto before = level();

    play(record);
    // Shared with the reading threads, which may still be in the hook as the test ends.
    const auto reads = std::make_shared<Gate>();
    Files::beforeReadingAside([reads] { reads->pass(); });
    // Both ways out must call this. It opens the gate for the held reads, removes the hook and
    // makes the driver wait for reads again.
    const auto letGo = [&] {
        reads->open();
        Files::beforeReadingAside({});
        game.waitsForIo = true;
    };
    // The driver would otherwise wait for reads that the gate is holding back.
    game.waitsForIo = false;
    while (game.find("LoaderBarWar") && Loop::pendingIo() == 0)
        game.step();
    // A pending read is not enough: a thread must have reached the gate, so that the fight is
    // certainly left in the middle of a read. FAIL returns at once, hence the release before it.
    if (Loop::pendingIo() == 0 || !reads->awaitArrivals(1)) {
        letGo();
        FAIL() << "the fight read no pages";
    }
    // The order matters: the scene goes while the read is held, and only then may the page arrive,
    // with no fight left to use it.
    Global::viewManager->removePopUp(Screen::WarScene);
    letGo();
    game.advance(11'000);
    play(record);
    finish();
    EXPECT_EQ(level(), before);
    EXPECT_THAT(takeFaults(), testing::IsEmpty());
}

TEST_F(BattleJourney, AFlawedRecordIsNoDeadEnd)
{
    game.enterAs();
    // The first step has an actor and the second a target beyond slots 0 to 7; the third uses
    // skill 123. The third still has to deal its 400.
    Value record = recordOfSteps(Value::array({step(40, kPlainBlow, hitEntry(4, 1, 999)),
        step(0, kPlainBlow, hitEntry(41, 1, 999)), step(0, 123, hitEntry(5, 400, 600))}));
    record.edit("head").set("scenes", "../PM/azi");
    record.edit("head").edit("bSide").editItems().at(1).edit("showInfo").set("id", 1);
    play(record);
    // The scene name from the record is not used; the fight takes 22 instead.
    EXPECT_EQ(scene->warData()->scenes, "22");
    waitForActions();
    EXPECT_TRUE(game.sees(getLang("functions.war.views.WarScene_5")));
    EXPECT_EQ(waitForNumber(5), "-400");
    waitForResult();
}

TEST_F(BattleJourney, ARefusedWaveCanBeAskedForAgainOrLeft)
{
    game.enterAs();
    play(nextWave("700101;700101"), WarData::kCampaign, Screen::WinView, kTask);
    // The two replies are used in turn. The first brings a box whose confirmation asks again, the
    // second is shown as it came, and cancelling there ends the fight.
    game.wire.replyOnce("adv_startTask", R"({"msg":717})");
    game.wire.replyOnce("adv_startTask", R"({"msg":777})");
    wait([&] { return static_cast<bool>(game.find("NextWarBtn")); });
    game.tap("NextWarBtn");
    game.confirm(getLang("functions.war.views.WarScene_1"));
    game.waitFor(R"({"msg":777})");
    game.tapText("ยกเลิก");
    // The fight is reported as ended with false here, where a fight carried through to its result
    // gives true.
    EXPECT_EQ(ending, "1,false");
    EXPECT_FALSE(game.isOn(Screen::WarScene));
}

TEST_F(BattleJourney, ARequestThatIsGivenUpDoesNotHoldTheFight)
{
    game.enterAs();
    const auto giveUp = [&] {
        game.waitForScreen(Screen::RetryPanel, kFightMs);
        game.tapText("ยกเลิก");
        game.waitUntilGone(Screen::RetryPanel);
    };
    play(nextWave("700101;700101"), WarData::kCampaign, Screen::WinView, kTask);
    // Two requests fail: the first for the next wave, and the hero list when the result opens.
    // Between them the confirmed box asks again and receives the wave queued second.
    game.wire.replyOnce("adv_startTask", "", 500);
    game.wire.replyOnce("adv_startTask", waveReply(nextWave("700101;700101")));
    game.wire.replyOnce("champion_getAll", "", 500);
    wait([&] { return static_cast<bool>(game.find("NextWarBtn")); });
    game.tap("NextWarBtn");
    giveUp();
    game.confirm(getLang("war.noNextWave"));
    giveUp();
    game.tap("img_SubmitkBtn");
    EXPECT_EQ(ending, "1,true");
}

TEST_F(BattleJourney, AWaveNumberAtTheEndsOfTheIntegersIsReadWithoutOverflow)
{
    game.enterAs();
    for (const int64_t wave : {INT64_MIN, int64_t{INT32_MIN}, int64_t{INT32_MAX} + 1, INT64_MAX}) {
        Value record = nextWave("700101");
        record.edit("head").set("wavNum", wave);
        const auto fight = make<WarData>();
        fight->initWarData(record, WarData::kCampaign);
        // The record counts waves from 1 and the client from 0. The number is first brought into
        // the 32-bit range, then lowered by one, except at the minimum, where that would overflow:
        // INT32_MAX + 1 becomes INT32_MAX - 1.
        EXPECT_EQ(fight->CurrWarCount, wave <= INT32_MIN ? INT32_MIN : INT32_MAX - 1) << wave;
    }
}

TEST_F(BattleJourney, AFastFightFetchesItsWavesOrSaysWhyNot)
{
    game.enterAs();
    const std::string foes = "700101;700101;700101";
    const Value first = nextWave(foes);
    const auto fastFight = [&](const Callback& done, const Value& start) {
        const auto fight = make<WarData>();
        fight->initWarData(start, WarData::kCampaign);
        // Set before the fetching starts, since the requests are made for this task.
        fight->taskTemplate = kTask;
        fight->EllipsisWar(true, done);
        game.settle();
        return fight;
    };
    game.wire.replyOnce("adv_startTask", waveReply(nextWave(foes)));
    game.wire.replyOnce("adv_startTask", waveReply(nextWave(foes)));
    int calls = 0;
    const auto fight = fastFight([&] { ++calls; }, first);
    game.waitUntil([&] { return calls == 1; });
    // The first wave and the two fetched ones. done is called once for the whole fight, not for
    // each wave.
    EXPECT_EQ(fight->dataWList.size(), 3U);
    game.popUp(Screen::WinView, fight);
    waitForResult();
    EXPECT_FALSE(game.find("img_RePlayBtn"));
    game.tap("img_SubmitkBtn");

    // A fight that has no end still ends its fetching.
    const std::string endless = join(std::vector<std::string>(kMostFetchedWaves + 2, "700101"), ";");
    const Value start = nextWave(endless);
    // There are two waves more than may be fetched, so it is the limit that stops the fetching and
    // not the last wave.
    for (int wave = 0; wave < kMostFetchedWaves; ++wave)
        game.wire.replyOnce("adv_startTask", waveReply(nextWave(endless)));
    fastFight([&] { ++calls; }, start);
    game.confirm(getLang("war.tooManyWaves"));
    // The two requests of the first fight and the eleven of this one. calls stays at 1, because a
    // fetch that is broken off does not report itself done.
    EXPECT_EQ(game.sent("adv_startTask"), 2 + kMostFetchedWaves);
    EXPECT_EQ(calls, 1);
}

TEST_F(BattleJourney, AFastFightStopsAtAWaveThatIsNotTheNext)
{
    game.enterAs();
    const std::string foes = "700101;700101;700101";
    const Value first = nextWave(foes);
    Value skipping = nextWave(foes);
    skipping.edit("head").set("wavNum", 3);
    // After wave 1 the client is sent wave 1 again, and then a wave numbered 3. Neither is the
    // next, so both must stop the fetching.
    for (const Value& wave : {first, skipping}) {
        const std::string reply = waveReply(wave);
        // Uses reply and not replyOnce, so that a further request would be answered too and show
        // up in the count below.
        game.wire.reply("adv_startTask", reply);
        const auto asked = game.sent("adv_startTask");
        int calls = 0;
        const auto fight = make<WarData>();
        fight->initWarData(first, WarData::kCampaign);
        fight->taskTemplate = kTask;
        fight->EllipsisWar(true, [&] { ++calls; });
        game.confirm(reply);
        EXPECT_EQ(game.sent("adv_startTask"), asked + 1);
        EXPECT_EQ(calls, 0);
    }
}

TEST_F(BattleJourney, TheResultKeepsItsButtonOnAWindowResizedUnderIt)
{
    struct Size {
        int width, height;
    };
    constexpr Size kTall{540, 1200};
    constexpr Size kSizes[] = {{1000, 1000}, {720, 1280}, {768, 1024}, {1000, 1000}};
    game.enterAs();
    const auto showResult = [&] {
        const auto fight = make<WarData>();
        fight->initWarData(nextWave("700101"), WarData::kCampaign);
        game.popUp(Screen::WinView, fight);
        waitForResult();
    };
    // Only the height is checked: the button may reach neither above the top nor below the bottom
    // of the window.
    const auto expectOnStage = [&](const Size& size) {
        const Rect button = game.find("img_SubmitkBtn")->stageBounds();
        EXPECT_GE(button.y, 0) << size.width << "x" << size.height;
        EXPECT_LE(button.bottom(), size.height) << size.width << "x" << size.height;
    };
    game.resize(kTall.width, kTall.height);
    showResult();
    // The result opened on the tall window stays up through all these sizes and has to be laid out
    // anew each time.
    for (const Size& size : kSizes) {
        game.resize(size.width, size.height);
        expectOnStage(size);
    }
    game.tap("img_SubmitkBtn");
    // Now the window changes with no result on it, so the next one opens at the new size instead
    // of being moved to it.
    game.resize(kTall.width, kTall.height);
    game.resize(kSizes[0].width, kSizes[0].height);
    showResult();
    expectOnStage(kSizes[0]);
}

TEST_F(BattleJourney, AFightLeftForAnotherScreenTakesItsResultAlong)
{
    game.enterAs();
    // As the rare books' robbing opens its fight: in the lobby's place, not over it.
    const auto fight = Global::viewManager->fighViewData();
    fight->fightData = make<WarData>();
    fight->fightData->initWarData(
        recordOfSteps(Value::array({step(0, kEclipse, hitEntry(4, 1, 9)), step(0, kSwordSkill, hitEntry(4, 1, 8))})),
        WarData::kPlain);
    fight->overView = Screen::WinView;
    fight->backView = Screen::HomeView;
    Global::viewManager->show(Screen::WarScene, fight);
    game.waitForScreen(Screen::WarScene);
    // The result must already be up, since the point is that it goes together with the fight
    // beneath it.
    waitForResult();
    Global::viewManager->show(Screen::JobView); // as the exit box's jobs button does
    game.waitForScreen(Screen::JobView);
    game.settle();
    EXPECT_FALSE(game.find("WinView"));
    EXPECT_FALSE(game.isOn(Screen::WarScene));
}

TEST_F(BattleJourney, TwoHundredFightsLeaveNothingBehind)
{
    game.enterAs();
    SkillManager::setVelocity(2);
    // Returns once the result is closed and its pages have had time to go. A failed ASSERT leaves
    // only this lambda, so the loop below still goes on to the next seed.
    const auto playOut = [&](int seed) {
        play(seededFight(game.world().tables(), seed).record);
        while (!game.isOn(Screen::WinView)) {
            game.advance(1000);
            // A box or a tip during the fight means that the client objected to something; the
            // seed in the message lets that fight be played again.
            ASSERT_FALSE(game.find("Alert") || game.find("FloatTip")) << "seed " << seed;
        }
        game.tap("img_SubmitkBtn");
        game.advance(11'000);
    };
    const auto level = [] { return std::pair(Node::liveCount() - NumberValue::spareCount(), Texture::livePages()); };
    // What is made once for the run is made by then.
    play(recordOfSteps(Value::array({step(0, kEclipse, hitEntry(4, 1, 9)), step(0, kSwordSkill, hitEntry(4, 1, 8))})));
    waitForResult();
    game.tap("img_SubmitkBtn");
    playOut(0);
    const auto before = level();
    for (int seed = 1; seed <= 200; ++seed)
        playOut(seed);
    playOut(0); // for the same badges on the HP bars
    // The same seed before and after makes the two levels comparable, so a single node or page
    // kept by the fights between them shows as a difference.
    EXPECT_EQ(level(), before);
}

} // namespace
} // namespace vaq::test
