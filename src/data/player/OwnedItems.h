// What the player owns besides heroes: stacks of props, ki, and equipment.
#pragma once

#include "data/template/ItemTemplates.h"

namespace vaq {

struct PropData : Object {
    int propId = 0;
    int num = 0;
    int type = 0;
    double expireTime = 0;
    int protecting = 0; ///< 1 while a rare book is safe from robbing

    void fromObj(const Value& row);
    Ref<PropTemplate> getTemplate() const;
    bool isKi() const;
    // 0 unless it is a ki with a row.
    int color() const;
    int kiLevel() const;
};

struct KiData : Object {
    int64_t tid = 0; ///< this ki's own id
    int64_t playerId = 0;
    int kiId = 0; ///< its row, which carries the level
    int exp = 0;
    int equipped = 0; ///< 0 in the bag

    void fromData(const Value& row);
    // 0 without a row.
    int color() const;
    int kiLevel() const;
};

struct EquipData : Object {
    int64_t tid = 0; ///< this item's own id
    int64_t playerId = 0;
    int equipIdx = 0; ///< the slot in which it is worn; -1 in the bag
    int type = 0;
    int equipId = 0; ///< its row; 0 stands for an empty slot, -1 for a locked one
    int exp = 0;

    void fromData(const Value& row);
    bool isWorn() const { return equipId > 0 && equipIdx >= 0; }
};

class BookService {
public:
    /// Reads a rare book's row, which is an object or the list [propId, num, protecting].
    static Ref<PropData> escapePropData(const Value& row);
};

} // namespace vaq
