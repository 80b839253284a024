/*
 * Stores a player's props, ki and equipment in the call's state and enforces the rules for
 * spending, protecting and wearing them. Props are counted in stacks by prop id, while every ki
 * and piece of equipment is a record of its own under a `tid` from one shared counter. Such a
 * record also says where the item is worn, so wearing it means rewriting records, not moving them.
 * Empty and locked equipment slots are not stored; placeholders for them are worked out from the
 * role's level on each reading.
 */
#include "server/model/Items.h"

#include "base/Text.h"
#include "server/model/Role.h"

#include <algorithm>

namespace vaq::server {
namespace {

constexpr int kBaseProtections = 2;
constexpr int kNeverExpires = 2147483647;
constexpr int64_t kLargestStack = 999'999;
// The ids below are those of the slots' placeholders.
constexpr int64_t kFirstItemId = 101;

std::string key(int64_t id)
{
    return std::to_string(id);
}

// The first id is 101, as max(101, 0 + 1), and the next 102. Ki and equipment draw from the same
// counter, so their ids never coincide.
int64_t newItemId(Call& call)
{
    Value& last = call.state("lastItemId");
    last = std::max(kFirstItemId, last.toInt64() + 1);
    return last.toInt64();
}

Ki readKi(const Value& stored)
{
    // Filled by position: the order must follow the fields of Ki.
    return {stored["tid"].toInt64(), stored["kiId"].toInt(), stored["exp"].toInt(), stored["wearer"].toInt(),
        stored["hole"].toInt()};
}

Equip readEquip(const Value& stored)
{
    // Filled by position, like `readKi`: the order must follow the fields of Equip.
    return {stored["tid"].toInt64(), stored["equipId"].toInt(), stored["type"].toInt(), stored["exp"].toInt(),
        stored["slot"].toInt()};
}

template <class Item>
std::vector<Item> readAll(const Value& items, Item (*read)(const Value&))
{
    std::vector<Item> all;
    for (const auto& [tid, stored] : items.fields())
        all.push_back(read(stored));
    return all;
}

} // namespace

std::vector<std::pair<int, int>> pairsOf(const std::string& cell)
{
    std::vector<std::pair<int, int>> pairs;
    for (const std::string& entry : split(cell, ";")) {
        // Fields after the second are ignored and an entry with fewer is skipped, so "5,2,9;7"
        // gives just the pair 5 and 2. That lets Hero read its longer `skills` entries with this
        // too.
        if (const auto fields = split(entry, ","); fields.size() >= 2)
            pairs.emplace_back(toInt(fields[0]), toInt(fields[1]));
    }
    return pairs;
}

Bag::Bag(Call& call)
    : call_(call)
    , stacks_(call.state("props"))
{
}

int Bag::count(int propId) const
{
    return stacks_[key(propId)]["num"].toInt();
}

std::vector<int> Bag::propIds() const
{
    std::vector<int> ids;
    for (const Value& prop : call_.tables.rows("prop")) {
        if (count(prop["id"].toInt()) > 0)
            ids.push_back(prop["id"].toInt());
    }
    return ids;
}

bool Bag::isBook(int propId) const
{
    return call_.tables.find("prop", propId)["type"].toInt() == kRareBook;
}

void Bag::add(int propId, int num)
{
    // Adding 0 still checks the prop id, but creates no stack.
    if (num < 0 || call_.tables.find("prop", propId).isMissing())
        throw Refusal(kBadRequest);
    if (num > 0) {
        // What exceeds the largest stack is lost: 999,990 and 20 more make 999,999. The sum is
        // made in 64 bits, so it cannot overflow before the cap.
        const int64_t total = std::min(kLargestStack, int64_t{count(propId)} + num);
        // Sets only the number, so a protection that is already on stays on.
        stacks_.edit(key(propId)).set("num", total);
    }
}

void Bag::take(int propId, int num, int refusal)
{
    // A negative number would pass the comparison with the count and then enlarge the stack, so it
    // is refused by itself.
    if (num < 0 || count(propId) < num)
        throw Refusal(refusal);
    if (const int left = count(propId) - num; left > 0)
        stacks_.edit(key(propId)).set("num", left);
    else
        stacks_.erase(key(propId));
}

bool Bag::hasAll(const std::string& requirement) const
{
    // An empty requirement is met.
    return std::ranges::all_of(pairsOf(requirement), [this](auto need) { return count(need.first) >= need.second; });
}

void Bag::takeAll(const std::string& requirement, int refusal)
{
    for (const auto& [propId, num] : pairsOf(requirement))
        take(propId, num, refusal);
}

bool Bag::isProtected(int propId) const
{
    return stacks_[key(propId)]["protected"].toBool();
}

bool Bag::setProtected(int propId, bool isOn)
{
    // A free protection is needed only to turn on one that is off. Repeating a request, or turning
    // one off, works with none free.
    if (!isBook(propId) || count(propId) == 0 || (isOn && !isProtected(propId) && freeProtections() == 0))
        return false;
    stacks_.edit(key(propId)).set("protected", isOn);
    return true;
}

int Bag::maxProtections() const
{
    return kBaseProtections + Role(call_).vipRow()["protectInc"].toInt();
}

int Bag::freeProtections() const
{
    const auto used = std::ranges::count_if(propIds(), [this](int propId) { return isProtected(propId); });
    // Stays at 0 when more books are protected than the present maximum allows: 2 allowed and 3 in
    // use give 0, not -1.
    return std::max(0, maxProtections() - static_cast<int>(used));
}

Value Bag::row(int propId) const
{
    return Value::object(
        {{"propId", propId}, {"num", count(propId)}, {"type", call_.tables.find("prop", propId)["type"]},
            {"expireTime", kNeverExpires}, {"protecting", isProtected(propId) ? 1 : 0}});
}

Value Ki::row(int64_t playerId) const
{
    return Value::object(
        {{"tid", tid}, {"playerId", playerId}, {"kiId", kiId}, {"exp", exp}, {"equipped", wearer != 0 ? 1 : 0}});
}

KiBag::KiBag(Call& call)
    : call_(call)
    , items_(call.state("ki"))
{
}

std::vector<Ki> KiBag::all() const
{
    return readAll(items_, &readKi);
}

std::optional<Ki> KiBag::find(int64_t tid) const
{
    return items_.has(key(tid)) ? std::optional(readKi(items_[key(tid)])) : std::nullopt;
}

Ki KiBag::add(int kiId)
{
    // The new ki has no wearer, which places it in the bag.
    const Ki ki{.tid = newItemId(call_), .kiId = call_.tables.row("ki", kiId)["id"].toInt()};
    save(ki);
    return ki;
}

void KiBag::save(const Ki& ki)
{
    // Replaces the whole record, so saving an old copy undoes whatever was saved since it was
    // read.
    items_.set(key(ki.tid),
        Value::object({{"tid", ki.tid}, {"kiId", ki.kiId}, {"exp", ki.exp}, {"wearer", ki.wearer}, {"hole", ki.hole}}));
}

void KiBag::remove(int64_t tid)
{
    items_.erase(key(tid));
}

// Empties the hole first and saves the ki last. When the ki is already in that hole, the loop
// takes it off and the last save puts it back. A ki worn elsewhere leaves its old hole by itself,
// since its one record names a single wearer and hole.
void KiBag::wear(Ki ki, int skinId, int hole)
{
    for (Ki other : all()) {
        if (other.wearer == skinId && other.hole == hole) {
            other.wearer = 0;
            save(other);
        }
    }
    ki.wearer = skinId;
    ki.hole = hole;
    save(ki);
}

Value Equip::row(int64_t playerId) const
{
    return Value::object(
        {{"tid", tid}, {"playerId", playerId}, {"equipIdx", slot}, {"type", type}, {"equipId", equipId}, {"exp", exp}});
}

int Equipment::typeOfSlot(int slot)
{
    // Two weapons, three actions, the internal, two treasures.
    constexpr int kTypes[kSlotCount]{1, 1, 2, 2, 2, 3, 4, 4};
    // The range is tested before indexing, and 0 matches none of the types in the list.
    return slot >= 0 && slot < kSlotCount ? kTypes[slot] : 0;
}

Equipment::Equipment(Call& call)
    : call_(call)
    , items_(call.state("equipment"))
{
}

std::vector<Equip> Equipment::all() const
{
    return readAll(items_, &readEquip);
}

std::optional<Equip> Equipment::find(int64_t tid) const
{
    return items_.has(key(tid)) ? std::optional(readEquip(items_[key(tid)])) : std::nullopt;
}

std::vector<Equip> Equipment::placeholders(const Tables& tables, int level)
{
    std::vector<Equip> slots;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // A slot that no level's row names is open from the start.
        const int opensAt = tables.where("rolelevel", {{"unlockEquipHole", slot}})["level"].toInt();
        // If the row of level 20 names slot 4, a role of level 19 gets it locked and one of level
        // 20 gets it empty.
        const bool isOpen = typeOfSlot(slot) != 0 && level >= opensAt;
        // These ids run from 1 to 8, below the first id of a real item.
        slots.push_back({.tid = slot + 1,
            .equipId = isOpen ? Equip::kEmpty : Equip::kLocked,
            .type = typeOfSlot(slot),
            .slot = slot});
    }
    return slots;
}

std::vector<Equip> Equipment::slots() const
{
    // Worn items are laid over the placeholders, so an item that is worn shows even where its slot
    // would count as locked.
    std::vector<Equip> slots = placeholders(call_.tables, Role(call_).level());
    for (const Equip& item : all()) {
        if (item.slot != Equip::kInBag)
            slots.at(item.slot) = item;
    }
    return slots;
}

std::vector<int> Equipment::wornIds() const
{
    std::vector<int> ids;
    for (const Equip& item : all()) {
        if (item.slot != Equip::kInBag)
            ids.push_back(item.equipId);
    }
    return ids;
}

bool Equipment::isOpen(int slot) const
{
    // Looks at the placeholder and not at the worn item, so an occupied slot counts as open too. A
    // slot outside 0 to 7 throws.
    return placeholders(call_.tables, Role(call_).level()).at(slot).equipId == Equip::kEmpty;
}

Equip Equipment::add(int equipId)
{
    // The type is copied into the item, so that `wear` can compare it with the slot's without the
    // table.
    const int type = call_.tables.row("equipment", equipId)["type"].toInt();
    const Equip item{.tid = newItemId(call_), .equipId = equipId, .type = type};
    save(item);
    return item;
}

void Equipment::save(const Equip& item)
{
    items_.set(key(item.tid),
        Value::object({{"tid", item.tid}, {"equipId", item.equipId}, {"type", item.type}, {"exp", item.exp},
            {"slot", item.slot}}));
}

void Equipment::remove(int64_t tid)
{
    items_.erase(key(tid));
}

bool Equipment::wear(Equip item, int slot)
{
    if (!isOpen(slot) || item.type != typeOfSlot(slot))
        return false;
    // Placeholders have an `equipId` of 0 or -1. Without this test, one would be saved as if it
    // were an item.
    if (Equip worn = slots()[slot]; worn.equipId > 0) {
        worn.slot = Equip::kInBag;
        save(worn);
    }
    item.slot = slot;
    // Must come after the old item's save: if the item is already in this slot, that save has just
    // put it in the bag, and this one restores it.
    save(item);
    return true;
}

} // namespace vaq::server
