/*
 * Turns the server's battle info into one bracket per group and works out the winners and losers
 * from the slots alone. init must have created the groups before fullGroupData can fill one.
 */
#include "features/contend/ContendDataMgr.h"

#include "base/Text.h"

namespace vaq {
namespace {
// Player id 0 stands for nobody, so getPlayId reads an undecided slot as 0.
Value emptySlot()
{
    return Value::object({{"playerId", 0}, {"name", ""}, {"avatar", ""}});
}
} // namespace

void ContendGroupData::clearAllGridList()
{
    GridList.clear();
    for (int slot = 1; slot <= kSlots; ++slot)
        GridList.put(slot, emptySlot());
}

void ContendGroupData::fullAllGridList()
{
    winArr.clear();
    loseArr.clear();
    for (const auto& [first, second, target] : kFights) {
        // The slot that a fight feeds names its winner. With ids 11 and 12 in slots 1 and 2 and 12
        // in slot 5, slot 2 goes to winArr and slot 1 to loseArr.
        const int winner = getPlayId(target);
        // Without this test an undecided fight between two empty slots would match 0 with 0 and
        // count slot 1 as a winner.
        if (winner == 0)
            continue;
        if (winner == getPlayId(first)) {
            winArr.push_back(first);
            loseArr.push_back(second);
        } else if (winner == getPlayId(second)) {
            winArr.push_back(second);
            loseArr.push_back(first);
        }
    }
}

void ContendDataMgr::init()
{
    if (groups_.size() > 0)
        return;
    for (int group = 1; group <= kFinalGroup; ++group)
        groups_.put(group, make<ContendGroupData>(group));
}

void ContendDataMgr::fullGroupData(int group, const Value& battleInfo)
{
    const Ref<ContendGroupData> data = getGroupData(group);
    if (!data)
        return;
    data->clearAllGridList();
    for (const auto& [key, record] : battleInfo.fields()) {
        // Keys are slot numbers as text; those outside 1 to 7 are dropped.
        const int slot = toInt(key);
        if (slot >= 1 && slot <= ContendGroupData::kSlots)
            data->updateData(record, slot);
    }
    data->fullAllGridList();
}

Ref<ContendGroupData> ContendDataMgr::getGroupData(int group)
{
    return groups_.at(group);
}

void ContendDataMgr::takeBet(const Value& bet)
{
    betName = bet["name"].toText();
    betIsWin = bet["isWin"].toInt();
    betPlayerId = bet["playerId"].toInt();
    betMethod = bet["betMethod"].toInt();
}

} // namespace vaq
