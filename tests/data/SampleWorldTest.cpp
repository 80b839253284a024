// The sample pack's tables, as the client and the local server both read them.
#include "base/Text.h"
#include "data/Entries.h"
#include "data/IncomeManager.h"
#include "data/manager/ManagerAdventure.h"
#include "data/manager/ManagerHero.h"
#include "data/manager/ManagerPlayer.h"
#include "data/manager/ManagerProp.h"
#include "data/manager/ManagerSkill.h"
#include "server/model/Heroes.h"
#include "server/model/Items.h"
#include "server/model/Reward.h"
#include "server/model/Stats.h"
#include "tests/data/DataFixture.h"
#include "tests/support/WirePlayer.h"

namespace vaq::test {
namespace {

// Runs on the whole sample pack instead of tables written in the test. init is handed to
// loadData() as its callback, so the tables can be relied on only after settle().
class SampleWorld : public DataFixture {
protected:
    SampleWorld()
    {
        DataManager::loadData(&DataManager::init);
        settle();
    }
};

TEST_F(SampleWorld, HoldsTheIdsThatTheCodeKnows)
{
    const std::pair<const char*, std::vector<int>> fixed[]{
        {"champion", {600000, 600001, 600005, 600006, 600008, 600038}}, {"skill", {300001, 300041, 320022}},
        {"adventure_task", {900001, 900002, 900003, 900026}},
        {"prop", {202000, 202001, 202002, 202003, 202004, 202006}}, {"shop_quickbuy", {5, 24}}};
    // The server's lookup is built over the tables that the client parsed, so a row found here is
    // one that both sides can read.
    const server::Tables tables(DataManager::allObj);
    for (const auto& [table, ids] : fixed) {
        for (const int id : ids)
            EXPECT_FALSE(tables.find(table, id).isMissing()) << id;
    }
    EXPECT_TRUE(ManagerAdventure::getAdventureRound(801001) && ManagerAdventure::getAdventureRound(801002));
    EXPECT_GE(DataManager::allObj.size(), 38);
}

// The packer checks the columns that hold one id; these are the ids inside texts.
TEST_F(SampleWorld, EveryIdInsideATextHasItsRow)
{
    // The first field of each entry is a prop id. A row without this column gives an empty text,
    // which has no entries and passes.
    const auto expectItems = [](const std::string& requirement) {
        for (const Entry& need : entriesOf(requirement))
            EXPECT_TRUE(ManagerProp::getProp(need.number(0))) << requirement;
    };
    // getSkills() has to return one skill for each entry, so a shorter result means that the text
    // names a skill or level without a row.
    const auto expectSkills = [](const std::string& skills, int levelField) {
        EXPECT_EQ(ManagerSkill::getSkills(skills, levelField).size(), std::ssize(entriesOf(skills))) << skills;
    };
    for (const auto& [table, rows] : DataManager::allObj.fields()) {
        for (const Value& row : rows.items()) {
            expectItems(row["lvUpNeedSth"].toText());
            // Champion texts carry the level in field 2, the other tables in field 1.
            expectSkills(row["skills"].toText(), table == "champion" ? 2 : 1);
            if (table == "equipment")
                expectSkills(row["skillId"].toText(), 1);
            for (const auto& [column, cell] : row.fields()) {
                if (!cell.isText() || !contains(cell.toText(), "obj#"))
                    continue;
                // A cell may hold several rewards divided by a bar. The server's parser reads each
                // one and the client's lookup has to name its items, so the two sides are checked
                // against each other.
                for (const std::string& text : split(cell.toText(), "|")) {
                    for (const auto& item : server::Reward(text).items)
                        EXPECT_NE(IncomeManager::getInfoById(item.id).name, "") << table << ": " << text;
                }
            }
        }
    }
}

TEST_F(SampleWorld, TheClientShowsTheVeteranWithTheStatsThatTheServerFightsWith)
{
    // The server's world runs inside the test, and forwardTo() passes the client's requests to it.
    // The veteran logs in first, because initPlayer() takes its record from message 110 of that
    // login reply.
    server::World world(serverOptions());
    WirePlayer veteran(world, kVeteran);
    server.forwardTo(world);
    ManagerPlayer::initPlayer(recordOf(veteran.loginReply, 110));
    // Whatever adds to a stat has to be loaded before the comparison: equipment for the player,
    // and ki, skills and stairs for the heroes.
    ManagerPlayer::refreshPlayerData();
    ManagerHero::refreshHeroData();
    ManagerHero::refreshActiveHeroData();
    ManagerProp::refreshEquipData();
    ManagerProp::refreshBagData();
    ManagerProp::refreshKiData();
    settle();
    EXPECT_EQ(std::tuple(Global::isInit, player.level, player.vipLev, player.fightPosition), std::tuple(2, 40, 3, 1));
    EXPECT_EQ(ManagerHero::playerActiveHero.size(), 4);
    // The smallest of the three sizes is tested, so props, books and ki must each have more than
    // 5.
    EXPECT_GT(
        std::min({ManagerProp::playerProp.size(), ManagerProp::playerBook.size(), ManagerProp::playerKi.size()}), 5);

    veteran.edit([&](server::Call& call) {
        // The server builds the role in one step from its level and worn ids. The client keeps the
        // level's stats and the equipment sums apart, so they are added up before comparing.
        const server::RoleBuild role(call.tables, player.level, server::Equipment(call).wornIds());
        EXPECT_EQ(std::tuple(role.stats.hp, role.stats.atk, role.stats.def, role.stats.speed, role.fiveElem),
            std::tuple(player.hp + player.equipedHp, player.atk + player.equipedAtk, player.def + player.equipedDef,
                player.speed + player.equipedSpeed, player.fiveElem));

        const auto heroes = server::Heroes(call).all();
        EXPECT_EQ(heroes.size(), 10u);
        for (const server::Hero& hero : heroes) {
            const auto shown = ManagerHero::getHeroByID(hero.id);
            const auto row = shown->getTemplate();
            // A hero's shown stats are its row plus three bonuses. They are added as fractions and
            // turned into an int once, at the end; converting each part first could give a
            // different total from the server's.
            const BaseProperty bonus =
                shown->getKiAdd().addProperty(shown->getSkillAdd(row)).addProperty(shown->getStairAdd());
            const server::Stats stats = server::statsOf(call.tables, hero);
            EXPECT_EQ(std::tuple(stats.hp, stats.atk, stats.def, stats.speed),
                std::tuple(toInt(row->hp + bonus.hp), toInt(row->atk + bonus.atk), toInt(row->def + bonus.def),
                    toInt(row->speed + bonus.speedAdt)))
                << hero.id;
            // Rates stay fractional, and doubles added in another order can differ in their last
            // digits, hence the tolerance.
            EXPECT_NEAR(stats.critRate, row->critRate + bonus.critRate, 1e-9);
            EXPECT_NEAR(stats.evadeRate, row->evadeRate + bonus.evadeRate, 1e-9);
        }
    });
}

} // namespace
} // namespace vaq::test
