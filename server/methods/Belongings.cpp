// The lists of what a player owns, and the line-up.
#include "server/model/Heroes.h"
#include "server/model/Items.h"

namespace vaq::server {
namespace {

// Answers the requests for heroes, props, books, ki and equipment by opening the matching model on
// the call and collecting its rows into one list. Heroes and equipment are wrapped in a numbered
// record, while the other lists go out bare. The line-up is read and changed here too, through
// Heroes.
constexpr int kHeroList = 401;
constexpr int kEquipList = 1003;

Value heroPrices(Call& call)
{
    const Bag bag(call);
    Value prices = Value::array();
    for (const Value& hero : call.tables.rows("champion")) {
        // The table has rows for several levels of a hero, and the one for level 1 stands for the
        // hero here.
        if (hero["level"].toInt() == 1) {
            // "nowSoul" is how many of the hero's soul prop the bag holds.
            prices.push(Value::object({{"cid", hero["id"]}, {"card", hero["card"]}, {"limit", hero["limit"]},
                {"nowSoul", bag.count(hero["soulPropId"].toInt())}}));
        }
    }
    return prices;
}

Value getHeroes(Call& call)
{
    Heroes heroes(call);
    Value list = Value::array();
    for (const Hero& hero : heroes.all())
        list.push(heroes.row(hero));
    return record(kHeroList, {{"list", list}, {"price", heroPrices(call)}, {"lvuped", heroes.takeLevelUps()}});
}

Value getLineUp(Call& call)
{
    return Heroes(call).lineUpRows();
}

Value changeLineUp(Call& call)
{
    Heroes heroes(call);
    // The main character has no number in the request but goes by the word "player".
    const int unit = call.text("championId") == "player" ? Heroes::kPlayer : call.number("championId");
    const bool isPlaced = heroes.place(unit, call.number("position"));
    return Value::object({{"state", isPlaced ? 1 : 0}, {"champions", heroes.lineUpIds()}});
}

// Serves both prop requests; with booksOnly false the book test is not even made.
Value stacks(Call& call, bool booksOnly)
{
    const Bag bag(call);
    Value rows = Value::array();
    for (const int propId : bag.propIds()) {
        if (!booksOnly || bag.isBook(propId))
            rows.push(bag.row(propId));
    }
    return rows;
}

Value getKi(Call& call)
{
    Value rows = Value::array();
    for (const Ki& ki : KiBag(call).all())
        rows.push(ki.row(call.playerId()));
    return rows;
}

Value getEquipment(Call& call)
{
    const Equipment equipment(call);
    Value rows = Value::array();
    for (const Equip& slot : equipment.slots())
        rows.push(slot.row(call.playerId()));
    // Slots have been listed above, so only pieces lying in the bag are added, or worn ones would
    // appear twice.
    for (const Equip& item : equipment.all()) {
        if (item.slot == Equip::kInBag)
            rows.push(item.row(call.playerId()));
    }
    return record(kEquipList, {{"equips", rows}});
}

const Method kGetHeroes("champion_getAll", {}, &getHeroes);
const Method kGetLineUp("champion_getActives", {}, &getLineUp);
const Method kChangeLineUp("champion_toggleActive", {"championId", "position"}, &changeLineUp);
const Method kGetProps("prop_getAll", {}, [](Call& call) { return stacks(call, false); });
const Method kGetBooks("prop_getCheats", {}, [](Call& call) { return stacks(call, true); });
const Method kGetKi("prop_getKis", {}, &getKi);
const Method kGetEquipment("equip_getAll", {}, &getEquipment);

} // namespace
} // namespace vaq::server
