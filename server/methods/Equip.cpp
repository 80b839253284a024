// The main character's equipment (its list is among the belongings): putting an item on, feeding spares to an item and
// raising its level, and another player's character as others see it. Deeds: equipWorn, equipFed (the amount is the
// number eaten), equipAttempt, equipLevelUp; the subject is the row.
#include "server/model/Deeds.h"
#include "server/model/Items.h"
#include "server/model/Role.h"
#include "server/model/Stats.h"
#include "server/model/Upgrade.h"
#include "server/pvp/Rivals.h"

namespace vaq::server {
namespace {
// Replies of raising a level.
constexpr int kNoSuchItem = 1004;
constexpr int kFailed = 1005;
constexpr int kLevelledUp = 1006;
constexpr int kAtTop = 1007;
constexpr int kFed = 1008;
constexpr int kExpShort = 1009;
constexpr int kAboveRoleLimit = 207;
// Feeding refuses everything else with this.
constexpr int kUnfit = 1010;

// The `state` of putting an item on.
constexpr int kWorn = 1;
constexpr int kNotWorn = 0;

// Limits of the role-level row, by item type.
constexpr const char* kLimitColumns[] = {"", "weaponLvLimit", "actionLvLimit", "internalLvLimit", "treasureLvLimit"};
constexpr int kTypeCount = 4;

const Value& rowOf(Call& call, const Equip& item)
{
    return call.tables.row("equipment", item.equipId);
}

Equip ownedItem(Call& call, int64_t tid, int refusal)
{
    if (const auto item = Equipment(call).find(tid))
        return *item;
    throw Refusal(refusal);
}

// A limit of 0 is none.
bool isAboveRoleLimit(Call& call, const Value& row)
{
    const int type = row["type"].toInt();
    if (type < 1 || type > kTypeCount)
        return false;
    const int limit = Role(call).levelRow()[kLimitColumns[type]].toInt();
    return limit > 0 && row["level"].toInt() > limit;
}

Value slotRows(Call& call)
{
    Value rows = Value::array();
    for (const Equip& slot : Equipment(call).slots())
        rows.push(slot.row(call.playerId()));
    return rows;
}

// `equipIdx` names the slot by the tid of what it shows: its worn item or its placeholder. `equipId` is the tid of
// the item from the bag.
Value toggle(Call& call)
{
    Equipment equipment(call);
    const int64_t slotTid = call.id("equipIdx");
    const auto slots = equipment.slots();
    const auto slot = std::ranges::find(slots, slotTid, &Equip::tid);
    const auto item = equipment.find(call.id("equipId"));
    if (slot == slots.end() || slot->equipId == Equip::kLocked || !item || item->slot != Equip::kInBag
        || !equipment.wear(*item, slot->slot))
        return Value::object({{"state", kNotWorn}});
    did(call, {"equipWorn", 1, item->equipId});
    return Value::object({{"state", kWorn}, {"info", equipment.find(item->tid)->row(call.playerId())}});
}

// A coin for each point of experience that a spare gives; the VIP level multiplies the experience.
Value feed(Call& call)
{
    Equip item = ownedItem(call, call.id("targetId"), kUnfit);
    const Value& row = rowOf(call, item);
    if (row["nextId"].toInt() == 0)
        throw Refusal(kUnfit);
    const double multiplier = Role(call).vipRow()["equipExpMult"].numberOr(1);
    Equipment equipment(call);
    Role role(call);
    const auto eaten = materialIds(call.text("otherIds"), item.tid, kUnfit);
    for (const int64_t tid : eaten) {
        const Equip spare = ownedItem(call, tid, kUnfit);
        if (spare.slot != Equip::kInBag || spare.type != item.type)
            throw Refusal(kUnfit);
        const int gives = rowOf(call, spare)["provideExp"].toInt();
        role.pay(Currency::Coin, gives);
        item.exp = static_cast<int>(item.exp + gives * multiplier);
        equipment.remove(tid);
    }
    equipment.save(item);
    did(call, {"equipFed", std::ssize(eaten), item.equipId});
    return record(kFed, {{"nowExp", item.exp}, {"nowCoin", role.amount(Currency::Coin)}});
}

// Success uses up the level's experience; failure half of it, and the item keeps its level.
Value levelUp(Call& call)
{
    Equip item = ownedItem(call, call.id("equipTid"), kNoSuchItem);
    const Value& row = rowOf(call, item);
    const int need = row["lvUpNeedExp"].toInt();
    if (row["nextId"].toInt() == 0)
        throw Refusal(kAtTop);
    if (item.exp < need)
        throw Refusal(kExpShort);
    if (isAboveRoleLimit(call, row))
        throw Refusal(kAboveRoleLimit);
    Role(call).pay(Currency::Coin, row["lvUpNeedCoin"].toInt());

    const Odds odds{row["lvUpRate"].numberOr(), row["superLvUpRateAdt"].numberOr(), row["superLvUpNeed"].toInt()};
    const bool isRaised = attempt(call, odds, kNotEnoughGold);
    item.exp -= isRaised ? need : need / 2;
    if (isRaised)
        item.equipId = row["nextId"].toInt();
    Equipment(call).save(item);
    did(call, {"equipAttempt", 1, item.equipId});
    if (isRaised)
        did(call, {"equipLevelUp", 1, item.equipId});
    return record(isRaised ? kLevelledUp : kFailed,
        {{"nowId", item.equipId}, {"nowExp", item.exp}, {"nowCash", Role(call).amount(Currency::Cash)}});
}

// A bot of the arena, the tournament or the rare books wears nothing.
Value botInfo(Call& call, int64_t id)
{
    const Rival bot = botRival(call.tables, call.now, id);
    Value slots = Value::array();
    for (const Equip& placeholder : Equipment::placeholders(call.tables, bot.level))
        slots.push(placeholder.row(id));
    const Value info = Value::object({{"playerId", id}, {"name", bot.name}, {"level", bot.level}, {"exp", 0},
        {"quality", bot.quality}, {"avatar", bot.avatar}});
    return Value::object({{"info", info}, {"equips", slots}});
}

// What another player sees of someone: the name, the level and the eight slots.
Value infoById(Call& call)
{
    const int64_t target = call.id("targetId");
    if (isBot(target) && std::ranges::count(botIds(call.tables), target) > 0)
        return botInfo(call, target);
    if (!call.isPlayer(target))
        throw Refusal(kNotAllowed);
    Value reply;
    call.asPlayer(target, [&] {
        const Role role(call);
        const RoleBuild build(call.tables, role.level(), Equipment(call).wornIds());
        const Value info = Value::object({{"playerId", target}, {"name", role.name()}, {"level", role.level()},
            {"exp", role.exp()}, {"quality", build.quality}, {"avatar", role.avatar()}});
        reply = Value::object({{"info", info}, {"equips", slotRows(call)}});
    });
    return reply;
}

const Method kToggle("equip_toggleEquip", {"equipIdx", "equipId"}, &toggle);
const Method kFeed("equip_compose", {"targetId", "otherIds"}, &feed);
const Method kLevelUp("equip_levelUp", {"equipTid", "isCost"}, &levelUp);
const Method kInfoById("player_getInfoById", {"targetId"}, &infoById);
} // namespace

} // namespace vaq::server
