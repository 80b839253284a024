/*
 * Checks the ids of the materials offered, and rolls an upgrade's chance once any chosen payment
 * has been made.
 */
#include "server/model/Upgrade.h"

#include "base/Text.h"
#include "server/model/Role.h"

#include <algorithm>

namespace vaq::server {

std::vector<int64_t> materialIds(const std::string& list, int64_t fedId, int refusal)
{
    std::vector<int64_t> ids;
    for (const std::string& field : split(list, ",")) {
        const int64_t id = toInt64(toNumber(field));
        if (id <= 0 || id == fedId || std::ranges::count(ids, id) > 0)
            throw Refusal(refusal);
        ids.push_back(id);
    }
    return ids;
}

bool attempt(Call& call, const Odds& odds, int noGoldRefusal)
{
    const bool isPaid = call.flag("isCost");
    if (isPaid)
        Role(call).pay(Currency::Cash, odds.paidPrice, noGoldRefusal);
    // At a rate of 0.6 with a bonus of 0.2, a draw of 0.7 succeeds only when paid, being below
    // 0.8.
    return call.chance.next() < odds.rate + (isPaid ? odds.paidBonus : 0);
}

} // namespace vaq::server
