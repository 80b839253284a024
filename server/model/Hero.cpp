/*
 * Builds heroes from the `champion` table, raises their experience and stairs, and renders them as
 * the client's record. Rows are looked up by the present `id` and `level` at each call, so a
 * change of form or level alters what later calls read. `make` reaches a higher stair by running
 * `raiseStair` once for each step, so forms and first skills come by the same path as a single
 * rise.
 */
#include "server/model/Hero.h"

#include "base/Text.h"
#include "server/Call.h"
#include "server/model/Items.h"

#include <algorithm>
#include <fmt/format.h>

namespace vaq::server {
namespace {

constexpr int kJobIds[]{1000001, 1000002, 1000003};

// Depends on the present form's `fiveElem` as well as the stair. The row is missing beyond the
// last stair, and `isAtTopStair` relies on that.
const Value& stairOf(const Tables& tables, const Hero& hero, int stair)
{
    return tables.where(
        "champion_stair", {{"stairLevel", stair}, {"fiveElem", hero.tableRow(tables)["fiveElem"].toInt()}});
}

// Keeps the levels of the skills that the hero knows already.
void addFirstSkills(Hero& hero, const Value& row)
{
    for (const std::string& entry : split(row["skills"].toText(), ";")) {
        // The entry "7,10,1" starts skill 7 at level 1; its middle field is what `unlockLevel`
        // answers.
        if (const auto fields = split(entry, ","); fields.size() >= 3)
            hero.skills.try_emplace(toInt(fields[0]), toInt(fields[2]));
    }
}

} // namespace

Hero Hero::make(const Tables& tables, int id, int level, int stair)
{
    Hero hero{.id = id, .level = level};
    const Value& row = hero.tableRow(tables);
    if (row.isMissing())
        throw Refusal(kBadRequest);
    hero.skinId = row["skinId"].toInt();
    addFirstSkills(hero, row);
    for (const int job : kJobIds)
        hero.jobs[job] = {};
    // A rise may change the form, and the new form's row then decides the next rise. Setting the
    // stair directly would skip forms and their skills.
    while (hero.stair < stair)
        hero.raiseStair(tables);
    return hero;
}

const Value& Hero::tableRow(const Tables& tables) const
{
    return tables.where("champion", {{"id", id}, {"level", level}});
}

const Value& Hero::nextLevelRow(const Tables& tables) const
{
    return tables.where("champion", {{"id", id}, {"level", level + 1}});
}

const Value& Hero::stairRow(const Tables& tables) const
{
    return stairOf(tables, *this, stair);
}

bool Hero::isAtTopStair(const Tables& tables) const
{
    return stairOf(tables, *this, stair + 1).isMissing();
}

bool Hero::isHoleOpen(const Tables& tables, int hole) const
{
    const auto holes = pairsOf(tableRow(tables)["ki"].toText());
    // The cell may list fewer holes than kHoleCount, so both bounds are tested before indexing.
    // With "1,5;1,20" at level 10, hole 0 is open and hole 1 is not.
    return hole >= 0 && hole < std::min<int64_t>(kHoleCount, std::ssize(holes)) && holes[hole].second <= level;
}

int Hero::unlockLevel(const Tables& tables, int skillId) const
{
    for (const auto& [listed, unlock] : pairsOf(tableRow(tables)["skills"].toText())) {
        if (listed == skillId)
            return unlock;
    }
    return -1;
}

void Hero::addExp(const Tables& tables, int amount)
{
    const int64_t need = nextLevelRow(tables)["needExp"].toInt();
    // With 90 held and 100 needed, adding 30 leaves 100; the rest is lost. The sum is made in 64
    // bits so that a large amount cannot overflow before it is clamped.
    exp = static_cast<int>(std::clamp<int64_t>(int64_t{exp} + amount, 0, need));
}

void Hero::raiseStair(const Tables& tables)
{
    // Taken before `id` changes, so the condition and the next form both come from the old form's
    // row. With a `nextNeedStair` of 3, the rise from 2 to 3 changes the form; a `nextSkinId` of 0
    // means there is none to take.
    const Value& row = tableRow(tables);
    if (++stair >= row["nextNeedStair"].toInt() && row["nextSkinId"].toInt() != 0) {
        id = row["nextSkinId"].toInt();
        addFirstSkills(*this, tableRow(tables));
    }
}

std::string Hero::kiText(const Tables& tables) const
{
    const auto holes = pairsOf(tableRow(tables)["ki"].toText());
    std::vector<std::string> entries;
    // Stops at the first closed hole, so an entry's position is its hole's number. An open hole
    // without a ki still gives "0,0", which keeps the later entries in place.
    for (size_t hole = 0; hole < std::min(ki.size(), holes.size()) && holes[hole].second <= level; ++hole)
        entries.push_back(fmt::format("{},{}", ki[hole].tid, ki[hole].kiId));
    return join(entries, ";");
}

Value Hero::row(const Tables& tables, int64_t now, int slot) const
{
    std::vector<std::string> skillEntries;
    for (const auto& [skillId, skillLevel] : skills)
        skillEntries.push_back(fmt::format("{},{}", skillId, skillLevel));
    Value jobInfo = Value::object();
    for (const auto& [jobId, job] : jobs)
        jobInfo.set(std::to_string(jobId), Value::object({{"jobId", jobId}, {"lev", job.level}, {"exp", job.exp}}));
    // `state` carries the line-up slot while the hero is free, and `stateEndTime` is the time
    // left, not the moment of the end.
    return Value::object({{"championId", id}, {"skinId", skinId}, {"activeInSkin", 1}, {"level", level}, {"exp", exp},
        {"state", isBusy() ? state : slot}, {"stateEndTime", isBusy() ? std::max<int64_t>(0, stateEnd - now) : 0},
        {"stairLevel", stair}, {"skills", join(skillEntries, ";")}, {"ki", kiText(tables)}, {"jobinfo", jobInfo}});
}

} // namespace vaq::server
