/*
 * Each hero list replaces the whole figure table, so a hero missing from the newest list reads as
 * zeros again.
 */
#include "data/player/HeroPrices.h"

namespace vaq {

void HeroPrices::setHeroPrice(const Value& rows)
{
    figures_.clear();
    for (const Value& row : rows.items()) {
        if (rows[0].isArray())
            figures_.put(row[0].toInt(), {row[1].toInt(), row[3].toInt(), row[5].toInt()});
        else
            figures_.put(row["cid"].toInt(), {row["card"].toInt(), row["limit"].toInt(), row["nowSoul"].toInt()});
    }
}

} // namespace vaq
