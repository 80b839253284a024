/*
 * Loads the prop, ki and equipment tables and mirrors what the player owns. Each refresh sends a
 * request whose reply is parsed, read into its cache by a reader function and then followed by the
 * caller's callback. Between refreshes, sendProp() and deleteProp() adjust the stacks locally.
 * Rare books live in a cache of their own, so code that touches a stack first picks the cache by
 * the prop's type.
 */
#include "data/manager/ManagerProp.h"

#include "base/Text.h"
#include "core/Debug.h"
#include "core/Global.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/DataManager.h"
#include "data/ItemKind.h"
#include "data/player/Player.h"

namespace vaq {
namespace {

constexpr int kEquipList = 1003;
constexpr double kNeverExpires = 2147483647;

int typeOf(int propId)
{
    // A prop without a table row gets type 0.
    const auto row = ManagerProp::getProp(propId);
    return row ? row->type : 0;
}

RecordTable<PropData>& stacksOfType(int type)
{
    return type == PropTemplate::kRareBook ? ManagerProp::playerBook : ManagerProp::playerProp;
}

// The callback runs after the reader, so it sees the cache already replaced.
Reply readThen(void (*read)(const Value& reply), Callback callback)
{
    return [read, callback = std::move(callback)](const std::string& reply) {
        read(Parser::parse(reply));
        call(callback);
    };
}

void readBag(const Value& rows)
{
    // One reply covers both caches, so both are emptied before its rows are sorted into them.
    ManagerProp::playerBook.clear();
    ManagerProp::playerProp.clear();
    for (const Value& row : rows.items()) {
        const auto stack = make<PropData>();
        stack->fromObj(row);
        // Rows of another kind than props are dropped.
        if (ItemKind::of(stack->propId) == ItemKind::kProp)
            stacksOfType(stack->type).put(stack->propId, stack);
    }
}

// An ended session answers with a list too, but of message records.
bool isRow(const Value& element)
{
    return !element.has("msg");
}

void readBooks(const Value& rows)
{
    ManagerProp::playerBook.clear();
    for (const Value& row : rows.items()) {
        if (const auto book = isRow(row) ? BookService::escapePropData(row) : nullptr)
            ManagerProp::playerBook.put(book->propId, book);
    }
}

void readKi(const Value& rows)
{
    ManagerProp::playerKi.clear();
    for (const Value& row : rows.items()) {
        if (!isRow(row))
            continue;
        const auto ki = make<KiData>();
        ki->fromData(row);
        ManagerProp::addKi(ki);
    }
}

void readEquipment(const Value& record)
{
    Player& player = *Global::player;
    // Emptied before the reply is checked, so a reply of another kind leaves the player with no
    // equipment.
    player.equipments.clear();
    if (record["msg"].toInt() != kEquipList) {
        Debug::Trace("the equipment list did not come");
        return;
    }
    for (const Value& row : record["equips"].items()) {
        const auto item = make<EquipData>();
        item->fromData(row);
        player.equipments[item->tid] = item;
    }
    // Comes after the loop because it needs the complete set of equipment.
    player.initEquipProperty();
}

} // namespace

void ManagerProp::init()
{
    DataManager::escapeTemplateData(kiTable, "ki");
    kiColorOneTable.clear();
    for (const auto& ki : kiTable.values()) {
        if (ki->level != 1)
            continue;
        // `auto` makes a copy of the list, so the extended list has to be put back.
        auto ofColor = kiColorOneTable.at(ki->color);
        ofColor.push_back(ki);
        kiColorOneTable.put(ki->color, std::move(ofColor));
    }
    DataManager::escapeTemplateData(propTable, "prop");
    DataManager::escapeTemplateData(equipmentTable, "equipment");
}

void ManagerProp::refreshBagData(Callback callback)
{
    Service::Instance().prop_getAll(readThen(&readBag, std::move(callback)));
}

void ManagerProp::refreshBookData(Callback callback)
{
    Service::Instance().prop_getCheats(readThen(&readBooks, std::move(callback)));
}

void ManagerProp::refreshKiData(Callback callback)
{
    Service::Instance().prop_getKis(readThen(&readKi, std::move(callback)));
}

void ManagerProp::refreshEquipData(Callback callback)
{
    Service::Instance().equip_getAll(readThen(&readEquipment, std::move(callback)));
}

void ManagerProp::sendProp(int propId, int num)
{
    if (ItemKind::of(propId) != ItemKind::kProp)
        return;
    auto& stacks = stacksOfType(typeOf(propId));
    auto stack = stacks.at(propId);
    if (!stack) {
        stack = make<PropData>();
        // A first stack starts at its default count, gets its fields from the table, and takes
        // `num` below like an existing one.
        stack->propId = propId;
        stack->type = typeOf(propId);
        stack->expireTime = kNeverExpires;
        stacks.put(propId, stack);
    }
    // Added as doubles, because 2147483647 + 1 would overflow an int.
    stack->num = toInt(static_cast<double>(stack->num) + num);
}

Ref<PropData> ManagerProp::deleteProp(int propId, int num)
{
    if (ItemKind::of(propId) != ItemKind::kProp)
        return nullptr;
    auto& stacks = stacksOfType(typeOf(propId));
    // Taking 3 from a stack of 5 leaves 2 and answers the stack; taking 5 or more removes it and
    // answers null.
    if (auto stack = stacks.at(propId); stack && stack->num > num) {
        stack->num = toInt(static_cast<double>(stack->num) - num);
        return stack;
    }
    stacks.remove(propId);
    return nullptr;
}

void ManagerProp::clearPlayerData()
{
    // Equipment is not among these caches: it belongs to the player record, which ManagerPlayer
    // replaces when the login changes.
    playerProp.clear();
    playerBook.clear();
    playerKi.clear();
}

} // namespace vaq
