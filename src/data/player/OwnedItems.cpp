/*
 * Reads the server's rows for props, ki and equipment, and looks up their table rows on demand.
 * The records store ids rather than rows, so colour and level are searched for anew at each call.
 * Colour and level of both a prop and a ki go through one shared lookup.
 */
#include "data/player/OwnedItems.h"

#include "base/Text.h"
#include "data/ItemKind.h"
#include "data/manager/ManagerProp.h"

#include <cmath>

namespace vaq {
namespace {

// The member pointer picks the column to read. The kind is tested first, so an id of another kind
// never reaches the ki table.
int kiColumn(int id, int KiTemplate::*column)
{
    const auto row = ItemKind::of(id) == ItemKind::kKi ? ManagerProp::getKiById(id) : nullptr;
    return row ? (*row).*column : 0;
}

// Going through the text lets a number and its written form be read the same way.
int leadingInt(const Value& value)
{
    return toInt(parseInt(value.toText()));
}

} // namespace

void PropData::fromObj(const Value& row)
{
    propId = row["propId"].toInt();
    num = row["num"].toInt();
    type = row["type"].toInt();
    expireTime = row["expireTime"].toNumber();
    protecting = row["protecting"].toInt();
}

Ref<PropTemplate> PropData::getTemplate() const
{
    return ManagerProp::getProp(propId);
}

bool PropData::isKi() const
{
    return ItemKind::of(propId) == ItemKind::kKi;
}

int PropData::color() const
{
    return kiColumn(propId, &KiTemplate::color);
}

int PropData::kiLevel() const
{
    return kiColumn(propId, &KiTemplate::level);
}

void KiData::fromData(const Value& row)
{
    tid = row["tid"].toInt64();
    playerId = row["playerId"].toInt64();
    kiId = row["kiId"].toInt();
    exp = row["exp"].toInt();
    equipped = row["equipped"].toInt();
}

int KiData::color() const
{
    return kiColumn(kiId, &KiTemplate::color);
}

int KiData::kiLevel() const
{
    return kiColumn(kiId, &KiTemplate::level);
}

void EquipData::fromData(const Value& row)
{
    tid = toInt64(parseInt(row["tid"].toText()));
    playerId = row["playerId"].toInt64();
    equipIdx = leadingInt(row["equipIdx"]);
    type = leadingInt(row["type"]);
    equipId = leadingInt(row["equipId"]);
    exp = leadingInt(row["exp"]);
}

Ref<PropData> BookService::escapePropData(const Value& row)
{
    const auto book = make<PropData>();
    if (row.isArray()) {
        book->propId = leadingInt(row[0]);
        book->num = leadingInt(row[1]);
        book->protecting = leadingInt(row[2]);
        // The list form carries no expiry. NAN compares false with every moment, so neither
        // "before" nor "after" holds for such a book.
        book->expireTime = NAN;
    } else {
        book->fromObj(row);
    }
    return book;
}

} // namespace vaq
