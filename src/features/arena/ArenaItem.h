// A row of the arena's challenge list: an entry's shown rank, bonus, four-slot line-up and element points, and for an
// opponent the fight button. Also the rank as the arena shows it, and the hero cell that opens another's hero.
#pragma once

#include "base/Value.h"
#include "display/List.h"
#include "ui/cells/GridHero.h"

namespace vaq {

class UI;

/// Opens the hero screen (a hero) or the main character screen (a player's own cell) of someone else.
class GridArenaHero : public GridHero {
public:
    /// Its name shrinks to stay within the cell, which stands close to its neighbours.
    GridArenaHero();

    double playerId = 0;
    int spaceIndex = 0;
};

/// A cell of another player's hero, which the hero screen shows as such; nothing in the arena makes one yet.
class GridTopHero : public GridHero {
public:
    double playerId = 0;
};

/// What the list shows: a top entry, the first opponent, or a further one.
struct ArenaEntry {
    enum Kind { kTop = 0, kOpponent = 1, kFirstOpponent = 2 };
    int kind = kTop;
    Value entry;
};

/// What a line-up with more entries than cells says of each one left out: the key of a hero's, the main character's.
struct LineUpOverflow {
    const char* heroKey = "functions.arena.newArena.ArenaItem_0";
    const char* roleKey = "functions.arena.newArena.ArenaItem_1";
};

class ArenaItem : public ListRow<ArenaEntry> {
public:
    static constexpr double kWidth = 610;
    static constexpr double kHeight = 185;
    static constexpr int kSlots = 4;

    /// A server rank as the player sees it: ranks past 200 are spread out, and any above 1000 read "1000+"; a negative
    /// rank shows nothing.
    static std::string getNewTopNum(int rank);
    /// Fills four cells from an entry's line-up. With an owner each opens its own detail.
    static void showLineUp(const std::vector<Ref<GridArenaHero>>& cells, const Value& entry, Object* owner,
        const LineUpOverflow& overflow = {});

    explicit ArenaItem(const Ref<UI>& pattern);

    void setData(const ArenaEntry& item) override;

    /// The opponent's player id.
    Signal<int> challengeRequested;
    int playId = 0;

private:
    Ref<UI> view_;
    Ref<Node> fightButton_;
    std::vector<Ref<GridArenaHero>> cells_;
    int otherId_ = 0;
};

/// The five element points of an entry's `teamData` into the texts t_1 to t_5.
void showPoints(const Ref<UI>& group, const Value& teamData);
/// The row's four cells, on the places that its layout marks.
std::vector<Ref<GridArenaHero>> makeArenaCells(const Ref<UI>& row);

} // namespace vaq
