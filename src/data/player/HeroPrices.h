// The three figures of each hero that come with the hero list rather than from the table. All are 0 until it has come.
#pragma once

#include "core/Hashtable.h"

namespace vaq {

class HeroPrices {
public:
    /// Takes the list's `price`: rows as lists or as objects, whichever the first one is.
    static void setHeroPrice(const Value& rows);

    /// In recruit cards.
    static int getPrice(int championId) { return figures_.at(championId).price; }
    /// Above 0 for a hero that is not freely sold.
    static int getLimit(int championId) { return figures_.at(championId).limit; }
    /// The soul stones held.
    static int getSoul(int championId) { return figures_.at(championId).soul; }

private:
    struct Figures {
        int price;
        int limit;
        int soul;
    };

    static inline Hashtable<int, Figures> figures_;
};

} // namespace vaq
