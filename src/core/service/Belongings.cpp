// The requests of props, equipment and ki.
#include "core/Service.h"

#include "core/service/Send.h"

namespace vaq {

void Service::prop_getCheats(const Reply& reply)
{
    service::send("prop_getCheats", reply);
}

// The braces hold the call's arguments in the order in which they are handed on; a call without
// any leaves them out.
void Service::prop_protect(const Reply& reply, Int propId)
{
    service::send("prop_protect", reply, {propId});
}

void Service::prop_getEquip(const Reply& reply)
{
    service::send("prop_getEquip", reply);
}

void Service::prop_getMaterial(const Reply& reply)
{
    service::send("prop_getMaterial", reply);
}

void Service::prop_getKis(const Reply& reply)
{
    service::send("prop_getKis", reply);
}

void Service::prop_getAll(const Reply& reply)
{
    service::send("prop_getAll", reply);
}

// The prop comes first and the count second. Both are plain Ints, so the compiler won't notice if
// a caller swaps them.
void Service::prop_sell(const Reply& reply, Int propId, Int num)
{
    service::send("prop_sell", reply, {propId, num});
}

void Service::prop_use(const Reply& reply, Int propId)
{
    service::send("prop_use", reply, {propId});
}

void Service::prop_getSupplyProp(const Reply& reply)
{
    service::send("prop_getSupplyProp", reply);
}

void Service::equip_getAll(const Reply& reply)
{
    service::send("equip_getAll", reply);
}

// The index goes before the id here, and both are Ints, so check the order at the call.
void Service::equip_toggleEquip(const Reply& reply, Int equipIdx, Int equipId)
{
    service::send("equip_toggleEquip", reply, {equipIdx, equipId});
}

// The flag goes out as a number: equip_levelUp(reply, 7, true) hands on {7, 1}, and false gives
// {7, 0}. The ki requests below take isCost as an Int instead and pass it on unchanged.
void Service::equip_levelUp(const Reply& reply, Int equipTid, bool isCost)
{
    service::send("equip_levelUp", reply, {equipTid, isCost ? 1 : 0});
}

// otherIds travels as one text argument, however many ids it holds. It is neither split nor
// checked here, so the caller builds it in the form that the call expects.
void Service::equip_compose(const Reply& reply, Int targetId, const std::string& otherIds)
{
    service::send("equip_compose", reply, {targetId, otherIds});
}

void Service::ki_compose(const Reply& reply, Int kiId, const std::string& other)
{
    service::send("ki_compose", reply, {kiId, other});
}

void Service::ki_condense(const Reply& reply)
{
    service::send("ki_condense", reply);
}

// Five arguments go out in the order of the parameters. kiIds is a single text argument, and idx
// and championId are sent every time, since none of the parameters is dropped here.
void Service::ki_strengthen(
    const Reply& reply, Int masterKiId, const std::string& kiIds, Int isCost, Int idx, Int championId)
{
    service::send("ki_strengthen", reply, {masterKiId, kiIds, isCost, idx, championId});
}

void Service::ki_levelUp(const Reply& reply, Int kiTid, Int isCost)
{
    service::send("ki_levelUp", reply, {kiTid, isCost});
}

} // namespace vaq
