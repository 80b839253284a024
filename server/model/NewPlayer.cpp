/*
 * Sets up the state of a new account in one pass, as a veteran or from the starter kit. Both ways
 * go through grantRow, which gives a reward text from the tables, and wearAll, which puts on what
 * was given. The veteran's steps build on one another: meters are filled once level and VIP level
 * are reached, and the second reward comes after the dressing. The OnNewPlayer hooks run last, on
 * the finished state.
 */
#include "server/model/NewPlayer.h"

#include "server/model/Heroes.h"
#include "server/model/Items.h"
#include "server/model/Reward.h"
#include "server/model/Role.h"

namespace vaq::server {
namespace {

// Rows of the table `reward`.
constexpr int kStarterKit = 1;
constexpr int kVeteranKit = 2;
constexpr int kVeteranBag = 3;

constexpr const char* kVeteranName = "เมฆาพเนจร";
constexpr int kVeteranLevel = 40;
constexpr int kVeteranVipLevel = 3;
constexpr int kAllFeatures[]{1, 2, 3, 7, 8, 9, 100};
constexpr int kAllGuideSeries[]{1, 2, 3, 4, 5, 16, 17, 19};

struct Companion {
    int id;
    int level;
    int stair;
    int skillLevel;
    // Ki go into holes 0 up to this count less one. The count also decides the experience in
    // addCompanion: half of the next level's need with ki, all of it without.
    int kiCount;
};

// The first three make the line-up. The rest stand at different points of their way, for the screens to show.
constexpr Companion kVeteranHeroes[]{
    {600001, 16, 4, 3, 6},
    {600005, 15, 3, 2, 4},
    {600019, 20, 2, 2, 4},
    {600000, 12, 2, 2, 2},
    {600008, 10, 1, 1, 1},
    {600006, 8, 1, 1, 0},
    {600013, 6, 0, 1, 0},
    {600009, 5, 0, 1, 0},
    {600010, 3, 0, 0, 0},
    {600002, 1, 0, 0, 0},
};

// The third level of the first grade, in the hole's colour.
int veteranKiId(int hole)
{
    // Hole 0 gives 1201103 and hole 5 gives 1206103.
    return 1200103 + 1000 * (hole + 1);
}

void grantRow(Call& call, int rewardId)
{
    grant(call, call.tables.row("reward", rewardId)["income"].toText());
}

// Puts each item of the bag into the first empty slot that takes it.
void wearAll(Call& call)
{
    Equipment equipment(call);
    for (const Equip& item : equipment.all()) {
        // The slots are asked for anew for each item, so one filled a moment ago is passed over.
        // An item that no empty slot takes stays unworn.
        for (const Equip& slot : equipment.slots()) {
            if (slot.equipId == Equip::kEmpty && equipment.wear(item, slot.slot))
                break;
        }
    }
}

void addCompanion(Call& call, const Companion& companion)
{
    Heroes heroes(call);
    heroes.add(companion.id);
    Hero hero = Hero::make(call.tables, companion.id, companion.level, companion.stair);
    // Skills that unlock above the hero's level keep what Hero::make gave them.
    for (auto& [skillId, level] : hero.skills) {
        if (hero.unlockLevel(call.tables, skillId) <= hero.level)
            level = std::max(level, companion.skillLevel);
    }
    // Those without ki are ready to practise.
    hero.addExp(call.tables, hero.nextLevelRow(call.tables)["needExp"].toInt() / (companion.kiCount > 0 ? 2 : 1));
    heroes.save(hero);
    KiBag ki(call);
    for (int hole = 0; hole < companion.kiCount; ++hole)
        ki.wear(ki.add(veteranKiId(hole)), hero.skinId, hole);
}

void setUpVeteran(Call& call)
{
    Role role(call);
    role.setIdentity(kVeteranName, "boy_1.png");
    role.reachInitState(Role::kPlaying);
    // Each pass adds exactly what is missing, so it gains one level and leaves no experience over.
    // The second condition ends the loop at the top of the table.
    while (role.level() < kVeteranLevel && role.expToNextLevel() > 0)
        role.addExp(role.expToNextLevel());
    role.addExp(role.expToNextLevel() / 3);
    role.recharge(call.tables.where("vip", {{"vipLev", kVeteranVipLevel}})["needCash"].toInt());
    // The energy cap comes from the level and the horn cap from the VIP row, so both fills follow
    // addExp and recharge.
    role.fill(Meter::Energy);
    role.fill(Meter::Horns);
    for (const int type : kAllFeatures)
        role.unlockFeature(type);
    for (const int series : kAllGuideSeries)
        role.recordGuideStep(series * 1000 + 1);

    grantRow(call, kVeteranKit);
    // Worn before the bag is granted, so equipment from the bag stays unworn.
    wearAll(call);
    grantRow(call, kVeteranBag);
    int slot = 1;
    for (const Companion& companion : kVeteranHeroes) {
        addCompanion(call, companion);
        Heroes(call).place(companion.id, ++slot);
    }
}

} // namespace

void setUpNewPlayer(Call& call)
{
    if (call.isVeteran()) {
        setUpVeteran(call);
    } else {
        grantRow(call, kStarterKit);
        wearAll(call);
        Heroes(call).fillLineUp();
    }
    OnNewPlayer::run(call);
}

} // namespace vaq::server
