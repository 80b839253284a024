/*
 * Holds the script of the guide as one constant table, with lookups by id and by series. Each
 * entry sets just what differs from the defaults of GuideStep, so a bare id means a step with a
 * hole, no waiting and no follower. HardGuideManager reads the table to unlock a series, to start
 * a step and to follow its links, and hands the started step to the guide's screen.
 */
#include "ui/guide/GuideSteps.h"

#include <algorithm>

namespace vaq {

// Built on the first call and constant from then on, so references and pointers into it hold for
// the whole run.
const std::vector<GuideStep>& GuideStep::stepList()
{
    // Steps are linked in two ways. `next` names the step that clickToNext starts: 2008 leads to
    // 2009 and on to 2010, while 1006 keeps 0, which find does not know, so the chain ends.
    // `opens` triggers steps at the moment the opener starts: 2010 opens 2011. A step with
    // `waitsForEarlierStep` needs such an opener, because unlocking its series leaves it out; here
    // 2011, 2015, 3007, 3015 and 5005 have one. Ids may have gaps, such as 3014.
    static const std::vector<GuideStep> steps = {
        // Hero recruitment.
        {.id = 1001, .place = {380, 440}},
        {.id = 1002, .place = {6, 800}},
        {.id = 1003, .place = {570, 710}, .waitsForTarget = true},
        {.id = 1004, .place = {370, 540}, .waitsForTarget = true},
        {.id = 1005, .place = {370, 540}, .hasHole = false, .next = 1006},
        {.id = 1006, .place = {370, 540}, .hasHole = false},
        // Ki.
        {.id = 2001, .place = {380, 440}, .opens = {2003, 2004}},
        {.id = 2002, .place = {6, 190}},
        {.id = 2003, .place = {390, 200}, .waitsForTarget = true},
        {.id = 2004, .place = {460, 80}, .waitsForTarget = true},
        {.id = 2005, .place = {500, 640}, .waitsForTarget = true},
        {.id = 2006, .place = {160, 440}, .waitsForTarget = true},
        {.id = 2007, .place = {250, 890}, .waitsForTarget = true},
        {.id = 2008, .hasHole = false, .next = 2009},
        {.id = 2009, .hasHole = false, .next = 2010},
        {.id = 2010, .place = {500, 640}, .waitsForTarget = true, .opens = {2011}},
        {.id = 2011, .place = {550, 920}, .waitsForTarget = true, .waitsForEarlierStep = true},
        {.id = 2012, .place = {510, 180}, .hasHole = false, .next = 2013},
        {.id = 2013, .place = {160, 440}, .waitsForTarget = true},
        {.id = 2014, .waitsForTarget = true, .opens = {2015}},
        {.id = 2015, .place = {250, 890}, .waitsForTarget = true, .waitsForEarlierStep = true},
        {.id = 2016, .waitsForTarget = true},
        {.id = 2017, .waitsForTarget = true},
        {.id = 2018, .hasHole = false},
        // Equipment.
        {.id = 3001, .opens = {3003}},
        {.id = 3002, .place = {170, 100}, .waitsForTarget = true},
        {.id = 3003, .place = {330, 70}, .waitsForTarget = true},
        {.id = 3004, .hasHole = false, .next = 3005},
        {.id = 3005, .hasHole = false, .next = 3006},
        {.id = 3006, .place = {150, 170}, .waitsForTarget = true, .opens = {3007}},
        {.id = 3007, .place = {130, 130}, .waitsForTarget = true, .waitsForEarlierStep = true, .opens = {3011}},
        {.id = 3008, .hasHole = false, .next = 3009},
        {.id = 3009, .place = {230, 810}, .waitsForTarget = true},
        {.id = 3010, .hasHole = false, .next = 3011},
        {.id = 3011, .place = {490, 890}, .waitsForTarget = true},
        {.id = 3012, .hasHole = false, .next = 3013},
        {.id = 3013, .place = {150, 580}, .waitsForTarget = true, .opens = {3015}},
        {.id = 3015, .place = {190, 890}, .waitsForTarget = true, .waitsForEarlierStep = true},
        {.id = 3016, .place = {390, 890}, .waitsForTarget = true},
        {.id = 3017, .place = {220, 500}, .waitsForTarget = true},
        {.id = 3018, .hasHole = false},
        // The dice board.
        {.id = 4001, .place = {6, 480}},
        {.id = 4002, .place = {6, 480}, .ringCentre = Point{225, 0}},
        {.id = 4003, .place = {370, 540}, .hasHole = false, .next = 4004},
        {.id = 4004, .place = {280, 280}, .waitsForTarget = true},
        {.id = 4006, .place = {370, 540}, .hasHole = false, .next = 4007},
        {.id = 4007, .place = {370, 540}, .hasHole = false, .waitsForTarget = true, .next = 4008},
        {.id = 4008, .place = {630, 930}, .hasHole = false, .waitsForTarget = true},
        // Jobs.
        {.id = 5001},
        {.id = 5002, .place = {6, 804}, .ringCentre = Point{0, 225}},
        {.id = 5003, .hasHole = false, .next = 5004},
        {.id = 5004, .place = {270, 110}, .waitsForTarget = true, .opens = {5005}},
        {.id = 5005, .hasHole = false, .waitsForEarlierStep = true, .next = 5006},
        {.id = 5006, .hasHole = false, .next = 5007},
        {.id = 5007, .hasHole = false, .next = 5008},
        {.id = 5008, .hasHole = false},
        // Hero skills; nothing opens this series.
        {.id = 6001},
        {.id = 6002},
        {.id = 6003, .waitsForTarget = true},
        {.id = 6004, .waitsForTarget = true},
        {.id = 6005, .hasHole = false, .next = 6006},
        {.id = 6006, .hasHole = false, .next = 6007},
        {.id = 6007, .hasHole = false},
        // Hero upgrade and stair.
        {.id = 16001},
        {.id = 16002},
        {.id = 16003, .waitsForTarget = true},
        {.id = 16004},
        {.id = 16005},
        {.id = 16006},
        {.id = 16007},
        {.id = 16008, .hasHole = false, .next = 16009},
        {.id = 16009},
        {.id = 16010, .hasHole = false, .next = 16011},
        {.id = 16011},
        {.id = 16012, .hasHole = false, .next = 16013},
        {.id = 16013},
        {.id = 16014},
        {.id = 16015, .hasHole = false},
        // Filling the line-up.
        {.id = 17001},
        // The arena.
        {.id = 19001},
        {.id = 19002},
        {.id = 19003, .hasHole = false},
    };
    return steps;
}

// A linear search by id. The pointer leads into the static table, so a caller may keep it while
// the current step changes, as clickToNext does.
const GuideStep* GuideStep::find(int id)
{
    const auto found = std::ranges::find(stepList(), id, &GuideStep::id);
    return found != stepList().end() ? &*found : nullptr;
}

// True when no listed step of the same series has a higher id, whatever the order of the table.
// 4008 is last in series 4, and 17001 is last as the sole step of its series; 4007 is not, as 4008
// follows. stopGuide uses this to end the guiding state.
bool GuideStep::isLast() const
{
    return std::ranges::none_of(
        stepList(), [this](const GuideStep& other) { return seriesOf(other.id) == seriesOf(id) && other.id > id; });
}

} // namespace vaq
