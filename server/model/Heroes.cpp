/*
 * Keeps a player's heroes in the call's state under the id of their form chain, ends practices
 * that are due, and manages the line-up. Building a view settles the practices first, so what is
 * read through it is up to date. A hero leaves as a copy made by `read` and comes back through
 * `save`, which compares it with the stored one to report gains. The line-up is stored apart, as
 * chain ids; `lineUp` masks the busy heroes, while `place` changes the unmasked slots.
 */
#include "server/model/Heroes.h"

#include "base/Text.h"
#include "server/model/Days.h"
#include "server/model/Deeds.h"
#include "server/model/Items.h"
#include "server/model/Role.h"
#include "server/model/Stats.h"

#include <algorithm>

namespace vaq::server {
namespace {

// The client's count-down may end up to a second early, and it then shows the new level by itself.
constexpr int64_t kPracticeGraceMs = 2000;

// The counterpart of `read`: a field added here must be read there too. The ki are left out
// because KiBag holds them, and a job is stored as the pair of its level and experience.
Value stored(const Hero& hero)
{
    Value skills = Value::object();
    for (const auto& [skillId, level] : hero.skills)
        skills.set(std::to_string(skillId), level);
    Value jobs = Value::object();
    for (const auto& [jobId, job] : hero.jobs)
        jobs.set(std::to_string(jobId), Value::array({job.level, job.exp}));
    return Value::object({{"id", hero.id}, {"skinId", hero.skinId}, {"level", hero.level}, {"exp", hero.exp},
        {"stair", hero.stair}, {"state", hero.state}, {"stateEnd", hero.stateEnd}, {"skills", skills}, {"jobs", jobs}});
}

} // namespace

Heroes::Heroes(Call& call)
    : call_(call)
    , heroes_(call.state("heroes"))
{
    // A practice that a clock moved back has put further off than it lasts ends within that from now.
    std::vector<std::string> practising;
    // The keys are gathered first, so that no hero is edited while the fields are being walked.
    for (const auto& [skinId, hero] : heroes_.fields()) {
        if (hero["state"].toInt() == Hero::kPractising)
            practising.push_back(skinId);
    }
    for (const std::string& skinId : practising) {
        Value& hero = heroes_.edit(skinId);
        const Value& next =
            call.tables.where("champion", {{"id", hero["id"].toInt()}, {"level", hero["level"].toInt() + 1}});
        // The length of a practice stands in the next level's row, so at the top level there is
        // nothing to measure against.
        if (!next.isMissing())
            waitLeft(call, hero, "stateEnd", next["needTime"].toInt64());
    }
    // With an end at 10,000 and the clock at 8,500, the practice counts as over, since 8,500 +
    // 2,000 reaches the end.
    const auto isDue = [&call](const Value::Field& hero) {
        return hero.second["state"].toInt() == Hero::kPractising
            && hero.second["stateEnd"].toInt64() <= call.now + kPracticeGraceMs;
    };
    // Looks afresh each time, since a listener to the deed may make a view of its own.
    for (;;) {
        const auto due = std::ranges::find_if(heroes_.fields(), isDue);
        if (due == heroes_.fields().end())
            break;
        // Works on a copy. `finishPractice` stores the hero as free, so it is not found again and
        // the loop comes to an end.
        Hero hero = read(due->second);
        finishPractice(hero);
    }
}

Hero Heroes::read(const Value& stored) const
{
    Hero hero{.id = stored["id"].toInt(),
        .skinId = stored["skinId"].toInt(),
        .level = stored["level"].toInt(),
        .exp = stored["exp"].toInt(),
        .stair = stored["stair"].toInt(),
        .state = stored["state"].toInt(),
        .stateEnd = stored["stateEnd"].toInt64()};
    for (const auto& [skillId, level] : stored["skills"].fields())
        hero.skills[toInt(skillId)] = level.toInt();
    for (const auto& [jobId, job] : stored["jobs"].fields())
        hero.jobs[toInt(jobId)] = {job[0].toInt(), job[1].toInt()};
    // The worn ki are joined in by form chain, so they stay with the hero when its form changes. A
    // hole number outside the array throws.
    for (const Ki& ki : KiBag(call_).all()) {
        if (ki.wearer == hero.skinId)
            hero.ki.at(ki.hole) = {ki.tid, ki.kiId};
    }
    return hero;
}

std::vector<Hero> Heroes::all() const
{
    std::vector<Hero> all;
    for (const auto& [skinId, hero] : heroes_.fields())
        all.push_back(read(hero));
    return all;
}

std::optional<Hero> Heroes::find(int id) const
{
    // Any form's id leads through its `champion` row to the chain's id, the key under which the
    // hero is stored.
    const Value& hero = heroes_[call_.tables.find("champion", id)["skinId"].toText()];
    return hero.isMissing() ? std::nullopt : std::optional(read(hero));
}

Hero Heroes::get(int id, int refusal) const
{
    if (auto hero = find(id))
        return *hero;
    throw Refusal(refusal);
}

bool Heroes::add(int id)
{
    if (find(id))
        return false;
    // An id that the table lacks is refused here, before anything is stored. The deed follows the
    // storing, so its listeners find the hero.
    const Hero hero = Hero::make(call_.tables, id);
    heroes_.set(std::to_string(hero.skinId), stored(hero));
    did(call_, {Deed::kHeroGained, 1, id});
    return true;
}

// Works only for a hero already owned, since `get` refuses otherwise; a new one enters through
// `add`. The old copy must be read before the overwrite. Going from level 4 to 6 reports one deed
// of 2, and an unchanged or lower value reports none. The deeds come last, so that a listener
// which builds its own view sees the new state.
void Heroes::save(const Hero& hero)
{
    const Hero before = get(hero.id);
    heroes_.set(std::to_string(hero.skinId), stored(hero));
    if (hero.level > before.level)
        did(call_, {Deed::kHeroLevelUp, hero.level - before.level, hero.id});
    if (hero.stair > before.stair)
        did(call_, {Deed::kStairUp, hero.stair - before.stair, hero.id});
}

// Every end is told with the next hero list, also one that the client has shown itself: it counts on that.
void Heroes::finishPractice(Hero& hero)
{
    // Keyed by the chain, so a hero that ends two practices before the list is taken appears in it
    // once.
    call_.state("levelUps").set(std::to_string(hero.skinId), hero.id);
    if (!hero.nextLevelRow(call_.tables).isMissing())
        ++hero.level;
    hero.exp = 0;
    hero.state = Hero::kFree;
    hero.stateEnd = 0;
    save(hero);
}

Value Heroes::takeLevelUps()
{
    Value ids = Value::array();
    // Empties the list while reading it, so each end is told once.
    const Value levelUps = std::exchange(call_.state("levelUps"), {});
    for (const auto& [skinId, id] : levelUps.fields())
        ids.push(id);
    return ids;
}

Heroes::LineUp Heroes::storedLineUp() const
{
    const Value& slots = call_.state("lineUp");
    // The remaining slots of the default are filled with 0, which is kNobody: the player stands
    // alone in slot 1.
    if (slots.isMissing())
        return {kPlayer};
    return {slots[0].toInt(), slots[1].toInt(), slots[2].toInt(), slots[3].toInt()};
}

Heroes::LineUp Heroes::lineUp() const
{
    LineUp units = storedLineUp();
    for (int& unit : units) {
        // Only the returned copy is changed. The stored slot keeps its hero, who shows up again
        // once free.
        if (unit > 0 && heroes_[std::to_string(unit)]["state"].toInt() != Hero::kFree)
            unit = kNobody;
    }
    return units;
}

std::vector<Hero> Heroes::fighters() const
{
    std::vector<Hero> heroes;
    for (const int unit : lineUp()) {
        // `get` expects the id of a form, so this relies on a chain's id being the id of one of
        // its forms as well.
        if (unit > 0)
            heroes.push_back(get(unit));
    }
    return heroes;
}

// Asks the masked line-up: a busy hero is in no slot, and kNobody finds the first slot that is
// empty or whose hero is busy.
int Heroes::slotOf(int unit) const
{
    const LineUp units = lineUp();
    const auto found = std::ranges::find(units, unit);
    return found != units.end() ? static_cast<int>(found - units.begin()) + 1 : 0;
}

bool Heroes::place(int unit, int slot)
{
    if (slot < 1 || slot > kSlotCount)
        return false;
    if (unit != kPlayer) {
        const auto hero = find(unit);
        if (!hero || hero->isBusy())
            return false;
        // The slots hold chain ids, so that a member keeps its place when its form changes.
        unit = hero->skinId;
    }
    LineUp units = storedLineUp();
    // A member's old slot takes whatever the target held. From {-1, 7, 0, 0}, placing 7 in slot 1
    // gives {7, -1, 0, 0}. A newcomer has no slot to give in exchange, so it may not land on the
    // player, who thus never leaves the line-up.
    if (const int from = slotOf(unit))
        units[from - 1] = units[slot - 1];
    else if (units[slot - 1] == kPlayer)
        return false;
    units[slot - 1] = unit;
    call_.state("lineUp") = Value::Items(units.begin(), units.end());
    return true;
}

void Heroes::fillLineUp()
{
    // Sorted by falling might; a multimap, so that heroes of equal might are all kept.
    std::multimap<int, int, std::greater<>> reserves;
    for (const Hero& hero : all()) {
        if (!hero.isBusy() && slotOf(hero.skinId) == 0)
            reserves.emplace(statsOf(call_.tables, hero).might(), hero.skinId);
    }
    // The free slot is looked up again for each hero, as the last placing may have filled it. Once
    // none is left, `slotOf` answers 0, and `place` turns that down.
    for (const auto& [might, skinId] : reserves)
        place(skinId, slotOf(kNobody));
}

Value Heroes::row(const Hero& hero) const
{
    return hero.row(call_.tables, call_.now, slotOf(hero.skinId));
}

Value Heroes::lineUpRows() const
{
    Value rows = Value::array();
    for (const int unit : lineUp()) {
        if (unit == kPlayer) {
            rows.push(Value::object({{"championId", call_.playerId()}, {"level", Role(call_).level()},
                {"state", slotOf(kPlayer)}, {"stateParam", "player"}}));
        } else if (unit != kNobody) {
            rows.push(row(get(unit)));
        }
    }
    return rows;
}

Value Heroes::lineUpIds() const
{
    Value ids = Value::array();
    // Turns the stored chain id into the id of the hero's present form.
    for (const int unit : lineUp())
        ids.push(unit == kPlayer ? "player" : std::to_string(unit == kNobody ? 0 : get(unit).id));
    return ids;
}

} // namespace vaq::server
