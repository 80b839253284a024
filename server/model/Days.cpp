#include "server/model/Days.h"

#include "base/Saturating.h"
#include "base/Text.h"

#include <cmath>

namespace vaq::server {

bool isLaterDay(int64_t day, const Value& stored)
{
    const double known = stored.toNumber();
    return std::isnan(known) || day > toInt64(known);
}

bool isNewDay(const Call& call, const Value& stored)
{
    return isLaterDay(call.day(), stored);
}

int64_t waitLeft(Call& call, Value& holder, std::string_view key, int64_t longest)
{
    longest = std::max<int64_t>(0, longest);
    const int64_t left = satSub(holder[key].toInt64(), call.now);
    if (left > longest) {
        holder.set(key, call.now + longest);
        return longest;
    }
    return std::max<int64_t>(0, left);
}

int64_t startNoLaterThanNow(Call& call, Value& holder, std::string_view key)
{
    const int64_t start = holder[key].toInt64();
    if (start <= call.now)
        return start;
    holder.set(key, call.now);
    return call.now;
}

} // namespace vaq::server
