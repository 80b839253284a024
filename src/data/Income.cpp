/*
 * Names a reward's first item, adds up amounts and copies an item's description into a loose
 * record.
 */
#include "data/Income.h"

#include "base/Text.h"
#include "data/IncomeManager.h"

namespace vaq {

std::string Income::getItemName() const
{
    return obj.empty() ? std::string() : IncomeManager::getInfoById(obj.front().id).name;
}

void Income::add(int& field, int amount)
{
    // Summed as double, since an int sum past 2147483647 would be undefined.
    field = toInt(static_cast<double>(field) + amount);
}

Value ItemInfo::toValue() const
{
    return Value::object({{"type", type}, {"url", url}, {"name", name}, {"comment", comment}, {"category", category},
        {"quality", quality}, {"lev", lev}, {"sellCoin", sellCoin}, {"useable", useable}, {"num", num}});
}

} // namespace vaq
